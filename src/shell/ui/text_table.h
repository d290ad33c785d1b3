#pragma once
// The text table: the texts of the text keys in the current language.
//
// A language's texts are a Qt Linguist translation file (data/lang/*.ts,
// each message's id is a text key), compiled by lrelease into a ".qm" file
// that the table loads. Texts set in code (Set) take precedence; the
// program's own come from the compiled files.

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "shell/ui/diagnostic.h"

class QTranslator;

namespace zintor::ui {

class TextTable {
 public:
  TextTable();
  ~TextTable();
  TextTable(const TextTable&);
  TextTable& operator=(const TextTable&);
  TextTable(TextTable&&) noexcept;
  TextTable& operator=(TextTable&&) noexcept;

  // A compiled table (".qm"); nothing when the file cannot be read as one.
  static std::optional<TextTable> LoadCompiled(const QString& path, Diagnostics& diagnostics);

  void Set(const QString& key, const QString& text) { texts_.insert(key, text); }
  std::optional<QString> Find(const QString& key) const;
  // The translation, or the key itself when the table lacks it, so that a
  // missing translation is visible and findable.
  QString Lookup(const QString& key) const { return Find(key).value_or(key); }

 private:
  QHash<QString, QString> texts_;
  std::shared_ptr<const QTranslator> compiled_;  // shared: a loaded file never changes
};

}  // namespace zintor::ui

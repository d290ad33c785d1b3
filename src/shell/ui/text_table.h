#pragma once
// The text table: translations of text keys for the current language, and the
// small interface through which a language file becomes one.
//
// Our interim language file format (".lang", UTF-8), one entry a line:
//   # comment
//   software_rev_text = Version 1.0
//   message_text_7 = First line\nSecond line
// Blanks around the key and the text are dropped; "\n" and "\\" are escapes.

#include <QHash>
#include <QString>
#include <optional>

#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class TextTable {
 public:
  void Set(const QString& key, const QString& text) { texts_.insert(key, text); }
  std::optional<QString> Find(const QString& key) const;
  // The translation, or the key itself when the table lacks it, so that a
  // missing translation is visible and findable.
  QString Lookup(const QString& key) const { return Find(key).value_or(key); }
  qsizetype Size() const { return texts_.size(); }

 private:
  QHash<QString, QString> texts_;
};

// Turns a language file into a text table.
class TextTableLoader {
 public:
  virtual ~TextTableLoader() = default;
  // std::nullopt when the file cannot be read; problems of single lines go to
  // `diagnostics` and leave those lines out.
  virtual std::optional<TextTable> Load(const QString& path, Diagnostics& diagnostics) const = 0;
};

// The ".lang" format above.
class LangFileLoader : public TextTableLoader {
 public:
  std::optional<TextTable> Load(const QString& path, Diagnostics& diagnostics) const override;
};

}  // namespace zintor::ui

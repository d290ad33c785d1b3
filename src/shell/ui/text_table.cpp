#include "shell/ui/text_table.h"

#include <QFileInfo>
#include <QTranslator>

namespace zintor::ui {

namespace {
// The largest compiled table is a few tens of kilobytes.
constexpr qint64 kMaxCompiledTableBytes = 4 * 1024 * 1024;
}  // namespace

TextTable::TextTable() = default;
TextTable::~TextTable() = default;
TextTable::TextTable(const TextTable&) = default;
TextTable& TextTable::operator=(const TextTable&) = default;
TextTable::TextTable(TextTable&&) noexcept = default;
TextTable& TextTable::operator=(TextTable&&) noexcept = default;

std::optional<TextTable> TextTable::LoadCompiled(const QString& path, Diagnostics& diagnostics) {
  auto translator = std::make_shared<QTranslator>();
  // QTranslator::load would also try other names ("x.qm" for "x"): only the
  // file named, a regular file of a size a text table can have.
  const QFileInfo info(path);
  QString refusal;
  if (!info.isFile()) {
    refusal = QStringLiteral("cannot read the text table: not a regular file");
  } else if (info.size() > kMaxCompiledTableBytes) {
    refusal = QStringLiteral("cannot read the text table: %1 bytes, a text table is at most %2")
                  .arg(info.size())
                  .arg(kMaxCompiledTableBytes);
  } else if (!translator->load(path)) {
    refusal = QStringLiteral("cannot read the text table (a compiled .qm file)");
  }
  if (!refusal.isEmpty()) {
    diagnostics.push_back({Diagnostic::Severity::Error, path, 0, refusal});
    return std::nullopt;
  }
  TextTable table;
  table.compiled_ = std::move(translator);
  return table;
}

std::optional<QString> TextTable::Find(const QString& key) const {
  if (const auto it = texts_.constFind(key); it != texts_.constEnd()) return *it;
  if (compiled_ && !key.isEmpty()) {
    // Compiled by id: no context, the id in place of the source text.
    QString text = compiled_->translate("", key.toUtf8().constData());
    if (!text.isNull()) return text;
  }
  return std::nullopt;
}

}  // namespace zintor::ui

#include "shell/ui/text_table.h"

#include <QFile>
#include <QStringList>

#include "platform/bounded_file.h"

namespace zintor::ui {

std::optional<QString> TextTable::Find(const QString& key) const {
  const auto it = texts_.constFind(key);
  if (it == texts_.constEnd()) return std::nullopt;
  return *it;
}

namespace {

QString Unescape(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
      const QChar next = text[++i];
      out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The largest language table is a few tens of kilobytes.
constexpr size_t kMaxLanguageFileBytes = 4 * 1024 * 1024;

}  // namespace

std::optional<TextTable> LangFileLoader::Load(const QString& path, Diagnostics& diagnostics) const {
  // Bounded and non-blocking, as every document the program reads.
  const platform::BoundedFile file =
      platform::ReadBoundedFile(path.toStdString(), kMaxLanguageFileBytes, "language table", true);
  if (file.state != platform::FileRead::Read) {
    diagnostics.push_back({Diagnostic::Severity::Error, path, 0,
                           QStringLiteral("cannot read the language file: ") + QString::fromStdString(file.detail)});
    return std::nullopt;
  }
  TextTable table;
  const QStringList lines =
      QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())).split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
    if (key.isEmpty()) {
      diagnostics.push_back({Diagnostic::Severity::Error, path, n + 1,
                             QStringLiteral("expected \"key = text\"")});
      continue;
    }
    table.Set(key, Unescape(line.mid(eq + 1).trimmed()));
  }
  return table;
}

}  // namespace zintor::ui

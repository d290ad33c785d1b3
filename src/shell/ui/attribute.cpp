#include "shell/ui/attribute.h"

#include <QStringList>

#include "platform/trace.h"

namespace zintor::ui {
namespace {

std::optional<std::vector<int>> ParseInts(const QString& text, int count) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != count) return std::nullopt;
  std::vector<int> values;
  for (const QString& part : parts) {
    const auto value = ParseInt(part);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::optional<QRgb> ParseColour(const QString& text) {
  QString digits = text.trimmed();
  if (digits.startsWith(QLatin1Char('#'))) {
    digits.remove(0, 1);
  } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    digits.remove(0, 2);
  } else {
    return std::nullopt;
  }
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  bool ok = false;
  const uint value = digits.toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return digits.size() == 6 ? (0xFF000000u | value) : value;
}

std::optional<int> ParseInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")) return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0")) return false;
  return std::nullopt;
}

std::optional<QSize> ParseSize(const QString& text) {
  const auto v = ParseInts(text, 2);
  if (!v || (*v)[0] < 0 || (*v)[1] < 0) return std::nullopt;
  return QSize((*v)[0], (*v)[1]);
}

std::optional<QMargins> ParseMargins(const QString& text) {
  const auto v = ParseInts(text, 4);
  if (!v) return std::nullopt;
  return QMargins((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<QRect> ParseLtrb(const QString& text) {
  const auto v = ParseInts(text, 4);
  if (!v || (*v)[2] < (*v)[0] || (*v)[3] < (*v)[1]) return std::nullopt;
  return QRect(QPoint((*v)[0], (*v)[1]), QSize((*v)[2] - (*v)[0], (*v)[3] - (*v)[1]));
}

std::optional<QRect> ParsePos(const QString& text) {
  const auto v = ParseInts(text, 4);
  if (!v || (*v)[2] < 0 || (*v)[3] < 0) return std::nullopt;
  return QRect((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<ImageDesc> ParseImageDesc(const QString& text) {
  ImageDesc desc;
  const QString t = text.trimmed();
  if (!t.contains(QLatin1Char('='))) {
    desc.file = t;
    return desc;
  }
  // key='value' pairs separated by blanks.
  qsizetype i = 0;
  while (i < t.size()) {
    while (i < t.size() && t[i].isSpace()) ++i;
    if (i >= t.size()) break;
    const qsizetype eq = t.indexOf(QLatin1Char('='), i);
    if (eq < 0 || eq + 1 >= t.size() || t[eq + 1] != QLatin1Char('\'')) return std::nullopt;
    const QString key = t.mid(i, eq - i).trimmed();
    const qsizetype close = t.indexOf(QLatin1Char('\''), eq + 2);
    if (close < 0) return std::nullopt;
    const QString value = t.mid(eq + 2, close - eq - 2);
    i = close + 1;
    if (key == QLatin1String("file")) {
      desc.file = value;
    } else if (key == QLatin1String("source") || key == QLatin1String("dest")) {
      const auto rect = ParseLtrb(value);
      if (!rect) return std::nullopt;
      (key == QLatin1String("source") ? desc.source : desc.dest) = *rect;
    } else if (key == QLatin1String("corner")) {
      const auto margins = ParseMargins(value);
      if (!margins) return std::nullopt;
      desc.corner = *margins;
    } else if (key == QLatin1String("fade")) {
      const auto fade = ParseInt(value);
      if (!fade || *fade < 0 || *fade > 255) return std::nullopt;
      desc.fade = *fade;
    } else {
      return std::nullopt;
    }
  }
  if (desc.file.isEmpty()) return std::nullopt;
  return desc;
}

void TraceReporter::Error(const QString& message) { trace::Line(("ui: " + message).toStdString()); }
void TraceReporter::Warning(const QString& message) { trace::Line(("ui: " + message).toStdString()); }

void Attribute::Malformed(const char* expected) const {
  reporter_.Error(QStringLiteral("malformed value \"%1\" for attribute \"%2\" (expected %3)")
                      .arg(value_, name_, QLatin1String(expected)));
}

bool Attribute::TakeColour(QRgb& out) const {
  if (const auto v = ParseColour(value_)) out = *v; else Malformed("a colour such as #FF2080C0");
  return true;
}

bool Attribute::TakeInt(int& out) const {
  if (const auto v = ParseInt(value_)) out = *v; else Malformed("an integer");
  return true;
}

bool Attribute::TakeBool(bool& out) const {
  if (const auto v = ParseBool(value_)) out = *v; else Malformed("true or false");
  return true;
}

bool Attribute::WithBool(const std::function<void(bool)>& apply) const {
  if (const auto v = ParseBool(value_)) apply(*v); else Malformed("true or false");
  return true;
}

bool Attribute::WithInt(const std::function<void(int)>& apply) const {
  if (const auto v = ParseInt(value_)) apply(*v); else Malformed("an integer");
  return true;
}

bool Attribute::TakeSize(QSize& out) const {
  if (const auto v = ParseSize(value_)) out = *v; else Malformed("width,height");
  return true;
}

bool Attribute::TakeMargins(QMargins& out) const {
  if (const auto v = ParseMargins(value_)) out = *v; else Malformed("left,top,right,bottom");
  return true;
}

bool Attribute::TakeImage(ImageDesc& out) const {
  if (value_.trimmed().isEmpty()) {
    out = ImageDesc{};
    return true;
  }
  const auto v = ParseImageDesc(value_);
  if (!v) {
    Malformed("a file name or file='…' source='l,t,r,b' dest='l,t,r,b' corner='l,t,r,b' fade='0..255'");
    return true;
  }
  if (!reporter_.ImageExists(v->file)) {
    reporter_.Error(QStringLiteral("image \"%1\" of attribute \"%2\" cannot be loaded").arg(v->file, name_));
  }
  out = *v;  // kept even when missing: it draws nothing, and a later skin may supply it
  return true;
}

}  // namespace zintor::ui

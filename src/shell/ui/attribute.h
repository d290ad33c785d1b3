#pragma once
// Attribute values of the layout format and the object through which a
// control takes one attribute.
//
// A control's ApplyAttribute(a) tests the name with a.Is("bkcolor") and reads
// the value with one of the Take… helpers, which return true ("the name was
// mine") whether or not the value parsed: a malformed value is reported
// through the reporter and leaves the target unchanged.

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace zintor::ui {

// An image description: a bare file name, or quoted fields
// "file='a.png' source='0,0,20,20' dest='2,2,22,22' corner='4,4,4,4' fade='128'".
// Rectangles are left,top,right,bottom; dest and corner are in 96-dpi units.
struct ImageDesc {
  QString file;         // relative to the skin folder, or absolute
  QRect source;         // part of the image; null = whole image
  QRect dest;           // part of the control; null = whole control
  QMargins corner;      // borders that keep their size when the image is stretched
  int fade = 255;       // opacity 0..255
  bool IsEmpty() const { return file.isEmpty(); }
  friend bool operator==(const ImageDesc&, const ImageDesc&) = default;
};

// Pure parsers; std::nullopt on a malformed value.
std::optional<QRgb> ParseColour(const QString& text);       // "#RRGGBB", "#AARRGGBB", "0xAARRGGBB"
std::optional<int> ParseInt(const QString& text);
std::optional<bool> ParseBool(const QString& text);         // true/false/1/0
std::optional<QSize> ParseSize(const QString& text);        // "w,h"
std::optional<QMargins> ParseMargins(const QString& text);  // "l,t,r,b"
std::optional<QRect> ParseLtrb(const QString& text);        // "l,t,r,b" as a rectangle
std::optional<QRect> ParsePos(const QString& text);         // "x,y,w,h"
std::optional<ImageDesc> ParseImageDesc(const QString& text);

// Where an attribute's problems go: the layout loader names file and line;
// at run time they go to the diagnostic trace.
class AttributeReporter {
 public:
  virtual ~AttributeReporter() = default;
  virtual void Error(const QString& message) = 0;
  virtual void Warning(const QString& message) = 0;
  // Whether the image file named by a description can be loaded.
  virtual bool ImageExists(const QString& file) = 0;
};

// Reports to the diagnostic trace and accepts every image.
class TraceReporter : public AttributeReporter {
 public:
  void Error(const QString& message) override;
  void Warning(const QString& message) override;
  bool ImageExists(const QString&) override { return true; }
};

class Attribute {
 public:
  Attribute(QString name, QString value, AttributeReporter& reporter)
      : name_(std::move(name)), value_(std::move(value)), reporter_(reporter) {}

  const QString& Name() const { return name_; }
  const QString& Value() const { return value_; }
  AttributeReporter& Reporter() const { return reporter_; }

  // Attribute names are compared without regard to case.
  bool Is(const char* name) const { return name_.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

  bool TakeText(QString& out) const { out = value_; return true; }
  bool TakeColour(QRgb& out) const;
  bool TakeInt(int& out) const;
  bool TakeBool(bool& out) const;
  bool TakeSize(QSize& out) const;
  bool TakeMargins(QMargins& out) const;
  bool TakeImage(ImageDesc& out) const;  // also reports an image file that cannot be loaded
  // Hands a well-formed value to `apply` (a setter with side effects).
  bool WithBool(const std::function<void(bool)>& apply) const;
  bool WithInt(const std::function<void(int)>& apply) const;

  // Reports "malformed value" for this attribute, naming what was expected.
  void Malformed(const char* expected) const;

 private:
  QString name_;
  QString value_;
  AttributeReporter& reporter_;
};

}  // namespace zintor::ui

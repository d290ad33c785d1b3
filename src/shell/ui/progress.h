#pragma once
// Progress: a bar filled in proportion to value between min and max, with
// the foreground colour ("fgcolor") and/or image ("fgimage"); "hor" false
// fills from the bottom up. A range across zero ("min" below 0) fills from
// zero to the value, either way.
//
// Slider: a progress bar with a thumb ("thumbimage", "thumbhotimage",
// "thumbpushedimage", "thumbsize"). Dragging raises "movevaluechanged" for
// every new value; releasing the button after a change raises "valuechanged".
// SetValue from code raises nothing.

#include "shell/ui/control.h"

namespace zintor::ui {

class Progress : public Control {
 public:
  explicit Progress(QWidget* parent = nullptr) : Control(parent) {}
  QString ClassName() const override { return QStringLiteral("Progress"); }
  bool ApplyAttribute(const Attribute& a) override;

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Value() const { return value_; }
  void SetRange(int minimum, int maximum);
  // Limited to the range.
  void SetValue(int value);
  void SetForeColour(QRgb colour) { foreColour_ = colour; update(); }
  // The share 0..1 the value stands at; 0 when the range is empty.
  double Fraction() const;
  // Where the fill starts: 0, or zero's place in a range across it.
  double OriginFraction() const;

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void PaintText(QPainter& painter) override;

  int minimum_ = 0;
  int maximum_ = 100;
  int value_ = 0;
  bool horizontal_ = true;
  QRgb foreColour_ = 0;
  ImageDesc foreImage_;
};

class Slider : public Progress {
 public:
  explicit Slider(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("Slider"); }
  bool ApplyAttribute(const Attribute& a) override;
  void SetStep(int step) { step_ = step > 0 ? step : 1; }

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect ThumbRect() const;
  int ValueAt(const QPoint& pos) const;
  void MoveTo(const QPoint& pos);

  QSize thumbSize_{10, 10};
  ImageDesc thumbImage_, thumbHotImage_, thumbPushedImage_;
  int step_ = 1;
  bool dragging_ = false;
  bool hot_ = false;
  int valueAtPress_ = 0;
};

}  // namespace zintor::ui

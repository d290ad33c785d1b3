#pragma once
// ColorPalette: a continuous colour field. The upper part spans hue (left to
// right) and saturation (top to bottom) at the chosen brightness; the bar
// below it ("barheight") sets the brightness. Pressing or dragging in either
// chooses a colour and raises "colorchanged".

#include "shell/ui/control.h"

namespace zintor::ui {

class ColourPalette : public Control {
 public:
  explicit ColourPalette(QWidget* parent = nullptr) : Control(parent) {}
  QString ClassName() const override { return QStringLiteral("ColorPalette"); }
  bool ApplyAttribute(const Attribute& a) override;

  // The chosen colour, 32-bit ARGB with alpha 0xFF.
  QRgb SelectedColour() const;
  // Shows `colour` as chosen; raises nothing.
  void SetSelectedColour(QRgb colour);

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect FieldRect() const;
  QRect BarRect() const;
  void PickAt(const QPoint& pos);

  int barHeight_ = 12;
  int hue_ = 0;           // 0..359
  int saturation_ = 255;  // 0..255
  int brightness_ = 255;  // 0..255
  enum class Drag { None, Field, Bar } drag_ = Drag::None;
};

}  // namespace zintor::ui

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {

bool CDeviceKeyButtonUI::ApplyAttribute(const Attribute& a) {
  if (a.Is("lightimage")) return a.TakeImage(lightImage_);
  if (a.Is("keysetimage")) return a.TakeImage(keySetImage_);
  if (a.Is("keyunsetimage")) return a.TakeImage(keyUnsetImage_);
  if (a.Is("gmnametextcolor")) return true;  // accepted for older layouts, not used
  return Button::ApplyAttribute(a);
}

void CDeviceKeyButtonUI::SetPreview(bool on, QRgb colour, int strength, bool repaint) {
  preview_ = LightPreview{on, colour, std::clamp(strength, 0, 255)};
  if (repaint) Repaint();
}

void CDeviceKeyButtonUI::PaintStatusImage(QPainter& painter) {
  Button::PaintStatusImage(painter);
  if (preview_.on) {
    DrawImage(painter, lightImage_, rect(), QColor::fromRgb(preview_.colour), preview_.strength / 255.0);
  }
  if (keyUnsetShown_) DrawImage(painter, keyUnsetImage_);
  if (keySetShown_) DrawImage(painter, keySetImage_);
}

void CDeviceKeyButtonUI::mouseDoubleClickEvent(QMouseEvent* event) {
  Button::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
    Notify(QStringLiteral("dbclick"));
}

}  // namespace zintor::ui

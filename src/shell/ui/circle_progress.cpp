#include <QPainter>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {

void CCircleProgressUI::PaintBackground(QPainter& painter) {
  if (qAlpha(BkColour())) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(BkColour()));
    painter.drawEllipse(rect());
  }
  if (!BkImage().IsEmpty()) DrawImage(painter, BkImage());
}

void CCircleProgressUI::PaintStatusImage(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  const double sweep = SweepDegrees();
  if (sweep > 0.0 && qAlpha(foreColour_)) {
    painter.setBrush(QColor::fromRgba(foreColour_));
    // Qt counts angles anticlockwise from three o'clock in 1/16 degree: the
    // pie starts at six o'clock and runs clockwise.
    painter.drawPie(rect(), -90 * 16, -int(sweep * 16));
  }
  const int inset = Scaled(10);
  const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
  if (inner.isValid()) {
    painter.setBrush(Qt::white);
    painter.drawEllipse(inner);
  }
}

}  // namespace zintor::ui

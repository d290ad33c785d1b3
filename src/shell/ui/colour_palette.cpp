#include "shell/ui/colour_palette.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zintor::ui {

bool ColourPalette::ApplyAttribute(const Attribute& a) {
  if (a.Is("barheight")) return a.TakeInt(barHeight_);
  if (a.Is("selectedcolor")) {
    QRgb colour = SelectedColour();
    a.TakeColour(colour);
    SetSelectedColour(colour);
    return true;
  }
  return Control::ApplyAttribute(a);
}

QRgb ColourPalette::SelectedColour() const {
  return QColor::fromHsv(hue_, saturation_, brightness_).rgb() | 0xFF000000u;
}

void ColourPalette::SetSelectedColour(QRgb colour) {
  const QColor c = QColor::fromRgb(colour);
  hue_ = std::max(0, c.hsvHue());  // grey has no hue (-1)
  saturation_ = c.hsvSaturation();
  brightness_ = c.value();
  update();
}

QRect ColourPalette::FieldRect() const {
  const int bar = Scaled(barHeight_);
  return QRect(0, 0, width(), std::max(0, height() - bar - Scaled(4)));
}

QRect ColourPalette::BarRect() const {
  const int bar = Scaled(barHeight_);
  return QRect(0, height() - bar, width(), bar);
}

void ColourPalette::PaintStatusImage(QPainter& painter) {
  const QRect field = FieldRect();
  if (!field.isEmpty()) {
    // Hue across, then a fade to grey (saturation) downwards, then brightness.
    QLinearGradient hue(field.topLeft(), field.topRight());
    for (int i = 0; i <= 6; ++i) hue.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    FillInBands(painter, field, hue);
    QLinearGradient grey(field.topLeft(), field.bottomLeft());
    grey.setColorAt(0, QColor(255, 255, 255, 0));
    grey.setColorAt(1, QColor(255, 255, 255, 255));
    FillInBands(painter, field, grey);
    FillInBands(painter, field, QColor(0, 0, 0, 255 - brightness_));
    const QPointF mark(field.left() + hue_ / 359.0 * (field.width() - 1),
                       field.top() + (255 - saturation_) / 255.0 * (field.height() - 1));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark, Scaled(5), Scaled(5));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(mark, Scaled(4), Scaled(4));
  }
  const QRect bar = BarRect();
  if (!bar.isEmpty()) {
    QLinearGradient value(bar.topLeft(), bar.topRight());
    value.setColorAt(0, Qt::black);
    value.setColorAt(1, QColor::fromHsv(hue_, saturation_, 255));
    painter.fillRect(bar, value);
    const int x = bar.left() + brightness_ * (bar.width() - 1) / 255;
    painter.fillRect(QRect(x - 1, bar.top(), 3, bar.height()), Qt::white);
  }
}

void ColourPalette::PickAt(const QPoint& pos) {
  if (drag_ == Drag::Field) {
    const QRect field = FieldRect();
    if (field.width() < 2 || field.height() < 2) return;
    hue_ = std::clamp((pos.x() - field.left()) * 359 / (field.width() - 1), 0, 359);
    saturation_ = 255 - std::clamp((pos.y() - field.top()) * 255 / (field.height() - 1), 0, 255);
  } else if (drag_ == Drag::Bar) {
    const QRect bar = BarRect();
    if (bar.width() < 2) return;
    brightness_ = std::clamp((pos.x() - bar.left()) * 255 / (bar.width() - 1), 0, 255);
  } else {
    return;
  }
  update();
  Notify(QStringLiteral("colorchanged"));
}

void ColourPalette::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !isEnabled()) {
    event->ignore();
    return;
  }
  drag_ = FieldRect().contains(pos) ? Drag::Field : BarRect().contains(pos) ? Drag::Bar : Drag::None;
  PickAt(pos);
}

void ColourPalette::mouseMoveEvent(QMouseEvent* event) { PickAt(event->position().toPoint()); }

void ColourPalette::mouseReleaseEvent(QMouseEvent*) { drag_ = Drag::None; }

}  // namespace zintor::ui

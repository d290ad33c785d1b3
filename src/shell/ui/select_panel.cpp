#include <QMouseEvent>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {
namespace {

void MarkKeys(QWidget* under, const QWidget* panel, const QRect& band) {
  for (QObject* child : under->children()) {
    auto* widget = dynamic_cast<QWidget*>(child);
    if (!widget) continue;
    if (auto* key = dynamic_cast<CDeviceKeyButtonUI*>(widget);
        key && key->ClassName() == QLatin1String("DeviceKeyButton")) {
      const QRect keyRect(key->mapTo(panel, QPoint(0, 0)), key->size());
      key->SetSelectMarked(key->IsVisible() && keyRect.intersects(band));
    }
    MarkKeys(widget, panel, band);
  }
}

}  // namespace

void CSelectPanelUI::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) {
    event->ignore();
    return;
  }
  pressed_ = true;
  dragged_ = false;
  origin_ = event->position().toPoint();
}

void CSelectPanelUI::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  if (pos != origin_) dragged_ = true;
  band_ = QRect(origin_, pos).normalized();
  if (!rubberBand_) rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
  rubberBand_->setGeometry(band_);
  rubberBand_->show();
  rubberBand_->raise();
}

void CSelectPanelUI::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  pressed_ = false;
  if (rubberBand_) rubberBand_->hide();
  if (!dragged_) return;
  dragged_ = false;
  MarkKeys(this, this, band_);
  Relayout();
  update();
  Notify(QStringLiteral("click_select_end"));
}

}  // namespace zintor::ui

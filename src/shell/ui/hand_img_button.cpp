#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {

CHandImgButtonUI::CHandImgButtonUI(QWidget* parent) : Button(parent) { setMouseTracking(true); }

bool CHandImgButtonUI::ApplyAttribute(const Attribute& a) {
  if (a.Is("handimage")) return a.TakeImage(handImage_);
  if (a.Is("deletenormalimage")) return a.TakeImage(deleteNormalImage_);
  if (a.Is("deletehotimage")) return a.TakeImage(deleteHotImage_);
  return Button::ApplyAttribute(a);
}

QRect CHandImgButtonUI::DeleteRect() const {
  return QRect(width() - Scaled(30), height() - Scaled(29), Scaled(20), Scaled(20));
}

void CHandImgButtonUI::PaintStatusImage(QPainter& painter) {
  Button::PaintStatusImage(painter);
  DrawImage(painter, handImage_);
  if (hot_ && deleteEnabled_) {
    const ImageDesc& image = deleteHot_ && !deleteHotImage_.IsEmpty() ? deleteHotImage_ : deleteNormalImage_;
    DrawImage(painter, image, DeleteRect());
  }
}

void CHandImgButtonUI::mouseMoveEvent(QMouseEvent* event) {
  const bool onDelete = DeleteRect().contains(event->position().toPoint());
  if (onDelete != deleteHot_) {
    deleteHot_ = onDelete;
    update();
  }
  Button::mouseMoveEvent(event);
}

void CHandImgButtonUI::enterEvent(QEnterEvent* event) {
  Button::enterEvent(event);
  Notify(QStringLiteral("msenter"));
}

void CHandImgButtonUI::leaveEvent(QEvent* event) {
  deleteHot_ = false;
  Button::leaveEvent(event);
  Notify(QStringLiteral("msleave"));
}

void CHandImgButtonUI::Activate(const QPoint& pos) {
  // Only a visible delete mark can be hit; otherwise the square is button.
  if (deleteEnabled_ && DeleteRect().contains(pos)) {
    Notify(QStringLiteral("click_handdelete"));
  } else {
    Button::Activate(pos);
  }
}

}  // namespace zintor::ui

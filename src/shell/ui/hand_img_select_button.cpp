#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "shell/ui/custom_controls.h"
#include "shell/ui/ui_context.h"

namespace zintor::ui {
namespace {

std::optional<Qt::CursorShape> CursorNamed(const QString& name) {
  static const std::pair<const char*, Qt::CursorShape> kCursors[] = {
      {"arrow", Qt::ArrowCursor},       {"ibeam", Qt::IBeamCursor},        {"wait", Qt::WaitCursor},
      {"cross", Qt::CrossCursor},       {"uparrow", Qt::UpArrowCursor},    {"size", Qt::SizeAllCursor},
      {"icon", Qt::ArrowCursor},        {"sizenwse", Qt::SizeFDiagCursor}, {"sizenesw", Qt::SizeBDiagCursor},
      {"sizewe", Qt::SizeHorCursor},    {"sizens", Qt::SizeVerCursor},     {"sizeall", Qt::SizeAllCursor},
      {"no", Qt::ForbiddenCursor},      {"hand", Qt::PointingHandCursor},
  };
  for (const auto& [text, shape] : kCursors) {
    if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return shape;
  }
  return std::nullopt;
}

}  // namespace

bool CHandImgSelectButtonUI::ApplyAttribute(const Attribute& a) {
  if (a.Is("handimage")) {
    a.TakeImage(handImage_);
    offset_ = QPoint();
    return true;
  }
  if (a.Is("cursor")) {
    if (const auto shape = CursorNamed(a.Value())) setCursor(*shape);
    else a.Reporter().Warning(QStringLiteral("unknown cursor \"%1\" ignored").arg(a.Value()));
    return true;
  }
  return Button::ApplyAttribute(a);
}

QSize CHandImgSelectButtonUI::PictureSize() const {
  const QImage* image = Context() ? Context()->Image(handImage_.file) : nullptr;
  return image ? image->size() : QSize();
}

void CHandImgSelectButtonUI::ClampOffset() {
  const QSize picture = PictureSize();
  offset_.setX(std::clamp(offset_.x(), 0, std::max(0, picture.width() - width())));
  offset_.setY(std::clamp(offset_.y(), 0, std::max(0, picture.height() - height())));
}

QRect CHandImgSelectButtonUI::SourceRect() const {
  const QSize picture = PictureSize();
  if (picture.isEmpty()) return QRect();
  if (picture.width() <= width() && picture.height() <= height()) return QRect(QPoint(), picture);
  return QRect(offset_, size()).intersected(QRect(QPoint(), picture));
}

void CHandImgSelectButtonUI::PaintStatusImage(QPainter& painter) {
  Button::PaintStatusImage(painter);
  const QRect source = SourceRect();
  if (source.isEmpty() || !Context()) return;
  const QImage* image = Context()->Image(handImage_.file);
  const bool larger = image->width() > width() || image->height() > height();
  // A larger picture is shown pixel for pixel; a smaller one fills the button.
  const QRect target = larger ? QRect(QPoint(), source.size()) : rect();
  painter.drawImage(target, *image, source);
}

void CHandImgSelectButtonUI::mousePressEvent(QMouseEvent* event) {
  Button::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  pressPos_ = event->position().toPoint();
  offsetAtPress_ = offset_;
  panned_ = false;
}

void CHandImgSelectButtonUI::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !pushed_) return;
  const QSize picture = PictureSize();
  if (picture.width() <= width() && picture.height() <= height()) return;
  offset_ = offsetAtPress_ - (event->position().toPoint() - pressPos_);
  ClampOffset();
  panned_ = panned_ || offset_ != offsetAtPress_;
  update();
}

void CHandImgSelectButtonUI::enterEvent(QEnterEvent* event) {
  Button::enterEvent(event);
  Notify(QStringLiteral("msenter"));
}

void CHandImgSelectButtonUI::leaveEvent(QEvent* event) {
  Button::leaveEvent(event);
  Notify(QStringLiteral("msleave"));
}

void CHandImgSelectButtonUI::Activate(const QPoint& pos) {
  const bool panned = std::exchange(panned_, false);
  if (!panned) Button::Activate(pos);
}

}  // namespace zintor::ui

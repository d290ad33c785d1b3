#include "shell/ui/button.h"

#include <QMouseEvent>
#include <QPainter>

namespace zintor::ui {

Button::Button(QWidget* parent) : Label(parent) { alignment_ = Qt::AlignCenter; }

bool Button::ApplyAttribute(const Attribute& a) {
  if (a.Is("normalimage")) return a.TakeImage(normalImage_);
  if (a.Is("hotimage")) return a.TakeImage(hotImage_);
  if (a.Is("pushedimage")) return a.TakeImage(pushedImage_);
  if (a.Is("focusedimage")) return a.TakeImage(focusedImage_);
  if (a.Is("disabledimage")) return a.TakeImage(disabledImage_);
  if (a.Is("foreimage")) return a.TakeImage(foreImage_);
  if (a.Is("hotforeimage")) return a.TakeImage(hotForeImage_);
  if (a.Is("pushedforeimage")) return a.TakeImage(pushedForeImage_);
  if (a.Is("hotbkcolor")) return a.TakeColour(hotBkColour_);
  if (a.Is("pushedbkcolor")) return a.TakeColour(pushedBkColour_);
  if (a.Is("hottextcolor")) return a.TakeColour(hotTextColour_);
  if (a.Is("pushedtextcolor")) return a.TakeColour(pushedTextColour_);
  return Label::ApplyAttribute(a);
}

void Button::SetForeImage(const QString& description) {
  TraceReporter reporter;
  Attribute("foreimage", description, reporter).TakeImage(foreImage_);
  update();
}

void Button::PaintBackground(QPainter& painter) {
  Label::PaintBackground(painter);
  QRgb colour = 0;
  if (isEnabled() && pushed_ && hot_) colour = pushedBkColour_;
  if (isEnabled() && hot_ && qAlpha(colour) == 0) colour = hotBkColour_;
  if (qAlpha(colour) != 0) painter.fillRect(rect(), QColor::fromRgba(colour));
}

void Button::PaintStatusImage(QPainter& painter) {
  // The most specific image of the state that exists, else the normal one.
  const ImageDesc* image = &normalImage_;
  if (!isEnabled()) {
    if (!disabledImage_.IsEmpty()) image = &disabledImage_;
  } else if (pushed_ && hot_ && !pushedImage_.IsEmpty()) {
    image = &pushedImage_;
  } else if (hot_ && !hotImage_.IsEmpty()) {
    image = &hotImage_;
  } else if (hasFocus() && !focusedImage_.IsEmpty()) {
    image = &focusedImage_;
  }
  DrawImage(painter, *image);
  const ImageDesc* fore = &foreImage_;
  if (isEnabled() && pushed_ && hot_ && !pushedForeImage_.IsEmpty()) fore = &pushedForeImage_;
  else if (isEnabled() && hot_ && !hotForeImage_.IsEmpty()) fore = &hotForeImage_;
  DrawImage(painter, *fore);
}

QRgb Button::CurrentTextColour() const {
  if (!isEnabled()) return disabledTextColour_;
  if (pushed_ && hot_ && qAlpha(pushedTextColour_)) return pushedTextColour_;
  if (hot_ && qAlpha(hotTextColour_)) return hotTextColour_;
  return TextColour();
}

void Button::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pushed_ = true;
  update();
}

void Button::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Button::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pushed_) {
    event->ignore();
    return;
  }
  pushed_ = false;
  update();
  if (isEnabled() && rect().contains(event->position().toPoint())) Activate(event->position().toPoint());
}

void Button::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  Label::enterEvent(event);
}

void Button::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  Label::leaveEvent(event);
}

void Button::Activate(const QPoint&) { Notify(QStringLiteral("click")); }

bool Option::ApplyAttribute(const Attribute& a) {
  if (a.Is("selected")) return a.TakeBool(selected_);
  if (a.Is("group")) return a.TakeText(group_);
  if (a.Is("selectedimage")) return a.TakeImage(selectedImage_);
  if (a.Is("selectedhotimage")) return a.TakeImage(selectedHotImage_);
  if (a.Is("selectedforeimage")) return a.TakeImage(selectedForeImage_);
  if (a.Is("selectedbkcolor")) return a.TakeColour(selectedBkColour_);
  if (a.Is("selectedtextcolor")) return a.TakeColour(selectedTextColour_);
  return Button::ApplyAttribute(a);
}

namespace {

void CollectGroup(QWidget* widget, const QString& group, std::vector<Option*>& out) {
  for (QObject* child : widget->children()) {
    auto* childWidget = dynamic_cast<QWidget*>(child);
    if (!childWidget || childWidget->isWindow()) continue;
    if (auto* option = dynamic_cast<Option*>(childWidget); option && option->Group() == group) out.push_back(option);
    CollectGroup(childWidget, group, out);
  }
}

}  // namespace

void Option::SetSelected(bool selected, bool raiseEvent) {
  if (selected == selected_) return;
  selected_ = selected;
  if (selected && !group_.isEmpty()) {
    std::vector<Option*> members;
    CollectGroup(window(), group_, members);
    for (Option* other : members) {
      if (other != this && other->selected_) {
        other->selected_ = false;
        other->update();
      }
    }
  }
  update();
  if (raiseEvent) Notify(QStringLiteral("selectchanged"));
}

void Option::PaintBackground(QPainter& painter) {
  Button::PaintBackground(painter);
  if (selected_ && qAlpha(selectedBkColour_)) painter.fillRect(rect(), QColor::fromRgba(selectedBkColour_));
}

void Option::PaintStatusImage(QPainter& painter) {
  if (!selected_) {
    Button::PaintStatusImage(painter);
    return;
  }
  const ImageDesc* image = &selectedImage_;
  if (isEnabled() && hot_ && !selectedHotImage_.IsEmpty()) image = &selectedHotImage_;
  if (image->IsEmpty()) image = &normalImage_;
  DrawImage(painter, *image);
  DrawImage(painter, selectedForeImage_.IsEmpty() ? foreImage_ : selectedForeImage_);
}

QRgb Option::CurrentTextColour() const {
  if (isEnabled() && selected_ && qAlpha(selectedTextColour_)) return selectedTextColour_;
  return Button::CurrentTextColour();
}

void Option::Activate(const QPoint& pos) {
  QPointer<Option> self(this);
  Button::Activate(pos);
  if (!self) return;
  if (group_.isEmpty()) SetSelected(!selected_, true);
  else if (!selected_) SetSelected(true, true);
}

bool CheckBox::ApplyAttribute(const Attribute& a) {
  if (a.Is("group")) {
    a.Reporter().Warning(QStringLiteral("a CheckBox has no group; use Option"));
    return true;
  }
  return Option::ApplyAttribute(a);
}

}  // namespace zintor::ui

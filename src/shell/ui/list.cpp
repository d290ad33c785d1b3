#include "shell/ui/list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace zintor::ui {

List::List(QWidget* parent) : Container(Direction::Vertical, parent) { setMouseTracking(true); }

bool List::ApplyAttribute(const Attribute& a) {
  if (a.Is("itemheight")) return a.TakeInt(itemHeight_);
  if (a.Is("itemselectedbkcolor")) return a.TakeColour(selectedBkColour_);
  if (a.Is("itemhotbkcolor")) return a.TakeColour(hotBkColour_);
  return Container::ApplyAttribute(a);
}

void List::RemoveRow(int index) {
  if (Control* row = ItemAt(index)) Remove(row);
}

int List::CurrentRow() const { return selected_ ? IndexOf(selected_) : -1; }

bool List::Select(int index, bool raiseEvent) {
  if (index < -1 || index >= Count()) return false;
  Control* row = index < 0 ? nullptr : ItemAt(index);
  if (row == selected_) return true;
  selected_ = row;
  update();
  if (raiseEvent) Notify(QStringLiteral("itemselect"), index);
  return true;
}

int List::RowHeight(const Control* row) const {
  return Scaled(row->Hints().height > 0 ? row->Hints().height : itemHeight_);
}

int List::ContentHeight() const {
  int total = 0;
  for (const QPointer<Control>& row : Items()) {
    if (row && row->IsVisible()) total += RowHeight(row) + Scaled(childPadding_);
  }
  return total;
}

void List::ScrollTo(int offset) {
  const int limit = std::max(0, ContentHeight() - InnerRect().height());
  const int clamped = std::clamp(offset, 0, limit);
  if (clamped == scroll_) return;
  scroll_ = clamped;
  Relayout();
  update();
}

void List::Reveal(int index) {
  const Control* row = ItemAt(index);
  if (!row || !row->IsVisible()) return;
  int top = 0;
  for (int i = 0; i < index; ++i) {
    const Control* before = ItemAt(i);
    if (before && before->IsVisible()) top += RowHeight(before) + Scaled(childPadding_);
  }
  const int visible = InnerRect().height();
  if (top < scroll_) ScrollTo(top);
  else if (top + RowHeight(row) > scroll_ + visible) ScrollTo(top + RowHeight(row) - visible);
}

void List::PlaceChildren(const QRect& inner) {
  scroll_ = std::clamp(scroll_, 0, std::max(0, ContentHeight() - inner.height()));
  int y = inner.top() - scroll_;
  for (const QPointer<Control>& row : Items()) {
    if (!row || !row->IsVisible() || row->Hints().floatPos) continue;
    const QMargins p = Scaled(row->Hints().padding);
    const int h = RowHeight(row);
    row->setGeometry(inner.left() + p.left(), y, inner.width() - p.left() - p.right(), h);
    y += h + Scaled(childPadding_);
  }
}

int List::RowAt(const QPoint& pos) const {
  for (int i = 0; i < Count(); ++i) {
    const Control* row = ItemAt(i);
    if (row && row->IsVisible() && row->geometry().contains(pos)) return i;
  }
  return -1;
}

void List::PaintBackground(QPainter& painter) {
  Container::PaintBackground(painter);
  painter.save();
  painter.setClipRect(InnerRect());
  if (const Control* hot = ItemAt(hotRow_); hot && hot != selected_ && qAlpha(hotBkColour_))
    painter.fillRect(hot->geometry(), QColor::fromRgba(hotBkColour_));
  if (selected_ && qAlpha(selectedBkColour_)) painter.fillRect(selected_->geometry(), QColor::fromRgba(selectedBkColour_));
  painter.restore();
}

void List::PaintBorder(QPainter& painter) {
  // A thin scroll indicator when the rows do not fit.
  const QRect inner = InnerRect();
  const int content = ContentHeight();
  if (content > inner.height() && inner.height() > 0) {
    const int barHeight = std::max(Scaled(12), inner.height() * inner.height() / content);
    const int barTop = inner.top() + (inner.height() - barHeight) * scroll_ / std::max(1, content - inner.height());
    painter.fillRect(QRect(inner.right() - Scaled(4), barTop, Scaled(3), barHeight), QColor(0, 0, 0, 90));
  }
  Container::PaintBorder(painter);
}

void List::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) {
    event->ignore();
    return;
  }
  const int row = RowAt(event->position().toPoint());
  if (row >= 0) Select(row, true);
}

void List::mouseMoveEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint());
  if (row != hotRow_) {
    hotRow_ = row;
    update();
  }
}

void List::leaveEvent(QEvent* event) {
  hotRow_ = -1;
  update();
  Container::leaveEvent(event);
}

void List::wheelEvent(QWheelEvent* event) {
  ScrollTo(scroll_ - event->angleDelta().y() * itemHeight_ / 120);
}

}  // namespace zintor::ui

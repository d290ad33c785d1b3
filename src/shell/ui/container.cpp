#include "shell/ui/container.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace zintor::ui {

void Container::Add(Control* child) { Insert(Count(), child); }

void Container::Insert(int index, Control* child) {
  if (!child) return;
  PruneItems();
  index = std::clamp(index, 0, Count());
  Adopt(*child);
  items_.insert(items_.begin() + index, child);
  Relayout();
}

void Container::AddAll(std::vector<std::unique_ptr<Control>> children) {
  PruneItems();
  for (std::unique_ptr<Control>& owned : children) {
    if (!owned) continue;
    Control* child = owned.release();
    Adopt(*child);
    items_.emplace_back(child);
  }
  Relayout();
}

void Container::Adopt(Control& child) {
  if (child.parentWidget() != this) child.setParent(this);
  if (!child.Context() && Context()) child.BindContext(Context());
  const bool drawn = child.CanBeDrawnByContainer();
  drawsChildren_ = drawsChildren_ || drawn;
  child.SetDrawnByContainer(drawn);
}

void Container::PaintDrawnChildren(QPainter& painter) {
  if (!drawsChildren_) return;
  // The painter's state is not saved for each child (the zones of a device
  // picture, every frame): its clip and origin are set for each and put
  // back after the last; a child's look restores whatever else it changes.
  const bool clipped = painter.hasClipping();
  const QRect clip = clipped ? painter.clipBoundingRect().toAlignedRect() : rect();
  bool moved = false;
  for (const QPointer<Control>& item : items_) {
    if (!item || !item->IsDrawnByContainer() || !item->IsVisible()) continue;
    const QRect area = item->geometry() & clip;
    if (area.isEmpty()) continue;
    moved = true;
    painter.setClipRect(area);
    painter.translate(item->pos());
    item->PaintLook(painter);
    painter.translate(-item->pos());
  }
  if (!moved) return;
  if (clipped) {
    painter.setClipRect(clip);
  } else {
    painter.setClipping(false);
  }
}

void Container::Remove(Control* child) {
  const int index = IndexOf(child);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  if (child->IsDrawnByContainer()) update(child->geometry());
  child->hide();
  child->setParent(nullptr);
  child->deleteLater();
  Relayout();
}

void Container::RemoveAll() {
  for (const QPointer<Control>& item : items_) {
    if (!item) continue;
    if (item->IsDrawnByContainer()) update(item->geometry());
    item->hide();
    item->setParent(nullptr);
    item->deleteLater();
  }
  items_.clear();
  Relayout();
}

Control* Container::ItemAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[size_t(index)];
}

int Container::IndexOf(const Control* child) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == child) return int(i);
  }
  return -1;
}

void Container::PruneItems() {
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const QPointer<Control>& c) { return !c; }),
               items_.end());
}

bool Container::ApplyAttribute(const Attribute& a) {
  if (a.Is("inset")) return a.TakeMargins(inset_);
  if (a.Is("childpadding")) return a.TakeInt(childPadding_);
  if (a.Is("childalign") || a.Is("childvalign")) {
    const bool across = a.Is("childalign");
    const QString v = a.Value().trimmed().toLower();
    Qt::Alignment horizontal = childAlign_ & Qt::AlignHorizontal_Mask;
    Qt::Alignment vertical = childAlign_ & Qt::AlignVertical_Mask;
    if (across && v == "left") horizontal = Qt::AlignLeft;
    else if (across && v == "center") horizontal = Qt::AlignHCenter;
    else if (across && v == "right") horizontal = Qt::AlignRight;
    else if (!across && v == "top") vertical = Qt::AlignTop;
    else if (!across && v == "vcenter") vertical = Qt::AlignVCenter;
    else if (!across && v == "bottom") vertical = Qt::AlignBottom;
    else a.Malformed(across ? "left, center or right" : "top, vcenter or bottom");
    childAlign_ = horizontal | vertical;
    return true;
  }
  return Control::ApplyAttribute(a);
}

void Container::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  Relayout();
  BackgroundChanged();  // a background stretched or rounded to the size
}

QRect Container::InnerRect() const { return rect().marginsRemoved(Scaled(inset_)); }

void Container::Relayout() {
  PruneItems();
  for (const QPointer<Control>& item : items_) {
    if (const auto& pos = item->Hints().floatPos) item->setGeometry(Scaled(*pos));
  }
  PlaceChildren(InnerRect());
}

void Container::PlaceChildren(const QRect& inner) {
  if (direction_ == Direction::Stack) {
    PlaceStack(inner);
  } else {
    PlaceLine(inner);
  }
}

void Container::PlaceStack(const QRect& inner) {
  for (const QPointer<Control>& item : items_) {
    const LayoutHints& h = item->Hints();
    if (!item->IsVisible() || h.floatPos) continue;
    QRect r = inner.marginsRemoved(Scaled(h.padding));
    if (h.width > 0) r.setWidth(Scaled(h.width));
    if (h.height > 0) r.setHeight(Scaled(h.height));
    item->setGeometry(r);
  }
}

void Container::PlaceLine(const QRect& inner) {
  const bool horizontal = direction_ == Direction::Horizontal;
  std::vector<Control*> line;
  for (const QPointer<Control>& item : items_) {
    if (item->IsVisible() && !item->Hints().floatPos) line.push_back(item);
  }
  if (line.empty()) return;

  // Along the line: fixed lengths first, the rest shared by the others.
  auto along = [&](const LayoutHints& h) { return horizontal ? h.width : h.height; };
  auto minAlong = [&](const LayoutHints& h) { return horizontal ? h.minWidth : h.minHeight; };
  auto maxAlong = [&](const LayoutHints& h) { return horizontal ? h.maxWidth : h.maxHeight; };
  auto paddingAlong = [&](const LayoutHints& h) {
    const QMargins p = Scaled(h.padding);
    return horizontal ? p.left() + p.right() : p.top() + p.bottom();
  };
  const int length = horizontal ? inner.width() : inner.height();
  int fixed = Scaled(childPadding_) * int(line.size() - 1);
  int stretchCount = 0;
  for (Control* c : line) {
    fixed += paddingAlong(c->Hints());
    if (along(c->Hints()) > 0) fixed += Scaled(along(c->Hints())); else ++stretchCount;
  }
  const int share = stretchCount ? std::max(0, length - fixed) / stretchCount : 0;

  int cursor = horizontal ? inner.left() : inner.top();
  for (Control* c : line) {
    const LayoutHints& h = c->Hints();
    const QMargins p = Scaled(h.padding);
    int size = along(h) > 0 ? Scaled(along(h)) : share;
    if (along(h) == 0) {
      const int low = Scaled(minAlong(h));
      size = std::clamp(size, low, std::max(low, Scaled(maxAlong(h))));
    }
    // Across the line: the fixed size aligned, or everything left.
    const int acrossSpace = horizontal ? inner.height() - p.top() - p.bottom() : inner.width() - p.left() - p.right();
    const int fixedAcross = horizontal ? h.height : h.width;
    const int across = fixedAcross > 0 ? Scaled(fixedAcross) : acrossSpace;
    int offset = 0;
    if (horizontal) {
      if (childAlign_ & Qt::AlignVCenter) offset = (acrossSpace - across) / 2;
      else if (childAlign_ & Qt::AlignBottom) offset = acrossSpace - across;
      cursor += p.left();
      c->setGeometry(cursor, inner.top() + p.top() + offset, size, across);
      cursor += size + p.right() + Scaled(childPadding_);
    } else {
      if (childAlign_ & Qt::AlignHCenter) offset = (acrossSpace - across) / 2;
      else if (childAlign_ & Qt::AlignRight) offset = acrossSpace - across;
      cursor += p.top();
      c->setGeometry(inner.left() + p.left() + offset, cursor, across, size);
      cursor += size + p.bottom() + Scaled(childPadding_);
    }
  }
}

bool TabLayout::SelectItem(int index) {
  if (index < 0 || index >= Count()) return false;
  current_ = index;
  Relayout();
  return true;
}

bool TabLayout::ApplyAttribute(const Attribute& a) {
  if (a.Is("selectedid")) return a.TakeInt(current_);
  return Container::ApplyAttribute(a);
}

void TabLayout::Relayout() {
  PruneItems();
  for (int i = 0; i < Count(); ++i) ItemAt(i)->ApplyVisible(i == current_);
  Container::Relayout();
}

}  // namespace zintor::ui

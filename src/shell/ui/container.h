#pragma once
// Containers lay out their child controls:
//   Container         every child fills the inner rectangle (less its padding),
//                     or keeps its fixed width/height at the top left
//   HorizontalLayout  children side by side; fixed widths first, the rest
//                     shared by the children without a width
//   VerticalLayout    the same from top to bottom
//   TabLayout         shows one child, page n, filling the inner rectangle
// Children with "pos" float: they stay at x,y,w,h of the container.
// Container attributes: inset (l,t,r,b), childpadding, childalign
// (left|center|right across a vertical layout), childvalign
// (top|vcenter|bottom across a horizontal one).

#include <memory>
#include <vector>

#include "shell/ui/control.h"

namespace zintor::ui {

class Container : public Control {
 public:
  explicit Container(QWidget* parent = nullptr) : Control(parent) {}
  QString ClassName() const override { return QStringLiteral("Container"); }

  // Takes ownership; the child shows or hides by its own visible flag.
  void Add(Control* child);
  void Insert(int index, Control* child);
  // Adds children read together (a layout's) and places them once, rather
  // than placing every child anew as each one comes.
  void AddAll(std::vector<std::unique_ptr<Control>> children);
  // Removes the child and destroys it once control returns to the event loop,
  // so a handler of the child's own notification may remove it.
  void Remove(Control* child);
  void RemoveAll();
  int Count() const { return int(items_.size()); }
  Control* ItemAt(int index) const;
  int IndexOf(const Control* child) const;

  bool ApplyAttribute(const Attribute& a) override;
  void Relayout() override;

 protected:
  // A container draws a background and a border, when it has them, and
  // the children it draws itself.
  bool DrawsSomething() const override { return HasBackgroundOrBorder() || drawsChildren_; }
  void PaintDrawnChildren(QPainter& painter) override;
  enum class Direction { Stack, Horizontal, Vertical };
  explicit Container(Direction direction, QWidget* parent = nullptr) : Control(parent), direction_(direction) {}
  void resizeEvent(QResizeEvent* event) override;
  QRect InnerRect() const;
  // The rectangle the layout gives the non-floating children (lists scroll it).
  virtual void PlaceChildren(const QRect& inner);
  const std::vector<QPointer<Control>>& Items() const { return items_; }
  void PruneItems();

  Direction direction_ = Direction::Stack;
  QMargins inset_;
  int childPadding_ = 0;
  Qt::Alignment childAlign_ = Qt::AlignLeft | Qt::AlignTop;

 private:
  // Makes `child` a widget of this container, on the container's context.
  void Adopt(Control& child);
  void PlaceStack(const QRect& inner);
  void PlaceLine(const QRect& inner);

  std::vector<QPointer<Control>> items_;
  bool drawsChildren_ = false;  // once it has taken a child to draw
};

class HorizontalLayout : public Container {
 public:
  explicit HorizontalLayout(QWidget* parent = nullptr) : Container(Direction::Horizontal, parent) {}
  QString ClassName() const override { return QStringLiteral("HorizontalLayout"); }
};

class VerticalLayout : public Container {
 public:
  explicit VerticalLayout(QWidget* parent = nullptr) : Container(Direction::Vertical, parent) {}
  QString ClassName() const override { return QStringLiteral("VerticalLayout"); }
};

class TabLayout : public Container {
 public:
  explicit TabLayout(QWidget* parent = nullptr) : Container(parent) {}
  QString ClassName() const override { return QStringLiteral("TabLayout"); }
  // Shows page `index` (from 0) and hides the others; false when out of range.
  bool SelectItem(int index);
  int CurrentPage() const { return current_; }
  bool ApplyAttribute(const Attribute& a) override;
  void Relayout() override;

 private:
  int current_ = 0;
};

}  // namespace zintor::ui

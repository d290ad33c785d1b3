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

#include <QImage>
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

  // Paints at once the children it draws that lie in `area`: a frame of an
  // animation of them (a device picture's light zones). When nothing but
  // those children changed in `area`, only what lies under them is painted
  // again; between them the window still shows what lies there.
  void RepaintDrawnChildren(const QRect& area);

 protected:
  // A container draws a background and a border, when it has them, and
  // the children it draws itself.
  bool DrawsSomething() const override { return HasBackgroundOrBorder() || drawsChildren_; }
  void PaintDrawnChildren(QPainter& painter) override;
  // A container that draws its children paints, as its background, what
  // lies under it as well (see BackdropLayer below).
  void PaintBackground(QPainter& painter) override;
  // True when the container's look is its background alone: no border and
  // no children of its own drawing (a list, which marks rows, says false).
  virtual bool LooksOnlyByBackground() const { return !HasBorder() && !drawsChildren_; }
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

  // What lies under a container that draws its children, repainted every
  // frame (a device picture's light zones): its own background over the
  // backgrounds of the containers it lies in, out to one whose opaque colour
  // covers it. Such a container tells Qt that it paints every pixel of
  // itself, so that Qt paints none of those containers under it, and keeps
  // what lies under each of its drawn children as an opaque picture, copied
  // at every frame instead of painted layer by layer.
  struct BackdropLayer {
    QPointer<Container> container;
    QPoint offset;  // of this container in that one
    QSize size;
    QRgb colour;
    QSize round;
    ImageDesc image;
    friend bool operator==(const BackdropLayer&, const BackdropLayer&) = default;
  };
  // This container outwards; true when the walk ended at an opaque
  // background with nothing but backgrounds between it and this container,
  // and nothing else (a widget lower in the stack) under it.
  bool CollectBackdrop(std::vector<BackdropLayer>& layers);
  // `widget`, the container of the backdrop's layer `depth`, as a container;
  // nullptr when it is none.
  Container* LayerContainer(QWidget* widget, size_t depth) const;
  // Draws `layers`, outermost first, in this container's coordinates.
  void PaintBackdropLayers(QPainter& painter, const std::vector<BackdropLayer>& layers);
  // Where the children this container draws are, shown or not.
  std::vector<QRect> DrawnChildrenPlaces() const;

  std::vector<QPointer<Control>> items_;
  bool drawsChildren_ = false;  // once it has taken a child to draw
  QRect frameArea_;  // while RepaintDrawnChildren paints
  std::vector<BackdropLayer> backdropLayers_;  // what the pieces were painted from
  std::vector<QRect> backdropPlaces_;
  std::vector<QImage> backdropPieces_;  // what lies under each of those places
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

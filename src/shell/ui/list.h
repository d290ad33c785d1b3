#pragma once
// List: rows stacked from the top, scrolled with the wheel, one row selected.
// A row is any control (ListItem is a label row); a row without a height gets
// "itemheight". A press on a row selects it and raises "itemselect"; the
// selected and hot rows are marked with "itemselectedbkcolor" and
// "itemhotbkcolor" under their content.

#include "shell/ui/container.h"
#include "shell/ui/label.h"

namespace zintor::ui {

class ListItem : public Label {
 public:
  explicit ListItem(QWidget* parent = nullptr) : Label(parent) {}
  QString ClassName() const override { return QStringLiteral("ListItem"); }
};

class List : public Container {
 public:
  explicit List(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("List"); }
  bool ApplyAttribute(const Attribute& a) override;

  // Rows: Add, Insert, Remove, RemoveAll, Count and ItemAt of Container;
  // removing rows keeps the selection on the same row when it remains.
  void RemoveRow(int index);
  // Scrolls so that row `index` is wholly in view.
  void Reveal(int index);
  // -1 clears; raises "itemselect" when `raiseEvent` and the selection changed.
  bool Select(int index, bool raiseEvent = true);
  int CurrentRow() const;
  int ScrollOffset() const { return scroll_; }

 protected:
  void PlaceChildren(const QRect& inner) override;
  bool DrawsSomething() const override { return true; }  // the hot and selected rows, the scroll mark
  void PaintBackground(QPainter& painter) override;
  void PaintBorder(QPainter& painter) override;
  bool LooksOnlyByBackground() const override { return false; }  // marks rows and scrolls
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int RowAt(const QPoint& pos) const;
  int RowHeight(const Control* row) const;
  int ContentHeight() const;
  void ScrollTo(int offset);

  int itemHeight_ = 24;
  QRgb selectedBkColour_ = 0xFFCCE4F7;
  QRgb hotBkColour_ = 0xFFE8F1FA;
  QPointer<Control> selected_;
  int hotRow_ = -1;
  int scroll_ = 0;  // device pixels
};

}  // namespace zintor::ui

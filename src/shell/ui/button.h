#pragma once
// Button: a label with a status image per state (normal, hot, pushed,
// focused, disabled), a fore image drawn over it, and state colours. A left
// press and release inside the enabled button raises "click".
//
// Option: a button that stays selected. Options with the same "group" in one
// window exclude each other: clicking an unselected one selects it and clears
// the others. A click raises "click", then "selectchanged" when the
// selection changed; clicking a selected grouped option changes nothing.
// Without a group an option toggles. CheckBox is an option without a group.

#include "shell/ui/label.h"

namespace zintor::ui {

class Button : public Label {
 public:
  explicit Button(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("Button"); }
  bool ApplyAttribute(const Attribute& a) override;
  void SetForeImage(const QString& description);
  bool IsHot() const { return hot_; }
  bool IsPushed() const { return pushed_; }

 protected:
  void PaintBackground(QPainter& painter) override;
  void PaintStatusImage(QPainter& painter) override;
  QRgb CurrentTextColour() const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // A completed click at `pos` (button coordinates); raises "click".
  virtual void Activate(const QPoint& pos);

  ImageDesc normalImage_, hotImage_, pushedImage_, focusedImage_, disabledImage_;
  ImageDesc foreImage_, hotForeImage_, pushedForeImage_;
  QRgb hotBkColour_ = 0, pushedBkColour_ = 0;
  QRgb hotTextColour_ = 0, pushedTextColour_ = 0;
  bool hot_ = false;
  bool pushed_ = false;
};

class Option : public Button {
 public:
  explicit Option(QWidget* parent = nullptr) : Button(parent) {}
  QString ClassName() const override { return QStringLiteral("OptionUI"); }
  bool ApplyAttribute(const Attribute& a) override;

  bool IsSelected() const { return selected_; }
  // Selecting a grouped option clears the others of its group (they raise
  // nothing). With `raiseEvent` a change raises "selectchanged".
  void SetSelected(bool selected, bool raiseEvent = true);
  const QString& Group() const { return group_; }
  QRgb SelectedBkColour() const { return selectedBkColour_; }
  void SetSelectedBkColour(QRgb colour) { selectedBkColour_ = colour; update(); }
  void SetGroup(const QString& group) { group_ = group; }

 protected:
  void PaintBackground(QPainter& painter) override;
  void PaintStatusImage(QPainter& painter) override;
  QRgb CurrentTextColour() const override;
  void Activate(const QPoint& pos) override;

  ImageDesc selectedImage_, selectedHotImage_, selectedForeImage_;
  QRgb selectedBkColour_ = 0, selectedTextColour_ = 0;
  bool selected_ = false;
  QString group_;
};

class CheckBox : public Option {
 public:
  explicit CheckBox(QWidget* parent = nullptr) : Option(parent) {}
  QString ClassName() const override { return QStringLiteral("CheckBox"); }
  bool ApplyAttribute(const Attribute& a) override;
};

}  // namespace zintor::ui

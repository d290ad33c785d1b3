#pragma once
// Two controls the macro layouts may use.
//
// CComboEditContainerElementUI ("ComboEditContainerElement"): a list row
// built from "XML/CustomControlXML/ComboEditElementItem.xml", keeping its
// children "text1", "text2" and "delay_edit". Enter on the row raises
// "return"; a press selects it in its list, and with Ctrl held marks or
// unmarks it instead (a multiple selection). The image attributes of list
// items ("normalimage", "hotimage", "selectedimage") are taken and ignored.
//
// CRedioMacroButtonUI ("RedioMacroButton"): a button with one more image,
// "redioimage", drawn over it.

#include "shell/ui/button.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class Edit;
class Label;
}  // namespace zintor::ui

namespace zintor::panels {

inline constexpr const char* kComboEditElementLayout = "XML/CustomControlXML/ComboEditElementItem.xml";

class CComboEditContainerElementUI : public ui::HorizontalLayout {
 public:
  explicit CComboEditContainerElementUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("ComboEditContainerElement"); }
  bool ApplyAttribute(const ui::Attribute& a) override;

  // Builds the content from its layout, once; false when it cannot.
  bool Initialise();
  ui::Label* Text1() const { return text1_; }
  ui::Label* Text2() const { return text2_; }
  ui::Edit* DelayEdit() const { return delayEdit_; }
  bool IsMarked() const { return marked_; }
  bool IsHot() const { return hot_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  ui::Label* text1_ = nullptr;
  ui::Label* text2_ = nullptr;
  ui::Edit* delayEdit_ = nullptr;
  bool initialised_ = false;
  bool marked_ = false;
  bool hot_ = false;
};

class CRedioMacroButtonUI : public ui::Button {
 public:
  explicit CRedioMacroButtonUI(QWidget* parent = nullptr) : ui::Button(parent) {}
  QString ClassName() const override { return QStringLiteral("RedioMacroButton"); }
  bool ApplyAttribute(const ui::Attribute& a) override;

 protected:
  void PaintStatusImage(QPainter& painter) override;

 private:
  ui::ImageDesc redioImage_;
};

}  // namespace zintor::panels

#include "shell/panels/macro_custom_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/ui/edit.h"
#include "shell/ui/label.h"
#include "shell/ui/layout_loader.h"
#include "shell/ui/list.h"
#include "shell/ui/ui_context.h"

namespace zintor::panels {

CComboEditContainerElementUI::CComboEditContainerElementUI(QWidget* parent) : ui::HorizontalLayout(parent) {
  setFocusPolicy(Qt::ClickFocus);
}

bool CComboEditContainerElementUI::ApplyAttribute(const ui::Attribute& a) {
  if (a.Is("normalimage") || a.Is("hotimage") || a.Is("selectedimage")) return true;
  return ui::HorizontalLayout::ApplyAttribute(a);
}

bool CComboEditContainerElementUI::Initialise() {
  if (initialised_) return true;
  if (Context() == nullptr) return false;
  ui::LoadedLayout layout = ui::LoadLayout(*Context(), QString::fromLatin1(kComboEditElementLayout));
  if (!layout.root) return false;
  initialised_ = true;
  ui::Control* content = layout.root.release();
  content->BindContext(Context());
  Add(content);
  text1_ = Find<ui::Label>(QStringLiteral("text1"));
  text2_ = Find<ui::Label>(QStringLiteral("text2"));
  delayEdit_ = Find<ui::Edit>(QStringLiteral("delay_edit"));
  return true;
}

void CComboEditContainerElementUI::showEvent(QShowEvent* event) {
  Initialise();
  ui::HorizontalLayout::showEvent(event);
}

void CComboEditContainerElementUI::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && IsEnabled()) {
    if (auto* list = dynamic_cast<ui::List*>(parentWidget())) list->Select(list->IndexOf(this), true);
    Notify(QStringLiteral("return"));
    return;
  }
  ui::HorizontalLayout::keyPressEvent(event);
}

void CComboEditContainerElementUI::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !IsEnabled()) {
    ui::HorizontalLayout::mousePressEvent(event);
    return;
  }
  if (event->modifiers() & Qt::ControlModifier) {
    marked_ = !marked_;
    update();
  } else if (auto* list = dynamic_cast<ui::List*>(parentWidget())) {
    list->Select(list->IndexOf(this), true);
  }
  setFocus(Qt::MouseFocusReason);
}

void CComboEditContainerElementUI::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  ui::HorizontalLayout::enterEvent(event);
}

void CComboEditContainerElementUI::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  ui::HorizontalLayout::leaveEvent(event);
}

bool CRedioMacroButtonUI::ApplyAttribute(const ui::Attribute& a) {
  if (a.Is("redioimage")) return a.TakeImage(redioImage_);
  return ui::Button::ApplyAttribute(a);
}

void CRedioMacroButtonUI::PaintStatusImage(QPainter& painter) {
  ui::Button::PaintStatusImage(painter);
  if (!redioImage_.IsEmpty()) DrawImage(painter, redioImage_);
}

}  // namespace zintor::panels

#include <QEvent>

#include "shell/ui/custom_controls.h"

namespace zintor::ui {

CWndUI::~CWndUI() {
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

void CWndUI::Attach(QWidget* hosted) {
  hosted_ = hosted;
  if (hosted_) hosted_->setAttribute(Qt::WA_ShowWithoutActivating);
  SyncHosted();
}

void CWndUI::SyncHosted() {
  // Follow the window too: moving it moves the control on the screen.
  if (watchedWindow_ != window()) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    if (watchedWindow_ && watchedWindow_ != this) watchedWindow_->installEventFilter(this);
  }
  if (!hosted_) return;
  QRect target;
  if (hosted_->parentWidget() == window()) {
    target = QRect(mapTo(window(), QPoint(0, 0)), size());
  } else if (hosted_->parentWidget()) {
    target = QRect(mapTo(hosted_->parentWidget()->window(), QPoint(0, 0)), size());
  } else {
    target = QRect(mapToGlobal(QPoint(0, 0)), size());
  }
  hosted_->setGeometry(target);
  hosted_->setVisible(isVisible());
}

void CWndUI::moveEvent(QMoveEvent* event) {
  Control::moveEvent(event);
  SyncHosted();
}

void CWndUI::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  SyncHosted();
}

void CWndUI::showEvent(QShowEvent* event) {
  Control::showEvent(event);
  SyncHosted();
}

void CWndUI::hideEvent(QHideEvent* event) {
  Control::hideEvent(event);
  if (hosted_) hosted_->hide();
}

bool CWndUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) SyncHosted();
  return Control::eventFilter(watched, event);
}

}  // namespace zintor::ui

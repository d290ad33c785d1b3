#include "shell/ui/window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "shell/ui/ui_context.h"

namespace zintor::ui {

Window::Window(UiContext& context, QWidget* owner) : QDialog(owner), context_(context), scale_(context.Scale()) {
  context_.AddWindow(this);
}

Window::~Window() { context_.RemoveWindow(this); }

bool Window::Build(const QString& layout, const QString& className) {
  className_ = className;
  LoadedLayout loaded = LoadLayout(context_, layout);
  diagnostics_ = std::move(loaded.diagnostics);
  delete root_;
  root_ = nullptr;
  if (loaded.window) {
    baseSize_ = loaded.window->size;
    captionHeight_ = loaded.window->captionHeight;
    if (!loaded.window->title.isEmpty()) setWindowTitle(loaded.window->title);
    setWindowFlag(Qt::FramelessWindowHint, loaded.window->frameless);
  } else if (loaded.root) {
    // A bare control tree: its own size, if it has one.
    const LayoutHints& hints = loaded.root->Hints();
    if (hints.width > 0 && hints.height > 0) baseSize_ = QSize(hints.width, hints.height);
  }
  if (loaded.root) {
    root_ = loaded.root.release();
    root_->setParent(this);
    root_->setVisible(root_->IsVisible());
  }
  resize(baseSize_ * scale_ / 96);
  Relayout();
  return root_ && !HasErrors(diagnostics_);
}

Control* Window::FindControl(const QString& name) const { return root_ ? root_->FindControl(name) : nullptr; }

void Window::Dispatch(const Notification& notification) {
  if (handler_) {
    const NotifyHandler handler = handler_;
    handler(notification);
  }
}

bool Window::Route(const Notification& notification) {
  if (!router_) return false;
  const NotifyHandler router = router_;
  return router(notification);
}

void Window::ShowWindow(bool show) { setVisible(show); }

void Window::CenterWindow() {
  QRect area;
  if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
    area = owner->window()->frameGeometry();
  } else if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isEmpty()) return;
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  move(frame.topLeft());
}

void Window::Close(int code) { done(code); }

int Window::ShowModal() { return exec(); }

void Window::SetScale(int dpi) {
  if (dpi <= 0 || dpi == scale_) return;
  const QPoint centre = geometry().center();
  scale_ = dpi;
  resize(baseSize_ * scale_ / 96);
  QRect frame = geometry();
  frame.moveCenter(centre);
  if (isVisible()) move(frame.topLeft() - (geometry().topLeft() - pos()));
  Relayout();
}

void Window::SetBaseSize(const QSize& size) {
  baseSize_ = size;
  resize(baseSize_ * scale_ / 96);
}

void Window::ReapplyTexts() {
  if (root_) root_->ReapplyTexts();
}

void Window::Relayout() {
  if (!root_) return;
  root_->setGeometry(rect());
  // Under a root that covers the window with an opaque colour, filling the
  // window's own background first is work for nothing at every repaint.
  setAttribute(Qt::WA_NoSystemBackground, root_->IsVisible() && root_->PaintsOpaqueBackground());
  root_->RelayoutTree();
}

void Window::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (root_) root_->setGeometry(rect());
}

void Window::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (initialised_ || !root_) return;
  initialised_ = true;
  // After the show has finished, so that the handler may hide the window.
  QTimer::singleShot(0, this, [this] {
    if (root_) root_->Notify(QStringLiteral("windowinit"));
  });
}

void Window::mousePressEvent(QMouseEvent* event) {
  // A press on the caption strip (not on a control that took it) moves the window.
  if (event->button() == Qt::LeftButton && event->position().y() < captionHeight_ * scale_ / 96) {
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    return;
  }
  QDialog::mousePressEvent(event);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    move(event->globalPosition().toPoint() - dragOffset_);
    return;
  }
  QDialog::mouseMoveEvent(event);
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

}  // namespace zintor::ui

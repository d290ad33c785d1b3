#pragma once
// Window: a top-level window built from a layout under a class name. It is a
// QDialog, so it can run modally (ShowModal) and be closed with a result
// code (Close). It owns its root control, finds controls by name, receives
// the notifications that no container handled, and raises "windowinit"
// (sender: the root) once its content is first shown.
//
// The window's scale (dots per inch) sizes everything in it; SetScale
// resizes the window about its centre and lays its content out again.
//
// Handlers run inside the sender's event handling: a handler that wants a
// window or control gone uses deleteLater (or Container::Remove), never
// delete.

#include <QDialog>
#include <QPoint>

#include "shell/ui/control.h"
#include "shell/ui/layout_loader.h"

namespace zintor::ui {

class UiContext;

class Window : public QDialog {
 public:
  explicit Window(UiContext& context, QWidget* owner = nullptr);
  ~Window() override;

  // Builds the content from `layout` (a "res.xml" identifier or a file of the
  // skin folder). False when the layout had errors; what could be built is
  // still there and Diagnostics() says what went wrong.
  bool Build(const QString& layout, const QString& className);
  const Diagnostics& BuildDiagnostics() const { return diagnostics_; }
  const QString& ClassName() const { return className_; }
  UiContext& Context() const { return context_; }

  Control* Root() const { return root_; }
  Control* FindControl(const QString& name) const;
  template <class T>
  T* Find(const QString& name) const { return dynamic_cast<T*>(FindControl(name)); }

  void SetNotifyHandler(NotifyHandler handler) { handler_ = std::move(handler); }
  // Gives a notification to the window's handler (Control::Notify ends here).
  void Dispatch(const Notification& notification);
  // A window that routes its events by tables: the router sees every
  // notification but "timer" before the sender and its containers do, and
  // one it returns true for goes no further.
  void SetRouter(NotifyHandler router) { router_ = std::move(router); }
  bool Route(const Notification& notification);

  void ShowWindow(bool show = true);
  // Centres on the owner when there is one, else on the screen.
  void CenterWindow();
  // Ends the window with `code`: ShowModal returns it.
  void Close(int code);
  // Runs the window modally; returns the code it was closed with (0 when it
  // was closed by the system).
  int ShowModal();

  int Scale() const { return scale_; }
  void SetScale(int dpi);
  // The size of the layout at 96 dpi.
  QSize BaseSize() const { return baseSize_; }
  void SetBaseSize(const QSize& size);

  void ReapplyTexts();
  void Relayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiContext& context_;
  QString className_;
  Control* root_ = nullptr;
  Diagnostics diagnostics_;
  NotifyHandler handler_;
  NotifyHandler router_;
  QSize baseSize_{800, 572};
  int captionHeight_ = 0;
  int scale_;
  bool initialised_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace zintor::ui

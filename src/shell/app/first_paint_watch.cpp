#include "shell/app/first_paint_watch.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace zintor::app {

FirstPaintWatch::FirstPaintWatch(QWidget* widget, std::function<bool()> counts, std::function<void()> painted)
    : QObject(widget), counts_(std::move(counts)), painted_(std::move(painted)) {
  widget->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!done_ && event->type() == QEvent::Paint && (!counts_ || counts_())) {
    done_ = true;
    watched->removeEventFilter(this);
    // The filter sees the paint before it is drawn: told once this paint
    // (and the flush to the screen that follows it) is over.
    QMetaObject::invokeMethod(
        this, [this] { if (painted_) painted_(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zintor::app

#include "shell/app/event_loop_turns.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace zintor::app {

EventLoopTurns::EventLoopTurns() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (dispatcher == nullptr) return;
  connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { Awake(); });
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AboutToBlock(); });
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

EventLoopTurns::~EventLoopTurns() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool EventLoopTurns::eventFilter(QObject* watched, QEvent* event) {
  // Only the interface thread's events: a worker's own loop is not watched.
  if (QThread::currentThread() == thread()) Awake();
  return QObject::eventFilter(watched, event);
}

void EventLoopTurns::Awake() {
  if (inTurn_) return;
  inTurn_ = true;
  awake_ = std::chrono::steady_clock::now();
}

void EventLoopTurns::AboutToBlock() {
  if (!inTurn_) return;
  inTurn_ = false;
  ++turns_;
  const auto turn = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - awake_);
  if (turn > longest_) longest_ = turn;
}

}  // namespace zintor::app

#include "shell/app/event_loop_turns.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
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
  if (QThread::currentThread() == thread()) Awake(watched, event);
  return QObject::eventFilter(watched, event);
}

void EventLoopTurns::Awake(const QObject* receiver, const QEvent* event) {
  if (!inTurn_) {
    inTurn_ = true;
    awake_ = std::chrono::steady_clock::now();
    beganWithClass_ = nullptr;
    beganWithEvent_ = 0;
  }
  // The turn's first event, however the turn began. Only what is cheap to
  // keep: the text is made for the longest turn alone.
  if (beganWithEvent_ == 0 && event != nullptr) {
    beganWithClass_ = receiver ? receiver->metaObject()->className() : nullptr;
    beganWithEvent_ = int(event->type());
  }
}

void EventLoopTurns::AboutToBlock() {
  if (!inTurn_) return;
  inTurn_ = false;
  ++turns_;
  const auto turn = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - awake_);
  if (turn > longest_) {
    longest_ = turn;
    longestBeganWith_.clear();
    if (beganWithEvent_ != 0) {
      const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(beganWithEvent_);
      longestBeganWith_ = type ? type : std::to_string(beganWithEvent_);
      if (beganWithClass_) longestBeganWith_ += std::string(" to ") + beganWithClass_;
    }
  }
}

}  // namespace zintor::app

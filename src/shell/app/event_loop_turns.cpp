#include "shell/app/event_loop_turns.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace zintor::app {

EventLoopTurns::EventLoopTurns() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (dispatcher == nullptr) return;
  connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
    if (inTurn_) return;
    inTurn_ = true;
    awake_ = std::chrono::steady_clock::now();
  });
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (!inTurn_) return;
    inTurn_ = false;
    const auto turn = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - awake_);
    if (turn > longest_) longest_ = turn;
  });
}

}  // namespace zintor::app

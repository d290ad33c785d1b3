#pragma once
// Watches the interface thread's event loop: the longest turn (from waking
// up to blocking again) is how long the window could not paint or answer.
// For the program's --report-startup measures.

#include <QObject>
#include <chrono>

namespace zintor::app {

class EventLoopTurns : public QObject {
 public:
  // Watches the calling thread's event dispatcher from now on.
  EventLoopTurns();
  std::chrono::milliseconds Longest() const { return longest_; }

 private:
  std::chrono::steady_clock::time_point awake_{};
  bool inTurn_ = false;
  std::chrono::milliseconds longest_{0};
};

}  // namespace zintor::app

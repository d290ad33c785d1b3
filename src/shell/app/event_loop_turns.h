#pragma once
// Watches the interface thread's event loop: the longest turn (from the
// first event it delivers after waking up to blocking again) is how long the
// window could not paint or answer. For the program's --report-startup
// measures.
//
// The turn starts at the first event delivered, seen by an event filter on
// the application, rather than at the dispatcher's "awake" signal: not every
// dispatcher sends that when a blocking wait ends (the GLib one does not),
// and a turn never started is never measured.

#include <QObject>
#include <chrono>
#include <string>

namespace zintor::app {

class EventLoopTurns : public QObject {
 public:
  // Watches the calling thread's event dispatcher from now on.
  EventLoopTurns();
  ~EventLoopTurns() override;
  std::chrono::milliseconds Longest() const { return longest_; }
  // Turns measured so far: a measure that never saw one says nothing.
  long long Turns() const { return turns_; }
  // What the longest turn began with ("Timer to zintor::app::CMainWnd"),
  // so that a long turn can be traced to its cause; empty when unknown.
  const std::string& LongestBeganWith() const { return longestBeganWith_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Awake(const QObject* receiver = nullptr, const QEvent* event = nullptr);
  void AboutToBlock();

  std::chrono::steady_clock::time_point awake_{};
  bool inTurn_ = false;
  const char* beganWithClass_ = nullptr;  // class names are static strings
  int beganWithEvent_ = 0;
  std::chrono::milliseconds longest_{0};
  std::string longestBeganWith_;
  long long turns_ = 0;
};

}  // namespace zintor::app

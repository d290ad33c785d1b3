#pragma once
// ThreadWake: a worker asks for something to run on the interface thread.
// Post may be called from any thread; the callback runs on the interface
// thread on a later turn of the event loop, once for any number of posts
// made before it. Only an eventfd counter passes between the threads, so
// whatever the callback reads must be shared under its owner's own locks
// (a queue of codes, say), where the race detectors can see them.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace zintor::ui {

class ThreadWake {
 public:
  // On the interface thread.
  explicit ThreadWake(std::function<void()> onWake);
  ~ThreadWake();
  ThreadWake(const ThreadWake&) = delete;
  ThreadWake& operator=(const ThreadWake&) = delete;

  // Any thread. False when the wake-up could not be made (no eventfd).
  bool Post();

 private:
  void Drain();

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> onWake_;
};

}  // namespace zintor::ui

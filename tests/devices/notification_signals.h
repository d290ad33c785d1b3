#pragma once
// Counts the signals of the notification threads and lets a test wait for
// them, with a bound.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace zintor::testing {

class Signals {
 public:
  std::function<void()> Function() {
    return [this] {
      std::lock_guard lock(mutex_);
      ++count_;
      wake_.notify_all();
    };
  }
  // Waits until `n` signals came in all; false after a generous limit.
  bool WaitFor(int n) {
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, std::chrono::seconds(10), [&] { return count_ >= n; });
  }
  int Count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  int count_ = 0;
};

}  // namespace zintor::testing

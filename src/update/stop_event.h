#pragma once
// A manual-reset event a worker waits on: once set it stays set until reset,
// every wait on it returns at once, and whatever registered to hear it (a
// transfer's poll, say) is woken the moment it is set.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

namespace zintor::update {

class StopEvent {
 public:
  void Set();
  void Reset();
  bool IsSet() const;
  // Waits up to `timeout`; true when the event is set (a stop was asked).
  bool WaitFor(std::chrono::milliseconds timeout) const;

  // `wake` runs (on the setting thread) whenever the event is set, until the
  // returned listener is removed. It must not call back into the event.
  int AddListener(std::function<void()> wake);
  void RemoveListener(int id);

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_ = false;
  int nextListener_ = 1;
  std::map<int, std::function<void()>> listeners_;
};

}  // namespace zintor::update

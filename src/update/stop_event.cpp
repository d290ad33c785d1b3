#include "update/stop_event.h"

namespace zintor::update {

void StopEvent::Set() {
  std::lock_guard lock(mutex_);
  set_ = true;
  for (auto& [id, wake] : listeners_) wake();
  changed_.notify_all();
}

void StopEvent::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool StopEvent::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

bool StopEvent::WaitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return set_; });
}

int StopEvent::AddListener(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(wake));
  return id;
}

void StopEvent::RemoveListener(int id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

}  // namespace zintor::update

#include "shell/monitor/lighting_sync_worker.h"

#include <optional>

#include "lighting/preview_thread.h"
#include "platform/thread_name.h"
#include "platform/trace.h"

namespace zintor::monitor {

LightingSyncWorker::LightingSyncWorker(SyncTargets& targets, Clock clock)
    : targets_(targets), clock_(clock ? std::move(clock) : Clock(lighting::SteadyMilliseconds)) {}

LightingSyncWorker::~LightingSyncWorker() { Stop(); }

void LightingSyncWorker::Start() {
  // Only the owner's thread starts and stops the worker. The targets are told
  // whom to wake outside the lock: they call Wake while holding their own.
  if (thread_.joinable()) return;
  targets_.SetParticipantsChanged([this] { Wake(); });
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  thread_ = std::thread([this] {
    platform::NameThisThread("sync");
    Run();
  });
}

void LightingSyncWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  targets_.SetParticipantsChanged(nullptr);
}

void LightingSyncWorker::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void LightingSyncWorker::SetSettings(const SyncSettings& settings) {
  std::lock_guard lock(mutex_);
  state_.SetSettings(settings, clock_());
}

SyncSettings LightingSyncWorker::Settings() const {
  std::lock_guard lock(mutex_);
  return state_.Settings();
}

bool LightingSyncWorker::Idle() const {
  std::lock_guard lock(mutex_);
  return idle_;
}

uint64_t LightingSyncWorker::Looks() const {
  std::lock_guard lock(mutex_);
  return looks_;
}

bool LightingSyncWorker::Wait(std::chrono::milliseconds period) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, period, [this] { return stopping_; });
  return !stopping_;
}

bool LightingSyncWorker::WaitForParticipants() {
  {
    std::lock_guard lock(mutex_);
    woken_ = false;
    ++looks_;
  }
  // A change made after woken_ was cleared wakes the wait below.
  if (targets_.AnyParticipant()) return true;
  std::unique_lock lock(mutex_);
  idle_ = true;
  wake_.wait(lock, [this] { return stopping_ || woken_; });
  idle_ = false;
  return !stopping_;
}

void LightingSyncWorker::Run() {
  while (Wait(kPass)) {
    if (!targets_.AnyParticipant()) {
      if (!WaitForParticipants()) break;
      continue;
    }
    std::optional<uint32_t> colour;
    {
      std::lock_guard lock(mutex_);
      const uint64_t now = clock_();
      if (state_.TickDue(now)) colour = state_.Step(now);
    }
    if (colour) targets_.Apply(*colour);
  }
  trace::Line("lighting sync worker: stopped");
}

}  // namespace zintor::monitor

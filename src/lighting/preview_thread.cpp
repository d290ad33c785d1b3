#include "lighting/preview_thread.h"

#include "platform/thread_name.h"
#include "platform/trace.h"

namespace zintor::lighting {

uint64_t SteadyMilliseconds() {
  return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

LightingPreviewThread::~LightingPreviewThread() { Stop(); }

bool LightingPreviewThread::Start(RoundFn round) {
  std::lock_guard control(control_);
  if (thread_.joinable()) return false;
  {
    std::lock_guard guard(lock_);
    stopRequested_ = false;
  }
  thread_ = std::thread([this, round = std::move(round)] {
    platform::NameThisThread("preview");
    Run(round);
  });
  return true;
}

void LightingPreviewThread::Stop() {
  std::lock_guard control(control_);
  if (!thread_.joinable()) return;
  {
    std::lock_guard guard(lock_);
    stopRequested_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

bool LightingPreviewThread::Running() const {
  std::lock_guard control(control_);
  return thread_.joinable();
}

void LightingPreviewThread::Wake() {
  {
    std::lock_guard guard(lock_);
    woken_ = true;
  }
  wake_.notify_all();
}

void LightingPreviewThread::Pause() {
  std::unique_lock guard(lock_);
  paused_ = true;
  woken_ = true;  // a sleeping thread parks at once
  wake_.notify_all();
  roundEnded_.wait(guard, [this] { return !inRound_; });
}

void LightingPreviewThread::Resume() {
  {
    std::lock_guard guard(lock_);
    paused_ = false;
    woken_ = true;
  }
  wake_.notify_all();
}

uint64_t LightingPreviewThread::Rounds() const {
  std::lock_guard guard(lock_);
  return rounds_;
}

bool LightingPreviewThread::Paused() const {
  std::lock_guard guard(lock_);
  return paused_;
}

bool LightingPreviewThread::Parked() const {
  std::lock_guard guard(lock_);
  return parked_;
}

void LightingPreviewThread::Run(const RoundFn& round) {
  std::unique_lock guard(lock_);
  auto wakeOrStop = [this] { return stopRequested_ || woken_; };
  while (!stopRequested_) {
    if (paused_) {
      parked_ = true;
      wake_.wait(guard, [this] { return stopRequested_ || !paused_; });
      parked_ = false;
      continue;
    }
    woken_ = false;
    inRound_ = true;
    guard.unlock();
    const Outcome outcome = round();
    guard.lock();
    inRound_ = false;
    ++rounds_;
    roundEnded_.notify_all();
    if (!outcome.reachable) {
      wake_.wait_for(guard, kIdleWait, [this] { return stopRequested_; });
    } else if (!outcome.nextDueMs) {
      wake_.wait(guard, wakeOrStop);
    } else {
      const std::chrono::steady_clock::time_point due{std::chrono::milliseconds(*outcome.nextDueMs)};
      wake_.wait_until(guard, due, wakeOrStop);
    }
  }
  guard.unlock();
  trace::Line("MS灯光线程设定退出");
}

}  // namespace zintor::lighting

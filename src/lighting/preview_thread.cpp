#include "lighting/preview_thread.h"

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
  thread_ = std::thread([this, round = std::move(round)] { Run(round); });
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

void LightingPreviewThread::Run(const RoundFn& round) {
  std::unique_lock guard(lock_);
  auto stopped = [this] { return stopRequested_; };
  while (!wake_.wait_for(guard, kRoundWait, stopped)) {
    guard.unlock();
    const bool reachable = round();
    guard.lock();
    if (!reachable && wake_.wait_for(guard, kIdleWait, stopped)) break;
  }
  guard.unlock();
  trace::Line("MS灯光线程设定退出");
}

}  // namespace zintor::lighting

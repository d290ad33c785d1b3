#include "shell/monitor/scan_worker.h"

#include "platform/thread_name.h"
#include "platform/trace.h"

namespace zintor::monitor {

ScanWorker::ScanWorker(hid::DeviceDiscovery& discovery, Reports reports, std::chrono::milliseconds period)
    : discovery_(discovery), reports_(std::move(reports)), period_(period) {}

ScanWorker::~ScanWorker() { Stop(); }

void ScanWorker::Start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] {
    platform::NameThisThread("scan");
    Run();
  });
}

void ScanWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  settled_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool ScanWorker::IsRunning() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable() && !stopping_;
}

bool ScanWorker::StopRequested() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void ScanWorker::Pause() {
  std::unique_lock lock(mutex_);
  paused_ = true;
  settled_.wait(lock, [this] { return !inPass_ || awaitingInterface_ || stopping_; });
}

void ScanWorker::Resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  wake_.notify_all();  // scan at once rather than at the end of the period
}

void ScanWorker::AwaitInterface(bool waiting) {
  std::unique_lock lock(mutex_);
  if (waiting) {
    awaitingInterface_ = true;
    settled_.notify_all();
    return;
  }
  // A pause that returned while this report waited expects nothing more of
  // the pass until Resume.
  WaitWhilePaused(lock);
  awaitingInterface_ = false;
}

uint64_t ScanWorker::Passes() const {
  std::lock_guard lock(mutex_);
  return passes_;
}

bool ScanWorker::WaitsForInterface() const {
  std::lock_guard lock(mutex_);
  return awaitingInterface_;
}

bool ScanWorker::Parked() const {
  std::lock_guard lock(mutex_);
  // A report waiting for the interface thread is held by the pause as well.
  return parked_ || (paused_ && awaitingInterface_);
}

void ScanWorker::WaitWhilePaused(std::unique_lock<std::mutex>& lock) {
  parked_ = paused_;
  wake_.wait(lock, [this] { return stopping_ || !paused_; });
  parked_ = false;
}

bool ScanWorker::BeginPass(bool first) {
  std::unique_lock lock(mutex_);
  if (!first) wake_.wait_for(lock, period_, [this] { return stopping_; });
  WaitWhilePaused(lock);
  if (stopping_) return false;
  inPass_ = true;
  return true;
}

void ScanWorker::EndPass() {
  {
    std::lock_guard lock(mutex_);
    inPass_ = false;
    ++passes_;
  }
  settled_.notify_all();
}

void ScanWorker::Run() {
  bool firstPassReported = false;
  for (bool first = true; BeginPass(first); first = false) {
    if (!discovery_.AllSlotsBound()) {
      // A failure to list the interfaces is often passing (a device being
      // set up, a busy system): keep following the devices, try again next period.
      if (discovery_.DiscoverOnce(reports_.bound)) {
        if (!firstPassReported && reports_.firstPassDone) reports_.firstPassDone();
        firstPassReported = true;
      } else {
        trace::Line("scan worker: listing the HID interfaces failed, trying again");
      }
    }
    discovery_.CheckPresence(reports_.lost);
    EndPass();
  }
  trace::Line("scan worker: stopped");
}

}  // namespace zintor::monitor

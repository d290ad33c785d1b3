#include "shell/monitor/scan_worker.h"

#include "platform/trace.h"

namespace zintor::monitor {

ScanWorker::ScanWorker(hid::DeviceDiscovery& discovery, Reports reports, std::chrono::milliseconds period)
    : discovery_(discovery), reports_(std::move(reports)), period_(period) {}

ScanWorker::~ScanWorker() { Stop(); }

void ScanWorker::Start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { Run(); });
}

void ScanWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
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
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void ScanWorker::Resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  wake_.notify_all();  // scan at once rather than at the end of the period
}

bool ScanWorker::WaitPeriod() {
  std::unique_lock lock(mutex_);
  // While paused, sleep until resumed or stopped.
  wake_.wait_for(lock, period_, [this] { return stopping_; });
  wake_.wait(lock, [this] { return stopping_ || !paused_; });
  return !stopping_;
}

void ScanWorker::Run() {
  bool firstPassReported = false;
  do {
    if (StopRequested()) break;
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
  } while (WaitPeriod());
  trace::Line("scan worker: stopped");
}

}  // namespace zintor::monitor

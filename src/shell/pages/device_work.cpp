#include "shell/pages/device_work.h"

#include <utility>

#include "shell/ui/thread_wake.h"

namespace zintor::devices {

DeviceWork::DeviceWork()
    // Posted by the worker when a job has ended; its results are shown here.
    : wake_(std::make_unique<ui::ThreadWake>([this] {
        if (worker_) worker_->Pump();
      })) {}

DeviceWork::~DeviceWork() { Stop(); }

void DeviceWork::Restart() {
  worker_.reset();
  if (stopped_) return;
  worker_ = std::make_unique<DeviceWorker>([wake = wake_.get()] { wake->Post(); });
}

void DeviceWork::Reset() { worker_.reset(); }

void DeviceWork::Stop() {
  stopped_ = true;
  worker_.reset();
}

void DeviceWork::Post(Step job, Step done, Step prepare) {
  if (stopped_) return;
  if (worker_) {
    worker_->Post(std::move(job), std::move(done), std::move(prepare));
    return;
  }
  if (prepare) prepare();
  if (job) job();
  if (done) done();
}

void DeviceWork::WhenFree(Step call) {
  if (stopped_) return;
  if (!LogicBusy()) {
    call();
    return;
  }
  worker_->Post(nullptr, std::move(call));
}

bool DeviceWork::Settle(std::chrono::milliseconds limit) { return worker_ == nullptr || worker_->RunUntilIdle(limit); }

}  // namespace zintor::devices

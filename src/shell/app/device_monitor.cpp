#include "shell/app/device_monitor.h"

#include <condition_variable>
#include <mutex>

#include "platform/trace.h"

namespace zintor::app {
namespace {

constexpr std::chrono::milliseconds kStopPoll{5};

}  // namespace

// One report waiting for the interface thread.
struct DeviceMonitor::Call {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool result = false;

  void Finish(bool value) {
    {
      std::lock_guard lock(mutex);
      finished = true;
      result = value;
    }
    done.notify_all();
  }
};

DeviceMonitor::DeviceMonitor(hid::HidBackend& backend, Handlers handlers, monitor::SyncTargets& targets,
                             std::chrono::milliseconds scanPeriod)
    : discovery_(backend),
      handlers_(std::move(handlers)),
      scan_(discovery_,
            monitor::ScanWorker::Reports{[this](int slot) { ReportBound(slot); },
                                         [this](int slot) { ReportLost(slot); },
                                         [this] {
                                           QMetaObject::invokeMethod(
                                               &context_,
                                               [this] {
                                                 if (!stopping_ && handlers_.firstPassDone) handlers_.firstPassDone();
                                               },
                                               Qt::QueuedConnection);
                                         }},
            scanPeriod),
      sync_(targets) {}

DeviceMonitor::~DeviceMonitor() { Stop(); }

void DeviceMonitor::Start() {
  stopping_ = false;
  running_ = true;
  scan_.Start();
  sync_.Start();
}

void DeviceMonitor::Stop() {
  stopping_ = true;
  scan_.Stop();
  sync_.Stop();
  if (running_) trace::Line("device monitor: workers stopped");
  running_ = false;
}

void DeviceMonitor::Pause() { scan_.Pause(); }

void DeviceMonitor::Resume() { scan_.Resume(); }

bool DeviceMonitor::CallInterfaceThread(std::function<bool()> work) {
  auto call = std::make_shared<Call>();
  QMetaObject::invokeMethod(
      &context_,
      [this, call, work = std::move(work)] {
        // A report that arrives once stopping began is dropped: the worker
        // no longer waits for it.
        call->Finish(!stopping_ && work());
      },
      Qt::QueuedConnection);
  std::unique_lock lock(call->mutex);
  while (!call->done.wait_for(lock, kStopPoll, [&] { return call->finished; })) {
    if (scan_.StopRequested()) return false;
  }
  return call->result;
}

void DeviceMonitor::ReportBound(int slot) {
  const Slots slotList = discovery_.Slots();
  if (CallInterfaceThread([this, slot, slotList] { return handlers_.bound(slot, slotList); })) return;
  if (scan_.StopRequested()) return;
  // Not attached: free the slot so that the next pass binds it again.
  trace::Printf("device monitor: slot %d not attached, trying again next pass", slot);
  hid::DEVICE_IDENTITY& bound = discovery_.Slots()[static_cast<size_t>(slot)];
  bound.connected = 0;
  bound.path.clear();
}

void DeviceMonitor::ReportLost(int slot) {
  const Slots slotList = discovery_.Slots();
  CallInterfaceThread([this, slot, slotList] {
    handlers_.lost(slot, slotList);
    return true;
  });
}

}  // namespace zintor::app

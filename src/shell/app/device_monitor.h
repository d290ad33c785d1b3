#pragma once
// The device monitor of the main window: the scan worker (discovery and the
// presence check whenever devices come or go) and the lighting sync worker,
// and the way the scan worker's reports reach the interface thread.
//
// A bound or lost slot is handled on the interface thread while the scan
// worker waits, so that an attach or detach is complete before the scan goes
// on. The worker hands over a copy of the slot list with each report; it
// alone writes the slots. The wait gives up once the worker is asked to stop,
// so the interface thread can stop the monitor without waiting on itself.

#include <QSocketNotifier>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "hid/discovery.h"
#include "shell/monitor/lighting_sync_worker.h"
#include "shell/monitor/scan_worker.h"

namespace zintor::app {

class DeviceMonitor {
 public:
  using Slots = std::vector<hid::DEVICE_IDENTITY>;
  // What the handler of a bound slot did with it.
  enum class Binding {
    Attached,
    // Freed, so bound again, and attached again, by the next pass.
    NotAttached,
    // One part of longer work done (building the device's page): the handler
    // is called again for the slot on the next turn of the event loop, so
    // that no turn keeps the window from painting for long. The scan waits.
    Unfinished,
  };
  struct Handlers {
    std::function<Binding(int slot, const Slots& slotList)> bound;
    std::function<void(int slot, const Slots& slotList)> lost;
    // Once, after the first pass that could list the interfaces (posted).
    std::function<void()> firstPassDone;
  };

  // `targets` and the handlers must outlive the monitor; the handlers run on
  // the thread that made the monitor.
  DeviceMonitor(hid::HidBackend& backend, Handlers handlers, monitor::SyncTargets& targets,
                std::chrono::milliseconds scanPeriod = monitor::ScanWorker::kPeriod);
  ~DeviceMonitor();  // Stop()
  DeviceMonitor(const DeviceMonitor&) = delete;
  DeviceMonitor& operator=(const DeviceMonitor&) = delete;

  void Start();
  // Stops both workers and waits for them; reports not yet handled are dropped.
  void Stop();
  bool IsRunning() const { return running_; }

  // While the system sleeps nothing is scanned; what changed meanwhile is
  // reported on the first pass after Resume. Pause returns once no pass is
  // under way; reports queued before it are held until Resume.
  void Pause();
  void Resume();

  monitor::LightingSyncWorker& SyncWorker() { return sync_; }
  const monitor::ScanWorker& Scan() const { return scan_; }

 private:
  struct Call;
  // What a call to the interface thread came to: Again runs it again on the
  // next turn of the event loop, before any call queued after it.
  enum class Outcome { Done, Failed, Again };
  // On the scan worker: runs `work` on the interface thread and waits for
  // it; false when the wait was given up (stopping) or `work` failed.
  bool CallInterfaceThread(std::function<Outcome()> work);
  // On the scan worker: queues `call` and wakes the interface thread.
  void Queue(std::shared_ptr<Call> call);
  // On the interface thread: runs the queued calls.
  void RunQueued();
  void WakeInterfaceThread();
  void ReportBound(int slot);
  void ReportLost(int slot);

  hid::DeviceDiscovery discovery_;
  Handlers handlers_;
  int wakeFd_ = -1;
  std::unique_ptr<QSocketNotifier> wakeNotifier_;
  std::mutex queueMutex_;
  std::deque<std::shared_ptr<Call>> queue_;
  bool stopping_ = false;  // interface thread only
  bool paused_ = false;    // interface thread only
  bool running_ = false;
  monitor::ScanWorker scan_;
  monitor::LightingSyncWorker sync_;
};

}  // namespace zintor::app

#pragma once
// DeviceWork: how a device page hands its exchanges to the device's worker
// (devices::DeviceWorker) and shows their results on the interface thread.
// A worker exists while the device is attached; without one (no device)
// the work runs at once, here, where it fails fast. The worker's done steps
// are pumped on the interface thread when the worker wakes it.
//
// Interface thread only.

#include <chrono>
#include <functional>
#include <memory>

#include "devices/device_worker.h"

namespace zintor::ui {
class ThreadWake;
}

namespace zintor::devices {

class DeviceWork {
 public:
  using Step = DeviceWorker::Step;

  DeviceWork();
  ~DeviceWork();  // Stop
  DeviceWork(const DeviceWork&) = delete;
  DeviceWork& operator=(const DeviceWork&) = delete;

  // A new worker: the work under way finishes, the waiting work is dropped.
  void Restart();
  // No worker any more (the device went): as Restart, without a new one.
  void Reset();
  // For good (the page goes): nothing more runs, whatever is asked.
  void Stop();

  // The three steps of a piece of work (DeviceWorker::Post); without a
  // worker one after the other, here.
  void Post(Step job, Step done = nullptr, Step prepare = nullptr);
  // `call` here, at once when the worker does not hold the logic, else
  // after the work under way.
  void WhenFree(Step call);
  // Work asked for and not yet shown.
  bool Busy() const { return worker_ && worker_->Busy(); }
  // Whether the worker holds the logic now (DeviceWorker::HoldsLogic): not
  // while a done runs here with further work queued behind it.
  bool LogicBusy() const { return worker_ && worker_->HoldsLogic(); }
  // Pumps until the work asked for so far is done and shown; false after `limit`.
  bool Settle(std::chrono::milliseconds limit);

 private:
  std::unique_ptr<ui::ThreadWake> wake_;
  std::unique_ptr<DeviceWorker> worker_;
  bool stopped_ = false;
};

}  // namespace zintor::devices

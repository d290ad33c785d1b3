#pragma once
// The scan worker: every period it runs a discovery pass while a slot is
// free and then the presence check, and reports each slot bound or lost.
// Reports are made on the worker thread and must return only once the
// interface thread has handled them (the main window uses blocking queued
// calls), so a slot's attach or detach is complete before the scan goes on.

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "hid/discovery.h"

namespace zintor::monitor {

class ScanWorker {
 public:
  struct Reports {
    std::function<void(int slot)> bound;
    std::function<void(int slot)> lost;
    // Once per run, after the first pass that could list the interfaces.
    std::function<void()> firstPassDone;
  };

  static constexpr std::chrono::milliseconds kPeriod{100};

  ScanWorker(hid::DeviceDiscovery& discovery, Reports reports, std::chrono::milliseconds period = kPeriod);
  ~ScanWorker();
  ScanWorker(const ScanWorker&) = delete;
  ScanWorker& operator=(const ScanWorker&) = delete;

  void Start();
  // Wakes the worker and waits for it; returns within one report's handling.
  void Stop();
  bool IsRunning() const;
  // True once Stop was called. A report waiting for the interface thread
  // polls it, so that a Stop made on that very thread cannot deadlock.
  bool StopRequested() const;

  // While paused (the system sleeps) nothing is scanned, so that slots bound
  // or freed meanwhile are seen, and reported, on the first pass after Resume.
  // Pause is a barrier: it returns once no pass is under way, or the pass
  // under way waits for the interface thread (see AwaitInterface), so that
  // nothing seen after it is reported before Resume.
  void Pause();
  void Resume();

  // Worker thread, around a report's wait for the interface thread: a pause
  // need not wait for such a pass, as its report is held until Resume. Once
  // the wait is over, the pass goes on only when not paused.
  void AwaitInterface(bool waiting);

  // Passes finished so far, and whether the worker is parked by the pause
  // (waiting for Resume, or for a report the pause holds): state a test can
  // wait on.
  uint64_t Passes() const;
  bool Parked() const;
  bool WaitsForInterface() const;

 private:
  void Run();
  // Waits one period (none before the first pass) and while paused, then
  // marks a pass under way; false when stopped.
  bool BeginPass(bool first);
  void EndPass();
  // Waits while paused; the lock is held.
  void WaitWhilePaused(std::unique_lock<std::mutex>& lock);

  hid::DeviceDiscovery& discovery_;
  Reports reports_;
  const std::chrono::milliseconds period_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;  // a pass ended or waits for the interface thread
  bool stopping_ = false;
  bool paused_ = false;
  bool inPass_ = false;
  bool awaitingInterface_ = false;
  bool parked_ = false;
  uint64_t passes_ = 0;
  std::thread thread_;
};

}  // namespace zintor::monitor

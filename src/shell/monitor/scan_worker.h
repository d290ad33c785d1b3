#pragma once
// The scan worker: runs a discovery pass while a slot is free and then the
// presence check, and reports each slot bound or lost. It runs one pass at
// start, one after Resume and one after each change the backend announces
// (changes that come close together are taken in one pass, at most one pass
// a period), and none while nothing changes: it sleeps in poll(2) on the
// backend's hot-plug descriptor and its own wake-up descriptor. A backend
// that cannot announce changes is looked at once a period instead.
//
// Reports are made on the worker thread and must return only once the
// interface thread has handled them (the main window uses blocking queued
// calls), so a slot's attach or detach is complete before the scan goes on.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
  // A pass that could not open a candidate, or whose bound slot could not be
  // attached, is followed by this many more, each after twice the wait of
  // the one before, starting at one period; then only a change brings one.
  static constexpr int kRetries = 6;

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

  // Worker thread, during a pass: a slot it bound was freed again (not
  // attached); look again a little later.
  void RetryLater();

  // Passes finished so far; whether the worker is parked by the pause
  // (waiting for Resume, or for a report the pause holds); whether it waits
  // for news with no pass due and no time limit: state a test can wait on.
  uint64_t Passes() const;
  bool Parked() const;
  bool WaitsForInterface() const;
  bool Idle() const;
  // What tells the worker of changes, once it runs ("udev", "simulator"…),
  // or empty while it looks once a period.
  std::string ChangeSource() const;

 private:
  using Clock = std::chrono::steady_clock;

  void Run();
  // Sleeps until a pass is due and not paused; marks it under way. False
  // when stopped.
  bool WaitForPass();
  // Takes the news of the hot-plug source; drops a broken source.
  void TakeNews(short events);
  void EndPass(bool listed, bool missed);
  // Asks for a pass at `due`, or earlier if one is due sooner; lock held.
  void AskPassAt(Clock::time_point due);
  // Waits while paused; the lock is held.
  void WaitWhilePaused(std::unique_lock<std::mutex>& lock);
  // Wakes the worker's poll.
  void Kick();

  hid::DeviceDiscovery& discovery_;
  Reports reports_;
  const std::chrono::milliseconds period_;
  const int wakeFd_;
  std::unique_ptr<hid::HotplugSource> source_;  // worker thread only

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;  // a pass ended or waits for the interface thread
  bool stopping_ = false;
  bool paused_ = false;
  bool inPass_ = false;
  bool awaitingInterface_ = false;
  bool parked_ = false;
  bool idle_ = false;
  bool retryAsked_ = false;
  int retries_ = 0;
  std::optional<Clock::time_point> passDue_;
  Clock::time_point lastPassStart_{};
  std::string changeSource_;
  uint64_t passes_ = 0;
  std::thread thread_;
};

}  // namespace zintor::monitor

#pragma once
// The lighting sync worker: while a connected device takes part in
// synchronised lighting, it steps the common effect and gives its colour to
// every taking-part device's zones; otherwise it wakes once a second.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "shell/monitor/sync_effect.h"

namespace zintor::monitor {

// The device lists as the worker sees them. The shell implements it over its
// lists, safe to call while the interface thread appends to them.
class SyncTargets {
 public:
  virtual ~SyncTargets() = default;
  // Whether some connected device object takes part.
  virtual bool AnyParticipant() = 0;
  // Every zone of every taking-part device object gets `packedColour`.
  virtual void Apply(uint32_t packedColour) = 0;
};

class LightingSyncWorker {
 public:
  using Clock = std::function<uint64_t()>;  // milliseconds

  static constexpr std::chrono::milliseconds kPass{1};
  static constexpr std::chrono::milliseconds kIdle{1000};

  explicit LightingSyncWorker(SyncTargets& targets, Clock clock = nullptr);
  ~LightingSyncWorker();
  LightingSyncWorker(const LightingSyncWorker&) = delete;
  LightingSyncWorker& operator=(const LightingSyncWorker&) = delete;

  void Start();
  void Stop();  // wakes the worker, idle or not, and waits for it

  // From the interface thread ("apply to all devices").
  void SetSettings(const SyncSettings& settings);
  SyncSettings Settings() const;

  // True while the worker waits out kIdle, having found no participant:
  // state a test can wait on.
  bool Idle() const;

 private:
  void Run();
  bool Wait(std::chrono::milliseconds period, bool idle = false);  // false when stopped

  SyncTargets& targets_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool idle_ = false;
  SyncEffectState state_;
  std::thread thread_;
};

}  // namespace zintor::monitor

#pragma once
// The lighting sync worker: while a connected device takes part in
// synchronised lighting, it steps the common effect and gives its colour to
// every taking-part device's zones; otherwise it sleeps until the targets say
// that who takes part has changed (or it is stopped).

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
  // `changed` is to be called (from any thread, with no lock of the targets
  // held) whenever AnyParticipant may answer otherwise; nullptr: no more.
  virtual void SetParticipantsChanged(std::function<void()> changed) = 0;
};

class LightingSyncWorker {
 public:
  using Clock = std::function<uint64_t()>;  // milliseconds

  static constexpr std::chrono::milliseconds kPass{1};

  explicit LightingSyncWorker(SyncTargets& targets, Clock clock = nullptr);
  ~LightingSyncWorker();
  LightingSyncWorker(const LightingSyncWorker&) = delete;
  LightingSyncWorker& operator=(const LightingSyncWorker&) = delete;

  void Start();
  void Stop();  // wakes the worker, idle or not, and waits for it

  // From the interface thread ("apply to all devices").
  void SetSettings(const SyncSettings& settings);
  SyncSettings Settings() const;

  // Any thread: who takes part may have changed.
  void Wake();

  // True while the worker sleeps, having found no participant: state a test
  // can wait on.
  bool Idle() const;
  // Times the worker has looked for participants: a test can see that an
  // idle worker stays asleep.
  uint64_t Looks() const;

 private:
  void Run();
  bool Wait(std::chrono::milliseconds period);  // false when stopped
  bool WaitForParticipants();                   // false when stopped

  SyncTargets& targets_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool idle_ = false;
  bool woken_ = false;
  uint64_t looks_ = 0;
  SyncEffectState state_;
  std::thread thread_;
};

}  // namespace zintor::monitor

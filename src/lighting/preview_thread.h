#pragma once
// The lighting preview thread of a device: it runs a round of the preview
// whenever the round before said one is due, and sleeps while nothing
// animates until it is woken (something was handed in). A device that cannot
// be reached makes it wait 100 ms between rounds. Every wait can be woken, so
// Stop returns as soon as the current round has finished; nothing is ever
// ended by force.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace zintor::lighting {

// The millisecond counter the preview is stepped with.
uint64_t SteadyMilliseconds();

class LightingPreviewThread {
 public:
  // What a round tells the thread: whether the device could be reached, and
  // when (SteadyMilliseconds) the next round is due; none: not until woken.
  struct Outcome {
    bool reachable = true;
    std::optional<uint64_t> nextDueMs;
  };
  // One round. A round must not block, and must not call Stop.
  using RoundFn = std::function<Outcome()>;

  static constexpr std::chrono::milliseconds kIdleWait{100};

  LightingPreviewThread() = default;
  ~LightingPreviewThread();  // stops the thread
  LightingPreviewThread(const LightingPreviewThread&) = delete;
  LightingPreviewThread& operator=(const LightingPreviewThread&) = delete;

  // Starts the thread; false (and nothing changes) when it is running already.
  bool Start(RoundFn round);
  // Wakes the thread and waits for it to end. Nothing when it is not running.
  void Stop();
  bool Running() const;
  // Any thread: the next round runs now, whatever the last one said.
  void Wake();

  // Holds the rounds. Pause is a barrier: it returns once no round is under
  // way, and none starts until Resume. Not from a round.
  void Pause();
  void Resume();

  // Rounds run so far, and whether the thread is parked in a pause: state a
  // test can wait on.
  uint64_t Rounds() const;
  bool Parked() const;
  bool Paused() const;

 private:
  void Run(const RoundFn& round);

  mutable std::mutex control_;  // Start and Stop one at a time; guards thread_
  std::thread thread_;
  mutable std::mutex lock_;  // guards what follows
  std::condition_variable wake_;
  std::condition_variable roundEnded_;
  bool stopRequested_ = false;
  bool paused_ = false;
  bool inRound_ = false;
  bool parked_ = false;
  bool woken_ = false;
  uint64_t rounds_ = 0;
};

}  // namespace zintor::lighting

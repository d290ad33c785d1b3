#include "shell/monitor/lighting_sync_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace zintor::monitor {
namespace {

class CountingTargets final : public SyncTargets {
 public:
  std::atomic<bool> participant{false};
  std::atomic<int> applied{0};
  std::atomic<uint32_t> last{0};
  bool AnyParticipant() override { return participant; }
  void Apply(uint32_t colour) override {
    last = colour;
    ++applied;
  }
  void SetParticipantsChanged(std::function<void()> changed) override {
    std::lock_guard lock(mutex);
    changed_ = std::move(changed);
  }
  void TakePart(bool on) {
    participant = on;
    std::lock_guard lock(mutex);
    if (changed_) changed_();
  }
  bool Listened() {
    std::lock_guard lock(mutex);
    return static_cast<bool>(changed_);
  }

 private:
  std::mutex mutex;
  std::function<void()> changed_;
};

// Waits, with a bound, until `done`.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(LightingSyncWorker, GivesTheColourToParticipantsOnly) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.SetSettings({1, 4, 9, 0, 0, 1, 2, 3});  // steady, a step every pass
  worker.Start();
  // Idle means it asked for participants and found none.
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  EXPECT_EQ(targets.applied, 0);
  targets.TakePart(true);
  ASSERT_TRUE(WaitUntil([&] { return targets.applied > 0; }));
  EXPECT_EQ(targets.last, PackZoneColour(1, 2, 3, 255));
  worker.Stop();
  EXPECT_FALSE(targets.Listened());
}

TEST(LightingSyncWorker, SleepsUntilToldThatSomeoneTakesPart) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.SetSettings({1, 4, 9, 0, 0, 1, 2, 3});
  worker.Start();
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  const uint64_t looks = worker.Looks();
  // Taking part without saying so is not seen by a sleeping worker: it
  // does not poll.
  targets.participant = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(worker.Looks(), looks);
  EXPECT_EQ(targets.applied, 0);
  // A change that leaves nobody taking part: one look, and asleep again.
  targets.TakePart(false);
  ASSERT_TRUE(WaitUntil([&] { return worker.Looks() == looks + 1 && worker.Idle(); }));
  targets.TakePart(true);
  ASSERT_TRUE(WaitUntil([&] { return targets.applied > 0; }));
  worker.Stop();
}

TEST(LightingSyncWorker, StopWakesAnIdleWorker) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.Start();
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  const auto before = std::chrono::steady_clock::now();
  worker.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_EQ(targets.applied, 0);
}

}  // namespace
}  // namespace zintor::monitor

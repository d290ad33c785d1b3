#include "shell/monitor/lighting_sync_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
  targets.participant = true;
  ASSERT_TRUE(WaitUntil([&] { return targets.applied > 0; }));
  EXPECT_EQ(targets.last, PackZoneColour(1, 2, 3, 255));
  worker.Stop();
}

TEST(LightingSyncWorker, StopWakesAnIdleWorker) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.Start();
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  const auto before = std::chrono::steady_clock::now();
  worker.Stop();
  // Far less than the idle second it would otherwise wait out.
  EXPECT_LT(std::chrono::steady_clock::now() - before, LightingSyncWorker::kIdle / 2);
  EXPECT_EQ(targets.applied, 0);
}

}  // namespace
}  // namespace zintor::monitor

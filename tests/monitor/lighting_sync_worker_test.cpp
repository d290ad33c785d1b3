#include "shell/monitor/lighting_sync_worker.h"

#include <gtest/gtest.h>

#include <atomic>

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

TEST(LightingSyncWorker, GivesTheColourToParticipantsOnly) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.SetSettings({1, 4, 9, 0, 0, 1, 2, 3});  // steady, a step every pass
  worker.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(targets.applied, 0);
  targets.participant = true;
  while (targets.applied == 0) std::this_thread::yield();
  EXPECT_EQ(targets.last, PackZoneColour(1, 2, 3, 255));
  worker.Stop();
}

TEST(LightingSyncWorker, StopWakesAnIdleWorker) {
  CountingTargets targets;
  LightingSyncWorker worker(targets);
  worker.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));  // now in its one-second idle wait
  worker.Stop();  // must not wait out the second (a hang here fails the run)
  EXPECT_EQ(targets.applied, 0);
}

}  // namespace
}  // namespace zintor::monitor

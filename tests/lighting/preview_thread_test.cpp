// The preview thread: it runs rounds when they are due until it is stopped,
// sleeps while nothing is due until woken, stops at once from any of its
// waits, and steps an engine while other threads hand in lighting and read
// colours (run under ThreadSanitizer too).
#include "lighting/preview_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "lighting/preview_engine.h"
#include "preview_test_util.h"

namespace zintor::lighting {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The owner's limit for a stop; the thread must end well within it.
constexpr auto kStopLimit = 1000ms;

// Counts rounds and lets a test wait for a number of them. Each round says
// the next is due `pauseMs` later, or never.
class RoundCounter {
 public:
  explicit RoundCounter(bool reachable = true, std::optional<uint64_t> pauseMs = 1)
      : reachable_(reachable), pauseMs_(pauseMs) {}
  LightingPreviewThread::RoundFn Fn() {
    return [this] {
      std::lock_guard guard(lock_);
      ++rounds_;
      starts_.push_back(SteadyMilliseconds());
      changed_.notify_all();
      LightingPreviewThread::Outcome outcome{.reachable = reachable_, .nextDueMs = std::nullopt};
      if (pauseMs_) outcome.nextDueMs = SteadyMilliseconds() + *pauseMs_;
      return outcome;
    };
  }
  std::vector<uint64_t> Starts() {
    std::lock_guard guard(lock_);
    return starts_;
  }
  bool WaitFor(int rounds) {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, 10s, [&] { return rounds_ >= rounds; });
  }
  int Rounds() {
    std::lock_guard guard(lock_);
    return rounds_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int rounds_ = 0;
  std::vector<uint64_t> starts_;
  bool reachable_;
  std::optional<uint64_t> pauseMs_;
};

TEST(PreviewThreadTest, RunsRoundsUntilStopped) {
  RoundCounter counter;
  LightingPreviewThread thread;
  ASSERT_TRUE(thread.Start(counter.Fn()));
  EXPECT_TRUE(thread.Running());
  EXPECT_FALSE(thread.Start(counter.Fn()));  // one thread at a time
  ASSERT_TRUE(counter.WaitFor(5));
  const auto before = Clock::now();
  thread.Stop();
  EXPECT_LT(Clock::now() - before, kStopLimit);
  EXPECT_FALSE(thread.Running());
  const int rounds = counter.Rounds();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(counter.Rounds(), rounds);

  // It can be started again, and a stop of a stopped thread does nothing.
  ASSERT_TRUE(thread.Start(counter.Fn()));
  ASSERT_TRUE(counter.WaitFor(rounds + 1));
  thread.Stop();
  thread.Stop();
}

TEST(PreviewThreadTest, AStopWakesTheLongWaitOfAnUnreachableDevice) {
  RoundCounter counter(false);
  LightingPreviewThread thread;
  ASSERT_TRUE(thread.Start(counter.Fn()));
  ASSERT_TRUE(counter.WaitFor(1));  // now in its 100 ms wait
  const auto before = Clock::now();
  thread.Stop();
  EXPECT_LT(Clock::now() - before, kStopLimit);
  EXPECT_LE(counter.Rounds(), 2);
}

TEST(PreviewThreadTest, TheDestructorStopsTheThread) {
  RoundCounter counter;
  {
    LightingPreviewThread thread;
    ASSERT_TRUE(thread.Start(counter.Fn()));
    ASSERT_TRUE(counter.WaitFor(2));
  }
  const int rounds = counter.Rounds();
  std::this_thread::sleep_for(10ms);
  EXPECT_EQ(counter.Rounds(), rounds);
}

TEST(PreviewThreadTest, SleepsWhileNothingIsDueUntilWoken) {
  RoundCounter counter(true, std::nullopt);
  LightingPreviewThread thread;
  ASSERT_TRUE(thread.Start(counter.Fn()));
  ASSERT_TRUE(counter.WaitFor(1));
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(counter.Rounds(), 1);
  thread.Wake();
  ASSERT_TRUE(counter.WaitFor(2));
  // A pause parks the sleeping thread at once; a resume runs a round.
  thread.Pause();
  const auto limit = Clock::now() + kStopLimit;
  while (!thread.Parked() && Clock::now() < limit) std::this_thread::yield();
  EXPECT_TRUE(thread.Parked());
  thread.Resume();
  ASSERT_TRUE(counter.WaitFor(3));
  const auto before = Clock::now();
  thread.Stop();
  EXPECT_LT(Clock::now() - before, kStopLimit);
}

TEST(PreviewThreadTest, TheNextRoundWaitsUntilItIsDue) {
  RoundCounter counter(true, 40);
  LightingPreviewThread thread;
  ASSERT_TRUE(thread.Start(counter.Fn()));
  ASSERT_TRUE(counter.WaitFor(3));
  thread.Stop();
  const std::vector<uint64_t> starts = counter.Starts();
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 40u);
}

// The shape of a device's use: the thread steps the engine while the
// interface thread applies lighting and paints, and a notification thread
// triggers the reactive effect.
TEST(PreviewThreadTest, StepsAnEngineWhileOtherThreadsUseIt) {
  LightingPreview preview(kMouseZoneCount);
  std::atomic<bool> connected{true};
  LightingPreviewThread thread;
  preview.SetHooks([&] { thread.Wake(); }, nullptr);
  ASSERT_TRUE(thread.Start([&]() -> LightingPreviewThread::Outcome {
    if (!connected.load()) return {.reachable = false, .nextDueMs = std::nullopt};
    const uint64_t now = SteadyMilliseconds();
    preview.Round(now);
    return {.reachable = true, .nextDueMs = preview.NextRoundDue(now)};
  }));
  std::atomic<bool> done{false};
  std::thread notifications([&] {
    while (!done.load()) {
      preview.TriggerReactive();
      std::this_thread::sleep_for(1ms);
    }
  });
  std::vector<profiles::LIGHT_INFO> records(kMouseZoneCount);
  records[2].present = 1;
  records[2].mode = 2;
  for (int i = 0; i < 200; ++i) {
    const uint8_t mode = uint8_t(i % 12);
    preview.Apply(test::Info({.mode = mode, .speed = 4, .multiColour = 1}), records,
                  {test::Entry(2, {0, 0, 255}, 5)});
    for (size_t z = 0; z < kMouseZoneCount; ++z) (void)PaintedArgb(preview.GetZoneColour(z));
    (void)preview.ZoneFrame();
    (void)preview.ZoneRecords();
    if (i == 100) connected = false;
    if (i == 150) connected = true;
    std::this_thread::sleep_for(100us);
  }
  done = true;
  notifications.join();
  const auto before = Clock::now();
  thread.Stop();
  EXPECT_LT(Clock::now() - before, kStopLimit);
}

}  // namespace
}  // namespace zintor::lighting

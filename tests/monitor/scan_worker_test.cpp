#include "shell/monitor/scan_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace zintor::monitor {
namespace {

using namespace std::chrono_literals;

// The simulator, whose listing can be made to fail for a while.
class FlakyBackend final : public hid::HidBackend {
 public:
  explicit FlakyBackend(std::shared_ptr<sim::SimBackend> sim) : sim_(std::move(sim)) {}
  std::atomic<int> failuresLeft{0};

  std::optional<std::vector<std::string>> EnumeratePaths() override {
    if (failuresLeft > 0) {
      --failuresLeft;
      return std::nullopt;
    }
    return sim_->EnumeratePaths();
  }
  std::unique_ptr<hid::HidDevice> Open(const std::string& path, const hid::HidOpenMode& mode) override {
    return sim_->Open(path, mode);
  }
  bool Exists(const std::string& path) override { return sim_->Exists(path); }
  bool Handles(const std::string& path) const override { return sim_->Handles(path); }

 private:
  std::shared_ptr<sim::SimBackend> sim_;
};

// Collects the reports and lets the test wait for them.
class Events {
 public:
  void Add(std::string event) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(event));
    }
    changed_.notify_all();
  }
  // Waits until exactly these reports were made, in any order: an unplug
  // can fall between the checks of a device's two slots. Bounded, so a lost
  // report fails the test instead of hanging it.
  bool WaitFor(std::vector<std::string> expected) {
    std::sort(expected.begin(), expected.end());
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] {
      auto events = events_;
      std::sort(events.begin(), events.end());
      return events == expected;
    });
  }
  std::vector<std::string> Snapshot() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

class ScanWorkerTest : public ::testing::Test {
 protected:
  ScanWorker::Reports Reports() {
    return {[this](int slot) { events_.Add("bound " + std::to_string(slot)); },
            [this](int slot) { events_.Add("lost " + std::to_string(slot)); },
            [this] { events_.Add("first pass"); }};
  }

  std::shared_ptr<sim::SimBackend> sim_ = std::make_shared<sim::SimBackend>();
  FlakyBackend backend_{sim_};
  hid::DeviceDiscovery discovery_{backend_};
  Events events_;
};

TEST_F(ScanWorkerTest, FollowsADeviceThatComesAndGoes) {
  auto mouse = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
  sim_->Add(mouse);
  ScanWorker worker(discovery_, Reports(), 2ms);
  worker.Start();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass"}));
  mouse->Unplug();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5"}));
  mouse->Plug();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5", "bound 5", "bound 4"}));
  worker.Stop();
  EXPECT_FALSE(worker.IsRunning());
}

TEST_F(ScanWorkerTest, AFailedListingIsTriedAgain) {
  backend_.failuresLeft = 3;
  sim_->Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Receiver, 0x0103));
  ScanWorker worker(discovery_, Reports(), 2ms);
  worker.Start();
  EXPECT_TRUE(events_.WaitFor({"bound 7", "bound 6", "first pass"}));
}

// Waits, with a bound, until `done`.
template <typename Done>
bool WaitUntil(Done done) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST_F(ScanWorkerTest, ChangesWhileAsleepAreReportedOnResume) {
  auto mouse = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
  sim_->Add(mouse);
  ScanWorker worker(discovery_, Reports(), 1ms);
  worker.Start();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass"}));
  // Pause returns with no pass under way: the unplug after it is seen by no
  // pass before Resume, whatever the passes in flight were doing.
  worker.Pause();
  const uint64_t passes = worker.Passes();
  mouse->Unplug();
  ASSERT_TRUE(WaitUntil([&] { return worker.Parked(); }));
  EXPECT_EQ(worker.Passes(), passes);
  EXPECT_EQ(events_.Snapshot().size(), 3u);
  worker.Resume();
  EXPECT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5"}));
}

// A pass that waits for the interface thread lets a pause return; once its
// report is handled, it goes on only after Resume.
TEST_F(ScanWorkerTest, APassWaitingForTheInterfaceThreadHoldsUntilResume) {
  sim_->Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103));
  std::mutex mutex;
  std::condition_variable changed;
  bool reportWaiting = false, reportHandled = false;
  ScanWorker* self = nullptr;
  ScanWorker worker(discovery_,
                    {[&](int slot) {
                       self->AwaitInterface(true);
                       std::unique_lock lock(mutex);
                       reportWaiting = true;
                       changed.notify_all();
                       changed.wait(lock, [&] { return reportHandled; });
                       lock.unlock();
                       self->AwaitInterface(false);
                       events_.Add("bound " + std::to_string(slot));
                     },
                     [&](int slot) { events_.Add("lost " + std::to_string(slot)); }, nullptr},
                    1ms);
  self = &worker;
  worker.Start();
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return reportWaiting; }));
  }
  worker.Pause();  // hangs here if it waited for the report
  {
    std::lock_guard lock(mutex);
    reportHandled = true;
  }
  changed.notify_all();
  ASSERT_TRUE(WaitUntil([&] { return worker.Parked(); }));
  EXPECT_TRUE(events_.Snapshot().empty()) << "the pass went on while paused";
  worker.Resume();
  EXPECT_TRUE(events_.WaitFor({"bound 5", "bound 4"}));
}

TEST_F(ScanWorkerTest, StopWakesAWorkerInALongPeriodOrAsleep) {
  ScanWorker worker(discovery_, Reports(), 1h);
  worker.Start();
  ASSERT_TRUE(events_.WaitFor({"first pass"}));
  worker.Stop();  // hangs here if the wait cannot be woken
  ScanWorker paused(discovery_, Reports(), 1ms);
  paused.Pause();
  paused.Start();
  paused.Stop();
  EXPECT_TRUE(paused.StopRequested());
}

}  // namespace
}  // namespace zintor::monitor

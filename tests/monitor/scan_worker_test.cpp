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

// The simulator, whose listing and opening can be made to fail for a while,
// with or without its hot-plug news.
class FlakyBackend final : public hid::HidBackend {
 public:
  explicit FlakyBackend(std::shared_ptr<sim::SimBackend> sim) : sim_(std::move(sim)) {}
  std::atomic<int> failuresLeft{0};
  std::atomic<int> openFailuresLeft{0};
  bool announces = true;

  std::optional<std::vector<std::string>> EnumeratePaths() override {
    if (failuresLeft > 0) {
      --failuresLeft;
      return std::nullopt;
    }
    return sim_->EnumeratePaths();
  }
  std::unique_ptr<hid::HotplugSource> WatchChanges() override { return announces ? sim_->WatchChanges() : nullptr; }
  std::unique_ptr<hid::HidDevice> Open(const std::string& path, const hid::HidOpenMode& mode) override {
    if (openFailuresLeft > 0) {
      --openFailuresLeft;
      return nullptr;
    }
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

// Both ways of learning of changes: the backend's news, and looking once a
// period where the backend has none.
TEST_F(ScanWorkerTest, FollowsADeviceThatComesAndGoes) {
  for (const bool announces : {true, false}) {
    SCOPED_TRACE(announces ? "hot-plug news" : "looking once a period");
    auto backend = std::make_shared<sim::SimBackend>();
    FlakyBackend flaky(backend);
    flaky.announces = announces;
    hid::DeviceDiscovery discovery(flaky);
    Events events;
    auto mouse = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
    backend->Add(mouse);
    ScanWorker worker(discovery,
                      {[&](int slot) { events.Add("bound " + std::to_string(slot)); },
                       [&](int slot) { events.Add("lost " + std::to_string(slot)); }, [&] { events.Add("first pass"); }},
                      2ms);
    worker.Start();
    ASSERT_TRUE(events.WaitFor({"bound 5", "bound 4", "first pass"}));
    mouse->Unplug();
    ASSERT_TRUE(events.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5"}));
    mouse->Plug();
    ASSERT_TRUE(events.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5", "bound 5", "bound 4"}));
    EXPECT_EQ(worker.ChangeSource(), announces ? "simulator" : "");
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
  }
}

// Idle is the worker asleep in poll with no pass due and no time limit: the
// pass counts below are exact, whatever the time between the steps.
TEST_F(ScanWorkerTest, RunsOnePassAtStartAndOnePerChangeAndNoneWhileNothingChanges) {
  auto mouse = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
  sim_->Add(mouse);
  ScanWorker worker(discovery_, Reports(), 1ms);
  worker.Start();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass"}));
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  EXPECT_EQ(worker.Passes(), 1u);

  mouse->Unplug();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5"}));
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  EXPECT_EQ(worker.Passes(), 2u);

  mouse->Plug();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "first pass", "lost 4", "lost 5", "bound 5", "bound 4"}));
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  EXPECT_EQ(worker.Passes(), 3u);
}

// Changes announced while a pass is under way (held here in its first
// report) are taken together by exactly one more pass.
TEST_F(ScanWorkerTest, ChangesDuringAPassAreTakenInOneMorePass) {
  auto receiver = std::make_shared<sim::SimMouse>("receiver", sim::MouseModel::Receiver, 0x0103);
  sim_->Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103));
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false, released = false;
  ScanWorker worker(discovery_,
                    {[&](int slot) {
                       std::unique_lock lock(mutex);
                       if (!released) {
                         holding = true;
                         changed.notify_all();
                         changed.wait(lock, [&] { return released; });
                       }
                       lock.unlock();
                       events_.Add("bound " + std::to_string(slot));
                     },
                     [&](int slot) { events_.Add("lost " + std::to_string(slot)); }, nullptr},
                    1ms);
  worker.Start();
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return holding; }));
  }
  sim_->Add(receiver);
  receiver->Unplug();
  receiver->Plug();
  // A second cable mouse finds the cable's slots taken.
  sim_->Add(std::make_shared<sim::SimMouse>("mouse-2", sim::MouseModel::Cable, 0x0103));
  {
    std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  ASSERT_TRUE(events_.WaitFor({"bound 5", "bound 4", "bound 7", "bound 6"}));
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  EXPECT_EQ(worker.Passes(), 2u);
}

// A node that cannot be opened yet (its permissions still being set) is
// looked at again a few times, and then left until the next change: it never
// keeps the worker awake.
TEST_F(ScanWorkerTest, AnInterfaceThatCannotBeOpenedIsTriedAgainForAWhile) {
  backend_.openFailuresLeft = 3;
  sim_->Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Receiver, 0x0103));
  ScanWorker worker(discovery_, Reports(), 1ms);
  worker.Start();
  EXPECT_TRUE(events_.WaitFor({"bound 7", "bound 6", "first pass"}));
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  worker.Stop();

  hid::DeviceDiscovery discovery(backend_);
  backend_.openFailuresLeft = 1000000;
  ScanWorker stubborn(discovery, Reports(), 1ms);
  stubborn.Start();
  ASSERT_TRUE(WaitUntil([&] { return stubborn.Idle(); }));
  EXPECT_EQ(stubborn.Passes(), 1u + ScanWorker::kRetries);
  backend_.openFailuresLeft = 0;
  sim_->Find("mouse")->Unplug();
  sim_->Find("mouse")->Plug();
  EXPECT_TRUE(events_.WaitFor({"bound 7", "bound 6", "first pass", "first pass", "bound 7", "bound 6"}));
}

TEST_F(ScanWorkerTest, AFailedListingIsTriedAgain) {
  backend_.failuresLeft = 3;
  sim_->Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Receiver, 0x0103));
  ScanWorker worker(discovery_, Reports(), 2ms);
  worker.Start();
  EXPECT_TRUE(events_.WaitFor({"bound 7", "bound 6", "first pass"}));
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
  ASSERT_TRUE(WaitUntil([&] { return worker.Idle(); }));
  worker.Stop();  // hangs here if the wait cannot be woken
  ScanWorker paused(discovery_, Reports(), 1ms);
  paused.Pause();
  paused.Start();
  paused.Stop();
  EXPECT_TRUE(paused.StopRequested());
}

}  // namespace
}  // namespace zintor::monitor

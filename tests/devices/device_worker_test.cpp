// The device worker: pieces of work run prepare (owner), job (worker), done
// (owner) strictly one after the other, so that the owner and the worker
// share the device's logic without a lock (run under ThreadSanitizer too,
// which checks exactly that hand-over).
#include "devices/device_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zintor::devices {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 10s;

// A gate a job waits at until the test opens it.
class Gate {
 public:
  void Open() {
    {
      std::lock_guard guard(lock_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
};

TEST(DeviceWorkerTest, PiecesRunPrepareJobDoneOneAfterTheOtherInOrder) {
  std::atomic<int> signals{0};
  DeviceWorker worker([&] { ++signals; });
  // Unlocked on purpose: the hand-over is what keeps the two threads apart.
  std::vector<std::string> log;
  std::vector<bool> jobsOnWorker;
  const std::thread::id owner = std::this_thread::get_id();
  bool stepsOnOwner = true;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    worker.Post(
        [&, n] {
          log.push_back("job" + n);
          jobsOnWorker.push_back(worker.OnWorker());
        },
        [&, n] {
          log.push_back("done" + n);
          stepsOnOwner = stepsOnOwner && std::this_thread::get_id() == owner;
        },
        [&, n] {
          log.push_back("prepare" + n);
          stepsOnOwner = stepsOnOwner && std::this_thread::get_id() == owner;
        });
  }
  EXPECT_TRUE(worker.Busy());
  ASSERT_TRUE(worker.RunUntilIdle(kLimit));
  EXPECT_FALSE(worker.Busy());
  EXPECT_EQ(log, (std::vector<std::string>{"prepare0", "job0", "done0", "prepare1", "job1", "done1", "prepare2",
                                           "job2", "done2"}));
  EXPECT_EQ(jobsOnWorker, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(stepsOnOwner);
  EXPECT_EQ(signals.load(), 3);
}

TEST(DeviceWorkerTest, APiecePostedFromADoneRunsAfterThoseAlreadyWaiting) {
  DeviceWorker worker(nullptr);
  std::vector<std::string> log;
  worker.Post([&] { log.push_back("a"); }, [&] {
    worker.Post([&] { log.push_back("c"); });
  });
  worker.Post([&] { log.push_back("b"); });
  ASSERT_TRUE(worker.RunUntilIdle(kLimit));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DeviceWorkerTest, ResultsAndDeliveredCallsReachTheOwnerBeforeTheDone) {
  DeviceWorker worker(nullptr);
  const std::thread::id owner = std::this_thread::get_id();
  std::vector<std::string> log;
  bool deliveredOnOwner = false;
  worker.Run<int>(
      [&] {
        worker.Deliver([&] {
          deliveredOnOwner = std::this_thread::get_id() == owner;
          log.push_back("delivered");
        });
        return 42;
      },
      [&](const int& result) { log.push_back("done " + std::to_string(result)); });
  ASSERT_TRUE(worker.RunUntilIdle(kLimit));
  EXPECT_EQ(log, (std::vector<std::string>{"delivered", "done 42"}));
  EXPECT_TRUE(deliveredOnOwner);
  // Off the worker a delivered call runs at once.
  bool ran = false;
  worker.Deliver([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(DeviceWorkerTest, TheOwnerNeverWaitsForAJob) {
  Gate gate;
  std::atomic<int> signals{0};
  DeviceWorker worker([&] { ++signals; });
  std::vector<int> changes;  // what the owner asked for, in order
  worker.Post([&] { gate.Wait(); });
  // The job hangs; the owner goes on posting and pumping without waiting.
  for (int i = 0; i < 5; ++i) {
    worker.Post([&changes, i] { changes.push_back(i); });
    EXPECT_EQ(worker.Pump(), 0u);
  }
  EXPECT_TRUE(worker.Busy());
  gate.Open();
  ASSERT_TRUE(worker.RunUntilIdle(kLimit));
  EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(signals.load(), 6);
}

TEST(DeviceWorkerTest, StopEndsAfterTheRunningJobAndDropsTheRest) {
  Gate gate;
  DeviceWorker worker(nullptr);
  std::atomic<bool> started{false};
  std::atomic<bool> firstEnded{false};
  bool doneRan = false;
  bool laterRan = false;
  worker.Post(
      [&] {
        started = true;
        gate.Wait();
        firstEnded = true;
      },
      [&] { doneRan = true; });
  worker.Post([&] { laterRan = true; });
  const auto limit = std::chrono::steady_clock::now() + kLimit;
  while (!started && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  ASSERT_TRUE(started);
  std::thread opener([&] {
    std::this_thread::sleep_for(20ms);
    gate.Open();
  });
  worker.Stop();
  opener.join();
  EXPECT_TRUE(firstEnded);
  EXPECT_EQ(worker.Pump(), 0u);
  EXPECT_FALSE(doneRan);
  EXPECT_FALSE(laterRan);
  EXPECT_FALSE(worker.Busy());
  worker.Post([&] { laterRan = true; });  // after a stop: ignored
  EXPECT_FALSE(worker.Busy());
}

TEST(DeviceWorkerTest, TheOwnerHoldsTheLogicWhileADoneRunsThoughMoreWorkIsQueued) {
  DeviceWorker worker(nullptr);
  Gate gate;
  bool heldInJob = false, heldInDone = true, heldInNextPrepare = true;
  worker.Post(
      [&] {
        heldInJob = worker.HoldsLogic();
        gate.Wait();
      },
      [&] { heldInDone = worker.HoldsLogic(); });
  worker.Post([] {}, nullptr, [&] { heldInNextPrepare = worker.HoldsLogic(); });
  EXPECT_TRUE(worker.HoldsLogic());
  gate.Open();
  ASSERT_TRUE(worker.RunUntilIdle(kLimit));
  EXPECT_TRUE(heldInJob);
  // A done that waited for the queue to empty first would wait for ever
  // when it asks for more of the same work.
  EXPECT_FALSE(heldInDone);
  EXPECT_FALSE(heldInNextPrepare);
  EXPECT_FALSE(worker.HoldsLogic());
}

TEST(DeviceWorkerTest, APauseInAJobEndsWhenTheWorkerIsStopped) {
  DeviceWorker worker(nullptr);
  std::atomic<bool> sleeping{false};
  std::atomic<int> pausesKept{0};
  std::atomic<bool> cutShort{false};
  worker.Post([&] {
    if (worker.Sleep(1ms)) ++pausesKept;  // a short pause runs out and says so
    sleeping = true;
    cutShort = !worker.Sleep(60s);
  });
  while (!sleeping) std::this_thread::yield();
  const auto before = std::chrono::steady_clock::now();
  worker.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "the minute's pause held Stop";
  EXPECT_EQ(pausesKept, 1);
  EXPECT_TRUE(cutShort);
}

}  // namespace
}  // namespace zintor::devices

// The device monitor hands a bound slot to the interface thread; a handler
// with long work (a device's first page) does it one part a turn.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "shell/app/device_monitor.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace zintor {
namespace {

using Binding = app::DeviceMonitor::Binding;

class NoSyncTargets : public monitor::SyncTargets {
 public:
  bool AnyParticipant() override { return false; }
  void Apply(uint32_t) override {}
  void SetParticipantsChanged(std::function<void()>) override {}
};

struct BoundCall {
  int slot;
  long long turn;         // the event loop's turn it came in
  bool timerFiredBefore;  // the timer started by the slot's first call
};

TEST(DeviceMonitorTest, AnUnfinishedBindingGoesOnInLaterTurnsWithOtherEventsBetween) {
  sim::SimBackend backend;
  backend.Add(std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable));
  NoSyncTargets targets;
  long long turn = 0;  // passes of the event loop below

  std::vector<BoundCall> calls;
  bool timerFired = false;
  int firstSlot = -1;
  int partsLeft = 2;
  app::DeviceMonitor::Handlers handlers;
  handlers.bound = [&](int slot, const app::DeviceMonitor::Slots&) {
    calls.push_back({slot, turn, timerFired});
    if (firstSlot < 0) {
      firstSlot = slot;
      QTimer::singleShot(0, [&] { timerFired = true; });
    }
    if (slot == firstSlot && partsLeft > 0) {
      --partsLeft;
      return Binding::Unfinished;
    }
    return Binding::Attached;
  };
  handlers.lost = [](int, const app::DeviceMonitor::Slots&) {};
  app::DeviceMonitor monitor(backend, std::move(handlers), targets, std::chrono::milliseconds(10));
  monitor.Start();
  // The mouse has two interfaces the program binds.
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < 30000 && (calls.size() < 4 || elapsed.elapsed() < 300)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ++turn;
  }
  monitor.Stop();

  // The first slot's three calls come first and together, each in a turn of
  // its own, and the timer started in the first ran before the second.
  ASSERT_EQ(calls.size(), 4u) << "an attached slot is not handed over again";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(calls[size_t(i)].slot, firstSlot) << "call " << i;
  EXPECT_LT(calls[0].turn, calls[1].turn);
  EXPECT_LT(calls[1].turn, calls[2].turn);
  EXPECT_FALSE(calls[0].timerFiredBefore);
  EXPECT_TRUE(calls[1].timerFiredBefore);
  EXPECT_NE(calls[3].slot, firstSlot);
}

}  // namespace
}  // namespace zintor

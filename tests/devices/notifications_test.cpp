// The notification channels: their threads, the codes they hand over, and
// what the dispatch does with each.

#include <gtest/gtest.h>

#include "mouse_fixture.h"
#include "notification_signals.h"

namespace zintor::testing {
namespace {

class Notifications : public MouseFixture, public ::testing::WithParamInterface<sim::MouseModel> {
 protected:
  Notifications() : MouseFixture(GetParam()) { logic.SetNotificationSignal(signals.Function()); }
  Signals signals;
};

TEST_P(Notifications, RereadCodesGoThroughTheDeferredTask) {
  Connect();
  ASSERT_TRUE(logic.OpenNotification(NotificationPath(), NotifyKind()));
  // The mouse changed a stage by itself and asks to be read again.
  std::vector<uint8_t> record = MouseRecord(0);
  record[14 + 9 * 3 + 6] = 0x42;
  mouse->WriteSettingsMemory(0, record);
  for (const uint16_t code : {0x0401, 0x0402}) {
    mouse->Notify(code);
    ASSERT_TRUE(signals.WaitFor(code - 0x0400));
  }
  // Nothing happens until the driving thread pumps.
  EXPECT_TRUE(listener.deferred.empty());
  EXPECT_EQ(logic.PumpNotifications(), 2u);
  EXPECT_EQ(listener.deferred, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(50),
                                                                        std::chrono::milliseconds(50)}));
  EXPECT_TRUE(Heads().empty());
  ASSERT_TRUE(logic.DeferredTask1().Ok());
  EXPECT_EQ(logic.Stages()[3].red, 0x42);
  EXPECT_EQ(Heads().back().command, 0x05);
}

TEST_P(Notifications, ProfileAndStageCodes) {
  Connect();
  ASSERT_TRUE(logic.OpenNotification(NotificationPath(), NotifyKind()));
  mouse->SwitchProfile(3);
  ASSERT_TRUE(signals.WaitFor(1));
  logic.PumpNotifications();
  EXPECT_EQ(logic.ActiveProfile(), 3);
  EXPECT_EQ(listener.showSettings, 1);
  mouse->SwitchStage(5);
  ASSERT_TRUE(signals.WaitFor(2));
  logic.PumpNotifications();
  EXPECT_EQ(logic.ActiveProfile(), 3);
  EXPECT_EQ(logic.ActiveStage(), 5);
  EXPECT_EQ(listener.showSettings, 2);
  logic.CloseNotification(NotifyKind());
  EXPECT_FALSE(logic.NotificationThreadRunning(NotifyKind()));
  EXPECT_FALSE(logic.NotificationOpen(NotifyKind()));
}

TEST_P(Notifications, ReopeningAfterAFailedOpenLeavesOneThread) {
  Connect();
  EXPECT_FALSE(logic.OpenNotification("sim:nothing#vid_1209&pid_0001&mi_09&col01", NotifyKind()));
  EXPECT_FALSE(logic.NotificationThreadRunning(NotifyKind()));
  ASSERT_TRUE(logic.ReopenNotification(NotificationPath(), NotifyKind()));
  ASSERT_TRUE(logic.OpenNotification(NotificationPath(), NotifyKind()));
  EXPECT_TRUE(logic.NotificationThreadRunning(NotifyKind()));
  // One reader: a code arrives once.
  mouse->SwitchProfile(1);
  ASSERT_TRUE(signals.WaitFor(1));
  mouse->SwitchProfile(2);
  ASSERT_TRUE(signals.WaitFor(2));
  EXPECT_EQ(logic.PumpNotifications(), 2u);
  EXPECT_EQ(logic.ActiveProfile(), 2);
}

TEST_P(Notifications, ClosingWakesTheReadOfAnUnpluggedMouse) {
  Connect();
  ASSERT_TRUE(logic.OpenNotification(NotificationPath(), NotifyKind()));
  mouse->Unplug();
  logic.CloseNotification(NotifyKind());
  EXPECT_FALSE(logic.NotificationThreadRunning(NotifyKind()));
  // And a quiet channel: the thread waits in its read until it is closed.
  mouse->Plug();
  ASSERT_TRUE(logic.OpenNotification(NotificationPath(), NotifyKind()));
  logic.CloseNotification(NotifyKind());
  EXPECT_FALSE(logic.NotificationThreadRunning(NotifyKind()));
}

INSTANTIATE_TEST_SUITE_P(BothWays, Notifications,
                         ::testing::Values(sim::MouseModel::Cable, sim::MouseModel::Receiver),
                         [](const auto& info) { return info.param == sim::MouseModel::Cable ? "Cable" : "Receiver"; });

TEST_F(MouseFixture, DispatchByChannel) {
  struct Case {
    uint16_t code;
    int kind;
    bool deferred;
    bool zone;
    bool show;
  };
  const Case cases[] = {
      {0x0401, devices::kNotifyCable, true, false, false},
      {0x0402, devices::kNotifyReceiver, true, false, false},
      {0x0403, devices::kNotifyCable, false, true, false},
      {0x0403, devices::kNotifyReceiver, false, false, false},
      {0x0404, devices::kNotifyCable, false, false, false},
      {0x1002, devices::kNotifyReceiver, false, false, true},
      {0x11F2, devices::kNotifyCable, false, false, true},  // stage 15: no such stage, the profile still counts
      {0x1200, devices::kNotifyCable, false, false, false},
  };
  Connect();
  for (const Case& c : cases) {
    listener = RecordingListener{};
    logic.OnNotification(c.code, c.kind);
    EXPECT_EQ(!listener.deferred.empty(), c.deferred) << std::hex << c.code;
    EXPECT_EQ(listener.zoneRestarts == 1, c.zone) << std::hex << c.code;
    EXPECT_EQ(listener.showSettings == 1, c.show) << std::hex << c.code;
  }
  EXPECT_EQ(logic.ActiveProfile(), 2);
  EXPECT_EQ(logic.ActiveStage(), 1);  // as read: 15 was not taken
  // Without a command channel the profile codes change nothing.
  logic.DetachCommand();
  listener = RecordingListener{};
  logic.OnNotification(0x1005, devices::kNotifyCable);
  EXPECT_EQ(logic.ActiveProfile(), 2);
  EXPECT_EQ(listener.showSettings, 0);
}

}  // namespace
}  // namespace zintor::testing

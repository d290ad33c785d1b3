// Notification codes: decoding, and the codes as the simulated mouse sends
// them on its consumer collection.

#include <gtest/gtest.h>

#include "mouse_rig.h"
#include "protocol/notification.h"

namespace zintor::testing {
namespace {

using protocol::NotificationEvent;
using protocol::NotificationKind;

TEST(Notification, Decoding) {
  const std::vector<NotificationEvent> cases = {
      {NotificationKind::Reread, 0x0401},
      {NotificationKind::Reread, 0x0402},
      {NotificationKind::RestartZoneAnimation, 0x0403},
      {NotificationKind::KeyboardCounted, 0x0404},
      {NotificationKind::Profile, 0x1000, 0},
      {NotificationKind::Profile, 0x10F3, 3},  // only bits 0 to 3 name the profile
      {NotificationKind::ProfileAndStage, 0x1152, 2, 5},
      {NotificationKind::ProfileAndStage, 0x11FF, 15, 15},
      {NotificationKind::KeyEvent, 0x0507, -1, -1, 7, 1},
      {NotificationKind::KeyEvent, 0x06FF, -1, -1, 255, 2},
      {NotificationKind::Unknown, 0x0400},
      {NotificationKind::Unknown, 0x0405},
      {NotificationKind::Unknown, 0x1200},
      {NotificationKind::Unknown, 0x0000},
  };
  for (const NotificationEvent& expected : cases) {
    EXPECT_EQ(protocol::DecodeNotification(expected.code), expected) << std::hex << expected.code;
  }
}

TEST(Notification, CodeOfAReport) {
  const std::vector<uint8_t> report = {0x03, 0x21, 0x11};
  EXPECT_EQ(protocol::NotificationCode(report), 0x1121);
  EXPECT_EQ(protocol::NotificationCode(std::span(report).first(2)), std::nullopt);
}

TEST(Notification, MouseButtonsAreReportedOnTheConsumerCollection) {
  for (const auto model : {sim::MouseModel::Cable, sim::MouseModel::SecondReceiver}) {
    MouseRig rig(model);
    hid::CHidChannel notifications(*rig.backend);
    ASSERT_TRUE(notifications.Open(rig.NotificationPath(), hid::kOpenReadOnly));
    auto next = [&]() -> NotificationEvent {
      std::array<uint8_t, 3> report{};
      size_t n = 0;
      if (!notifications.ReadReport(report, &n, 1000)) return {};
      return protocol::DecodeNotification(protocol::NotificationCode(std::span(report).first(n)).value_or(0));
    };
    rig.mouse->SwitchProfile(2);
    EXPECT_EQ(next(), (NotificationEvent{NotificationKind::Profile, 0x1002, 2}));
    rig.mouse->SwitchStage(4);
    EXPECT_EQ(next(), (NotificationEvent{NotificationKind::ProfileAndStage, 0x1142, 2, 4}));
    rig.mouse->Notify(0x0402);
    EXPECT_EQ(next().kind, NotificationKind::Reread);
    // The switches are in the mouse's memory for the settings read that follows.
    const auto memory = rig.mouse->MemorySnapshot().settings;
    EXPECT_EQ(memory[0], 2);
    EXPECT_EQ(memory[2 * 96 + 12], 4);
  }
}

}  // namespace
}  // namespace zintor::testing

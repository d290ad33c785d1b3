// The headset's HID side against its simulator: a refresh's lighting
// reports reach its lighting record byte for byte, an unchanged refresh
// sends nothing, a failed one is sent again whole, and its notification
// codes ask the page to show its settings again.

#include <gtest/gtest.h>

#include "devices/headset_hid_logic.h"
#include "notification_signals.h"
#include "sim/sim_backend.h"
#include "sim/sim_headset.h"

namespace zintor::testing {
namespace {

uint32_t Packed(uint8_t red, uint8_t green, uint8_t blue, uint8_t intensity) {
  return red | green << 8 | blue << 16 | static_cast<uint32_t>(intensity) << 24;
}

struct RereadListener : devices::HeadsetHidListener {
  void OnRereadRequested() override { ++rereads; }
  int rereads = 0;
};

class HeadsetHid : public ::testing::Test {
 protected:
  HeadsetHid() : headset(std::make_shared<sim::SimHeadset>("headset")), logic(backend) {
    backend.Add(headset);
    logic.SetListener(&listener);
  }
  void Connect() { ASSERT_TRUE(logic.AttachCommand(headset->CommandPath(), false)); }

  sim::SimBackend backend;
  std::shared_ptr<sim::SimHeadset> headset;
  RereadListener listener;
  devices::HeadsetHidLogic logic;
};

TEST_F(HeadsetHid, ZonesReachTheLightingRecord) {
  Connect();
  std::vector<uint32_t> zones(13, Packed(0, 0, 0, 255));
  zones[2] = Packed(128, 0, 255, 255);  // red 127, blue 247 (capped)
  zones[9] = Packed(0, 40, 0, 128);     // green 20, second register
  ASSERT_TRUE(logic.SendZones(zones).Ok());
  for (uint8_t side : headset::kZoneSideCodes) {
    EXPECT_EQ(headset->Register(side, 0xAA), (sim::HeadsetRegister{0, 0, 127, 0, 0, 0, 0}));
    EXPECT_EQ(headset->Register(side, 0xAC), (sim::HeadsetRegister{0, 0, 247, 0, 0, 0, 0}));
    EXPECT_EQ(headset->Register(side, 0xAE), (sim::HeadsetRegister{0, 0, 20, 0, 0, 0, 0}));
  }
  EXPECT_EQ(headset->LightingReports().size(), headset::kZoneReportCount);
  EXPECT_EQ(headset->ReceivedCommands().size(), headset::kZoneReportCount) << "no command exchange for lighting";
}

TEST_F(HeadsetHid, AnUnchangedRefreshSendsNothing) {
  Connect();
  const std::vector<uint32_t> zones(13, Packed(10, 20, 30, 255));
  ASSERT_TRUE(logic.SendZones(zones).Ok());
  ASSERT_TRUE(logic.SendZones(zones).Ok());
  EXPECT_EQ(headset->LightingReports().size(), headset::kZoneReportCount);
  EXPECT_EQ(logic.RefreshesSent(), 1u);
}

TEST_F(HeadsetHid, AFailedRefreshIsSentWholeNextTime) {
  Connect();
  const std::vector<uint32_t> zones(13, Packed(10, 20, 30, 255));
  headset->QueueFault(sim::SimFault::None);
  headset->QueueFault(sim::SimFault::None);
  headset->QueueFault(sim::SimFault::WriteFailure);
  const devices::DeviceResult failed = logic.SendZones(zones);
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.result, protocol::kResultWriteFailed);
  EXPECT_EQ(headset->LightingReports().size(), 3u) << "it stops at the failed report";
  headset->ClearReceivedLog();
  ASSERT_TRUE(logic.SendZones(zones).Ok());
  EXPECT_EQ(headset->LightingReports().size(), headset::kZoneReportCount);
  EXPECT_EQ(headset->Register(0x44, 0xAF), (sim::HeadsetRegister{29, 29, 29, 29, 29, 29, 0}));
}

TEST_F(HeadsetHid, WithoutTheHeadsetNothingIsSent) {
  const devices::DeviceResult result = logic.SendZones(std::vector<uint32_t>(13, Packed(1, 2, 3, 255)));
  EXPECT_TRUE(result.notConnected);
  EXPECT_TRUE(headset->LightingReports().empty());
}

TEST_F(HeadsetHid, RereadCodesReachTheListener) {
  Connect();
  Signals signals;
  logic.SetNotificationSignal(signals.Function());
  ASSERT_TRUE(logic.OpenNotification(headset->NotificationPath(), devices::kNotifyCable));
  headset->Notify(0x0401);
  headset->Notify(0x1002);  // a profile code: the headset has no profiles of its own
  headset->Notify(0x0402);
  ASSERT_TRUE(signals.WaitFor(3));
  logic.PumpNotifications();
  EXPECT_EQ(listener.rereads, 2);
  logic.CloseNotification(devices::kNotifyCable);
}

}  // namespace
}  // namespace zintor::testing

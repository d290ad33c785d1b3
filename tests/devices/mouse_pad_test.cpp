// The mouse pad against its simulator: the record read and written byte for
// byte, the active profile kept through a write, the re-read the pad asks
// for, its battery block, and failures that must not put zeros on the pad.

#include <gtest/gtest.h>

#include "devices/mouse_pad_device_logic.h"
#include "protocol/command_codes.h"
#include "mouse_fixture.h"
#include "notification_signals.h"
#include "sim/pad_memory.h"
#include "sim/sim_mouse_pad.h"

namespace zintor::testing {
namespace {

using devices::PadRecord;

struct PadListener : devices::MousePadDeviceListener {
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override { deferred.push_back(delay); }
  void OnPowerBlock(const devices::BatteryBlock& block) override { power.push_back(block); }
  std::vector<std::chrono::milliseconds> deferred;
  std::vector<devices::BatteryBlock> power;
};

// Mode codes unlike their indexes, so that a missed conversion shows.
const std::vector<uint8_t> kCodes = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};

// Profile 2's record as the pad holds it: code 0x27 (mode 7), brightness 3,
// stored speed 1 (level 3), the pad's own bytes 4 and 9 to 20 marked.
std::vector<uint8_t> ProfileTwoRecord() {
  std::vector<uint8_t> record(sim::kPadRecordSize + 13, 0);  // and the 13 bytes after, read too
  const uint8_t head[] = {0x99, 0x27, 3, 1, 0xA4, 1, 0x10, 0x20, 0x30};
  std::copy(std::begin(head), std::end(head), record.begin());
  for (size_t i = 9; i < record.size(); ++i) record[i] = uint8_t(0xB0 + i);
  return record;
}

class MousePad : public ::testing::Test {
 protected:
  MousePad() : pad(std::make_shared<sim::SimMousePad>("mouse-pad")), logic(backend) {
    backend.Add(pad);
    logic.Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    logic.SetListener(&listener);
  }

  void Connect() {
    ASSERT_TRUE(logic.AttachCommand(pad->CommandPath(), false));
    ASSERT_TRUE(logic.OnConnected().Ok());
    logic.SetModeCodes(kCodes);
    pad->ClearReceivedLog();
  }
  void ActivateProfileTwo() {
    const std::vector<uint8_t> record = ProfileTwoRecord();
    pad->WriteSettingsMemory(2 * sim::kPadProfileStride, record);
    const uint8_t active = 2;
    pad->WriteSettingsMemory(sim::kPadActiveProfileAddress, std::span(&active, 1));
  }
  std::vector<Sent> Heads() const {
    std::vector<Sent> heads;
    for (const auto& r : pad->ReceivedCommands()) heads.push_back({r[3], r[4], uint16_t(r[5] | r[6] << 8)});
    return heads;
  }
  std::vector<uint8_t> Written() const {
    std::vector<uint8_t> bytes;
    for (const auto& r : pad->ReceivedCommands()) {
      if (r[3] == 0x06) bytes.insert(bytes.end(), r.begin() + 8, r.begin() + 8 + r[4]);
    }
    return bytes;
  }
  profiles::LIGHT_INFO Lighting(uint8_t mode, uint8_t brightness, uint8_t speed, uint8_t multi, uint8_t r, uint8_t g,
                                uint8_t b) {
    profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
    light.mode = mode;
    light.brightness = brightness;
    light.speed = speed;
    light.multiColor = multi;
    light.red = r;
    light.green = g;
    light.blue = b;
    return light;
  }

  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimMousePad> pad;
  PadListener listener;
  devices::MousePadDeviceLogic logic;
};

TEST_F(MousePad, ConnectingReadsTheInformationBlockButNotTheRecord) {
  ASSERT_TRUE(logic.AttachCommand(pad->CommandPath(), false));
  ASSERT_TRUE(logic.OnConnected().Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x01, 0, 0}, {0x03, 34, 0}, {0x02, 0, 0}}));
  EXPECT_EQ(logic.DeviceInfo(), pad->Info());
  EXPECT_FALSE(logic.SettingsRead());
  // The pad's lighting modes are the nine of its lighting index.
  logic.LoadLighting();
  EXPECT_EQ(logic.ModeCodes(), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(MousePad, ReadsTheActiveProfilesRecordWhereItIsKept) {
  Connect();
  ActivateProfileTwo();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x05, 1, 0}, {0x05, 34, 66}}));
  EXPECT_EQ(logic.ActiveProfile(), 2);
  // Byte 0 the active profile, the code as its index, the speed as its level.
  const PadRecord expected = {2, 7, 3, 3, 0xA4, 1, 0x10, 0x20, 0x30, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
                              0xC0, 0xC1, 0xC2, 0xC3, 0xC4};
  EXPECT_EQ(logic.SettingsImage(), expected);
}

TEST_F(MousePad, AWriteOfProfileZeroKeepsTheActiveProfileAndThePadsOwnBytes) {
  Connect();
  ActivateProfileTwo();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  pad->ClearReceivedLog();

  // Reactive wave, brightness 2, speed level 4, one colour.
  ASSERT_TRUE(logic.SetLighting(Lighting(6, 2, 4, 0, 0x0A, 0x0B, 0x0C)).Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x01, 0, 0}, {0x06, 21, 0}, {0x02, 0, 0}}));
  const std::vector<uint8_t> expected = {2,    0x26, 2,    0,    0xA4, 0,    0x0A, 0x0B, 0x0C, 0xB9, 0xBA,
                                         0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4};
  EXPECT_EQ(Written(), expected);
  EXPECT_EQ(pad->Record(0), expected);
  EXPECT_EQ(pad->MemorySnapshot().settings[0], 2) << "the pad's active profile stays 2";
  // The image keeps the program's terms.
  EXPECT_EQ(logic.SettingsImage()[devices::pad_record::kLightMode], 6);
  EXPECT_EQ(logic.SettingsImage()[devices::pad_record::kSpeed], 4);

  // A second write sends the same code again, not the code of the code.
  pad->ClearReceivedLog();
  ASSERT_TRUE(logic.WriteSettings(0).Ok());
  EXPECT_EQ(Written(), expected);
}

TEST_F(MousePad, ReadsAndWritesOfOneProfileMeetAtOneAddress) {
  Connect();
  ActivateProfileTwo();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  logic.ApplyLighting();
  ASSERT_TRUE(logic.WriteSettings(2).Ok());
  const uint8_t zero = 0;
  pad->WriteSettingsMemory(0, std::span(&zero, 1));
  pad->SwitchProfile(2);
  pad->ClearReceivedLog();
  const PadRecord written = logic.SettingsImage();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(logic.SettingsImage(), written) << "profile 2 reads back what was written for it";
}

TEST_F(MousePad, LevelsOutOfRangeGoToThePadWithinTheirTables) {
  Connect();
  ASSERT_TRUE(logic.SetLighting(Lighting(3, 9, 200, 7, 1, 2, 3)).Ok());
  const std::vector<uint8_t> record = pad->Record(0);
  EXPECT_EQ(record[2], 4);  // brightness 4 at most
  EXPECT_EQ(record[3], 0);  // speed level 4 at most, stored as 4 − 4
  EXPECT_EQ(record[5], 1);
}

TEST_F(MousePad, AWriteBeforeAnyReadTakesThePadsOwnBytesFirst) {
  Connect();
  ActivateProfileTwo();
  ASSERT_TRUE(logic.SetLighting(Lighting(1, 4, 2, 1, 0, 0, 0)).Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x05, 1, 0}, {0x05, 34, 66}, {0x01, 0, 0}, {0x06, 21, 0}, {0x02, 0, 0}}));
  const std::vector<uint8_t> record = pad->Record(0);
  EXPECT_EQ(record[0], 2);
  EXPECT_EQ(record[1], 0x21);
  EXPECT_EQ(record[4], 0xA4);
  EXPECT_EQ(record[20], 0xC4);
}

TEST_F(MousePad, AFailedReadKeepsTheImageAndSendsNothing) {
  Connect();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  const PadRecord before = logic.SettingsImage();
  ActivateProfileTwo();
  pad->QueueFault(sim::SimFault::None);
  pad->QueueFault(sim::SimFault::StatusFF);  // the record read
  EXPECT_FALSE(logic.ReadSettings().Ok());
  EXPECT_EQ(logic.SettingsImage(), before);

  // Nothing read yet on a new attachment, and the read fails: nothing is written.
  devices::MousePadDeviceLogic fresh(backend);
  fresh.Transport().SetSleepFunction([](std::chrono::milliseconds) {});
  ASSERT_TRUE(fresh.AttachCommand(pad->CommandPath(), false));
  pad->ClearReceivedLog();
  pad->QueueFault(sim::SimFault::StatusFF);
  EXPECT_FALSE(fresh.WriteSettings(0).Ok());
  for (const Sent& sent : Heads()) EXPECT_NE(sent.command, 0x06);
}

TEST_F(MousePad, TheBatteryBlockSaysCable) {
  Connect();
  pad->SetBattery(55, true);
  const auto block = logic.ReadBattery();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Level(), 55);
  EXPECT_EQ(block->ChargeState(), 1);
  EXPECT_FALSE(block->OnReceiver());
  ASSERT_EQ(listener.power.size(), 1u);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{protocol::kCmdReadStatus, 6, 0}})) << "one read, no link check";
}

TEST_F(MousePad, AModeCodeThePadAloneKnowsGoesBackAsItCame) {
  Connect();
  const uint8_t unknown = 0x55;
  pad->WriteSettingsMemory(sim::kPadRecordMode, std::span(&unknown, 1));
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(logic.SettingsImage()[devices::pad_record::kLightMode], 0x55);
  ASSERT_TRUE(logic.WriteSettings(0).Ok());
  EXPECT_EQ(pad->Record(0)[sim::kPadRecordMode], 0x55);
}

TEST_F(MousePad, OnlyTheRereadCodeStartsTheDeferredRead) {
  Signals signals;
  logic.SetNotificationSignal(signals.Function());
  Connect();
  ASSERT_TRUE(logic.OpenNotification(pad->NotificationPath(), devices::kNotifyCable));
  int sent = 0;
  for (const uint16_t code : {0x0402, 0x1002, 0x1121, 0x0403, 0x0404}) {
    pad->Notify(code);
    ASSERT_TRUE(signals.WaitFor(++sent));
  }
  EXPECT_EQ(logic.PumpNotifications(), 5u);
  EXPECT_TRUE(listener.deferred.empty());
  EXPECT_EQ(logic.ButtonCount(), 1);
  EXPECT_TRUE(pad->ReceivedCommands().empty()) << "no code but 0x0401 makes the logic talk to the pad";

  // The pad's own profile button: it asks to be read again, after 500 ms.
  ActivateProfileTwo();
  pad->SwitchProfile(2);
  ASSERT_TRUE(signals.WaitFor(++sent));
  EXPECT_EQ(logic.PumpNotifications(), 1u);
  EXPECT_EQ(listener.deferred, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)});
  ASSERT_TRUE(logic.DeferredTask1().Ok());
  EXPECT_EQ(logic.ActiveProfile(), 2);
  EXPECT_EQ(logic.SettingsImage()[devices::pad_record::kLightMode], 7);
}

TEST_F(MousePad, TheButtonCodeCountsRoundFour) {
  for (int i = 0; i < 5; ++i) logic.OnNotification(0x0404, devices::kNotifyCable);
  EXPECT_EQ(logic.ButtonCount(), 1);
}

}  // namespace
}  // namespace zintor::testing

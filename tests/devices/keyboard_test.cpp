// The keyboard against its simulator: the key table and LED indexes found
// for the logical keys, the settings block read and written byte for byte at
// its 33-byte stride, light frames, custom colour groups in paged memory,
// and the notifications, the reset re-read among them.

#include <gtest/gtest.h>

#include <climits>

#include "keyboard_fixture.h"
#include "notification_signals.h"
#include "protocol/command_codes.h"

namespace zintor::testing {
namespace {

using devices::KeyboardImage;
namespace img = devices::keyboard_image;

using Keyboard = KeyboardFixture;

// Profile 2's block: the last byte of profile 1's record first, then the
// record with mode code 0x47 (index 7), brightness 3, stored speed 1, the
// flags and the keyboard's own bytes marked.
std::vector<uint8_t> ProfileTwoBlock() {
  std::vector<uint8_t> block(devices::kKeyboardBlockSize, 0);
  for (size_t i = 9; i < block.size(); ++i) block[i] = uint8_t(0xB0 + i);
  const uint8_t head[] = {0x99, 0x47, 3, 1, 2, 1, 0x10, 0x20, 0x30};
  std::copy(std::begin(head), std::end(head), block.begin());
  block[img::kAlwaysZero] = 0x5A;
  block[img::kProfileValue] = 0x0C;
  block[img::kLedMode] = 3;
  block[img::kWFlag] = 1;
  block[img::kKey6Flag] = 0;
  block[img::kWinFlag] = 1;
  block[img::kPollingRate] = 2;
  block[img::kCustomGroup] = 4;
  return block;
}

TEST_F(Keyboard, ConnectingReadsTheTablesAndLocatesEveryKeyWithItsLed) {
  ASSERT_TRUE(logic.AttachCommand(keyboard->CommandPath(), false));
  ASSERT_TRUE(logic.OnConnected().Ok());
  const auto heads = Heads();
  ASSERT_GE(heads.size(), 9u);
  const uint8_t count = sim::KeyboardKeyPositionCount();
  // Open, information, the 3 × count byte key table and the count LED bytes in
  // 56-byte chunks, close; then the active profile and its block.
  EXPECT_EQ(heads[0], (Sent{0x01, 0, 0}));
  EXPECT_EQ(heads[1], (Sent{0x03, 34, 0}));
  EXPECT_EQ(heads[2], (Sent{0x07, 56, 0}));
  EXPECT_EQ(logic.KeyCount(), count);
  EXPECT_EQ(logic.Transport().BlockSize(), 3u * count);

  const auto& codes = keys::LogicalKeyCodes();
  const std::vector<uint8_t> leds = sim::KeyboardLedIndexes();
  for (size_t j = 0; j < 126; ++j) {
    const uint8_t position = PositionOf(codes[j]);
    EXPECT_EQ(logic.KeyPositions()[j], position) << "logical key " << j;
    EXPECT_EQ(logic.LedIndexes()[j], leds[position]) << "logical key " << j;
  }
  // Keys sharing 0x20 0x00 0x00 all land on the first position holding it.
  const uint8_t blank = PositionOf({0x20, 0x00, 0x00});
  for (size_t j : {18u, 19u, 20u, 104u, 126u, 169u}) EXPECT_EQ(logic.KeyPositions()[j], blank) << j;
  // The macro keys have positions but no LED.
  EXPECT_NE(logic.KeyPositions()[120], devices::kKeyboardNoPosition);
  EXPECT_EQ(Led(120), devices::kKeyboardNoLed);
}

TEST_F(Keyboard, LogicalKeysWhoseCodeNoPositionHoldsHaveNeitherPositionNorLed) {
  // A keyboard without the 0xA0 0x24 key: its table lists a code no logical
  // key has in its place.
  std::vector<uint8_t> table = sim::KeyboardDefaultKeyTable();
  const uint8_t position = PositionOf({0xA0, 0x24, 0x00});
  table[3 * position] = 0x20;
  table[3 * position + 1] = 0x00;
  table[3 * position + 2] = 0x99;
  keyboard->SetDefaultKeyTable(table);
  Connect();
  EXPECT_EQ(logic.KeyPositions()[17], devices::kKeyboardNoPosition);
  EXPECT_EQ(Led(17), devices::kKeyboardNoLed);
}

TEST_F(Keyboard, ReadsProfileTwoAtAddress66WithByteZeroTheActiveProfile) {
  Connect();
  PutBlock(2, ProfileTwoBlock());
  Activate(2);
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x05, 1, 0}, {0x05, 34, 66}}));
  EXPECT_EQ(logic.ActiveProfile(), 2);
  KeyboardImage expected{};
  const std::vector<uint8_t> block = ProfileTwoBlock();
  std::copy(block.begin(), block.end(), expected.begin());
  expected[img::kActiveProfile] = 2;
  expected[img::kLightMode] = 7;
  expected[img::kAlwaysZero] = 0;
  EXPECT_EQ(logic.SettingsImage(), expected);

  const profiles::LIGHT_INFO light = logic.Lighting();
  EXPECT_EQ(light.mode, 7);
  EXPECT_EQ(light.brightness, 3);
  EXPECT_EQ(light.speed, 3);
  EXPECT_EQ(light.effectOption, 2);
  EXPECT_EQ(light.multiColor, 1);
  EXPECT_EQ((std::array{light.red, light.green, light.blue}), (std::array<uint8_t, 3>{0x10, 0x20, 0x30}));
  EXPECT_EQ(light.zzccLedMode, 3);
  EXPECT_EQ(light.customGroup, 4);
  EXPECT_EQ(logic.SystemStages().wFlag, 1);
  EXPECT_EQ(logic.SystemStages().key6Flag, 0);
  EXPECT_EQ(logic.SystemStages().winFlag, 1);
  EXPECT_EQ(logic.SystemStages().pollingRate, 0) << "the polling rate is never read back";
}

TEST_F(Keyboard, AHostDrivenModeByteKeepsTheModeShown) {
  Connect();
  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = 30;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  EXPECT_EQ(keyboard->Block(0)[img::kLightMode], 0xFE) << "codes 29 and 30 are sent as 0xFE";
  ASSERT_TRUE(logic.ReadSettings().Ok());
  EXPECT_EQ(logic.Lighting().mode, 30);
}

TEST_F(Keyboard, AWriteOfProfileZeroSendsTheProfilesValuesAndMakesItActive) {
  Connect();
  PutBlock(2, ProfileTwoBlock());
  Activate(2);
  ASSERT_TRUE(logic.ReadSettings().Ok());
  keyboard->ClearReceivedLog();

  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = 5;
  light.brightness = 2;
  light.speed = 4;
  light.effectOption = 1;
  light.multiColor = 0;
  light.red = 0x0A, light.green = 0x0B, light.blue = 0x0C;
  light.zzccLedMode = 6;
  light.customGroup = 1;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  profiles::KEYBOARD_SYSTEM_STAGES stages = logic.SystemStages();
  stages.pollingRate = 3;
  stages.key6Flag = 1;
  keyboard->ClearReceivedLog();
  ASSERT_TRUE(logic.SetSystemStages(stages).Ok());

  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x01, 0, 0}, {0x06, 34, 0}, {0x02, 0, 0}}));
  std::vector<uint8_t> expected = ProfileTwoBlock();
  const uint8_t head[] = {0, 0x45, 2, 0, 1, 0, 0x0A, 0x0B, 0x0C};
  std::copy(std::begin(head), std::end(head), expected.begin());
  expected[img::kAlwaysZero] = 0;
  expected[img::kLedMode] = 6;
  expected[img::kKey6Flag] = 1;
  expected[img::kPollingRate] = 3;
  expected[img::kCustomGroup] = 1;
  EXPECT_EQ(Payload(0x06), expected);
  EXPECT_EQ(keyboard->Block(0), expected);
  EXPECT_EQ(keyboard->MemorySnapshot().settings[0], 0) << "the keyboard now shows profile 0";
  EXPECT_EQ(keyboard->Block(2), ProfileTwoBlock()) << "profile 2 is left as it was";
}

TEST_F(Keyboard, AWriteOfALaterProfileLeavesTheRecordBeforeItWhole) {
  Connect();
  PutBlock(2, ProfileTwoBlock());
  ASSERT_TRUE(logic.WriteSettings(2).Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x05, 1, 66}, {0x01, 0, 0}, {0x06, 34, 66}, {0x02, 0, 0}}));
  EXPECT_EQ(Payload(0x06)[0], 0x99);
  EXPECT_EQ(keyboard->MemorySnapshot().settings[66], 0x99) << "profile 1's last byte";
}

TEST_F(Keyboard, AProfileValueNotificationSetsByte17AndTheNextWriteSendsIt) {
  Connect();
  logic.OnNotification(0x1125, devices::kNotifyCable);
  EXPECT_EQ(logic.ActiveProfile(), 5);
  EXPECT_EQ(logic.SettingsImage()[img::kProfileValue], 2);
  EXPECT_EQ(listener.changes, 1);
  ASSERT_TRUE(logic.WriteSettings(0).Ok());
  EXPECT_EQ(Payload(0x06)[img::kProfileValue], 2);
}

TEST_F(Keyboard, LightFramesCarryEachKeysScaledColourAtItsLed) {
  Connect();
  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = 29;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  std::array<lighting::ZoneColour, keys::kLogicalKeyCount> zones{};
  zones[0] = {0xFF, 0x80, 0x01, 0x80};  // Esc at half intensity
  zones[51] = {0x10, 0x20, 0x30, 0xFF};
  zones[120] = {0xFF, 0xFF, 0xFF, 0xFF};  // M1: no LED, so nowhere
  logic.SetZoneColours(zones);
  keyboard->ClearReceivedLog();
  ASSERT_TRUE(logic.SendLightFrame().Ok());

  std::vector<uint8_t> expected(FrameSize(), 0);
  const auto put = [&](size_t key, std::array<uint8_t, 3> rgb) {
    std::copy(rgb.begin(), rgb.end(), expected.begin() + 3 * Led(key));
  };
  put(0, {0x7F, 0x40, 0x00});
  put(51, {0x0F, 0x1F, 0x2F});
  EXPECT_EQ(Payload(protocol::kCmdWriteLightFrame), expected);
  const std::vector<uint8_t> frame = keyboard->LightFrame();
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), frame.begin()));

  // Outside the two host-driven modes nothing is sent.
  light.mode = 3;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  keyboard->ClearReceivedLog();
  EXPECT_TRUE(logic.SendLightFrame().refused);
  EXPECT_TRUE(keyboard->ReceivedCommands().empty());
}

TEST_F(Keyboard, AFailedFrameMakesTheSenderPause) {
  Connect();
  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = 30;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  keyboard->QueueFault(sim::SimFault::NoReply);
  EXPECT_FALSE(logic.SendLightFrame().Ok());
  EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{devices::kFailedLightWritePause}));
}

TEST_F(Keyboard, CustomGroupsComeFromPagedMemoryAndAPaintedKeyGoesBack) {
  // Group 3 on the keyboard: Esc red, space blue.
  Connect();
  std::vector<uint8_t> group(FrameSize(), 0);
  group[3 * Led(0)] = 0xFF;
  group[3 * Led(108) + 2] = 0xFF;
  keyboard->WritePagedMemory(3, group);

  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = devices::kCustomLightMode;
  light.customGroup = 3;
  light.red = 0x00, light.green = 0xFF, light.blue = 0x00;
  keyboard->ClearReceivedLog();
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  EXPECT_EQ(logic.ZoneColours()[0].red, 0xFF);
  EXPECT_EQ(logic.ZoneColours()[108].blue, 0xFF);
  const auto colours = logic.ProfileData().GetCustomLightColors(3, keys::kLogicalKeyCount);
  EXPECT_EQ(colours[108].blue, 0xFF) << "the group is kept in the profile";

  // Painting a key with the lighting's colour, on page 3 at 3 × its LED.
  keyboard->ClearReceivedLog();
  ASSERT_TRUE(logic.SetKeyCustomColour(51, 3).Ok());
  for (const Sent& head : Heads()) EXPECT_EQ(head.command, protocol::kCmdWritePagedMemory);
  group[3 * Led(51) + 1] = 0xFF;
  EXPECT_EQ(keyboard->CustomGroup(3, FrameSize()), group);
  EXPECT_EQ(logic.ProfileData().GetCustomLightColors(3, keys::kLogicalKeyCount)[51].green, 0xFF);
}

TEST_F(Keyboard, PaintingWithNoGroupSelectedChangesTheKeyboardButNotTheProfile) {
  Connect();
  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = devices::kCustomLightMode;
  light.customGroup = 2;
  light.red = 0x11, light.green = 0x22, light.blue = 0x33;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  ASSERT_TRUE(logic.SetKeyCustomColour(0, devices::kNoCustomGroup).Ok());
  const std::vector<uint8_t> group = keyboard->CustomGroup(2, FrameSize());
  EXPECT_EQ((std::vector<uint8_t>(group.begin() + 3 * Led(0), group.begin() + 3 * Led(0) + 3)),
            (std::vector<uint8_t>{0x11, 0x22, 0x33}));
  EXPECT_EQ(logic.ProfileData().GetCustomLightColors(2, keys::kLogicalKeyCount)[0].red, 0);

  // Outside the custom mode a click paints nothing.
  light.mode = 4;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  keyboard->ClearReceivedLog();
  EXPECT_TRUE(logic.SetKeyCustomColour(1, 2).refused);
  EXPECT_TRUE(keyboard->ReceivedCommands().empty());
}

TEST_F(Keyboard, PaintingOneKeyOfAGroupKeepsTheGroupsOtherKeysInAnyMode) {
  Connect();
  std::vector<uint8_t> group(FrameSize(), 0);
  group[3 * Led(0)] = 0x44;
  keyboard->WritePagedMemory(5, group);
  ASSERT_TRUE(logic.PaintCustomKey(5, 108, {0x01, 0x02, 0x03, 0xFF}).Ok());
  group[3 * Led(108)] = 0x01;
  group[3 * Led(108) + 1] = 0x02;
  group[3 * Led(108) + 2] = 0x03;
  EXPECT_EQ(keyboard->CustomGroup(5, FrameSize()), group);
  const auto kept = logic.ProfileData().GetCustomLightColors(5, keys::kLogicalKeyCount);
  EXPECT_EQ(kept[0].red, 0x44);
  EXPECT_EQ(kept[108].blue, 0x03);

  keyboard->ClearReceivedLog();
  EXPECT_TRUE(logic.PaintCustomKey(devices::kCustomGroupCount, 0, {}).refused);
  EXPECT_TRUE(logic.PaintCustomKey(0, keys::kLogicalKeyCount, {}).refused);
  EXPECT_TRUE(keyboard->ReceivedCommands().empty());
}

TEST_F(Keyboard, KeyEventsStartTheEffectOfTheirLogicalKeyOnTheCableOnly) {
  Connect();
  const uint8_t space = logic.KeyPositions()[108];
  logic.OnNotification(static_cast<uint16_t>(0x0500 | space), devices::kNotifyCable);
  logic.OnNotification(static_cast<uint16_t>(0x0600 | space), devices::kNotifyCable);
  logic.OnNotification(static_cast<uint16_t>(0x0500 | space), devices::kNotifyReceiver);
  // A position no logical key maps to is ignored.
  logic.OnNotification(0x05F0, devices::kNotifyCable);
  EXPECT_EQ(listener.effects, (std::vector<std::pair<size_t, uint8_t>>{{108, 1}, {108, 2}}));
}

TEST_F(Keyboard, TheResetRereadBelongsToTheRequestThatAskedForIt) {
  Connect();
  logic.OnNotification(0x0402, devices::kNotifyCable);
  EXPECT_TRUE(logic.ResetRequested());
  ASSERT_TRUE(logic.DeferredTask1().Ok());
  EXPECT_EQ(listener.resets, 1);
  EXPECT_FALSE(logic.ResetRequested());

  // A later plain re-read reads the settings and keeps the profile.
  logic.OnNotification(0x0401, devices::kNotifyCable);
  keyboard->ClearReceivedLog();
  ASSERT_TRUE(logic.DeferredTask1().Ok());
  EXPECT_EQ(listener.resets, 1);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x05, 1, 0}, {0x05, 34, 0}}));
  EXPECT_EQ(listener.deferred, (std::vector<std::chrono::milliseconds>{devices::kKeyboardRereadDelay,
                                                                        devices::kKeyboardRereadDelay}));
}

TEST_F(Keyboard, TheSimulatedKeyboardsCodesArriveThroughItsNotificationChannel) {
  Signals signals;
  logic.SetNotificationSignal(signals.Function());
  Connect();
  ASSERT_TRUE(logic.OpenNotification(keyboard->NotificationPath(), devices::kNotifyCable));
  keyboard->PressKey(logic.KeyPositions()[0]);
  keyboard->RequestReread(true);
  keyboard->SwitchProfile(3);
  int sent = 0;
  while (logic.PumpNotifications() == 0 || listener.changes == 0) {
    ASSERT_TRUE(signals.WaitFor(++sent));
  }
  EXPECT_EQ(listener.effects, (std::vector<std::pair<size_t, uint8_t>>{{0, 1}}));
  EXPECT_TRUE(logic.ResetRequested());
  EXPECT_EQ(logic.ActiveProfile(), 3);
}

TEST(KeyboardAudioBeat, LoudnessOfKnownLevels) {
  struct Case {
    int32_t level;
    int loudness;
  };
  // t = 600 - level × 600 / 2000, 500 when negative; loudness = 25 - (mean t × 25 / 600).
  const Case cases[] = {{0, 0}, {1000, 13}, {2000, 25}, {2001, 25}, {2004, 5}, {INT32_MAX, 5}, {-2000, -25}};
  for (const Case& c : cases) {
    const std::vector<int32_t> levels(devices::kAudioLevelCount, c.level);
    EXPECT_EQ(devices::AudioBeat::Loudness(levels), c.loudness) << c.level;
  }
}

TEST_F(Keyboard, LoudAudioFiresTheCentreKeyEveryThirdSetInTheAudioMode) {
  Connect();
  const std::vector<int32_t> loud(devices::kAudioLevelCount, 2000);
  logic.OnAudioLevels(loud, 2);
  EXPECT_TRUE(listener.effects.empty()) << "not in the host-driven mode";
  profiles::LIGHT_INFO light = logic.ProfileData().GetLightInfo();
  light.mode = 29;
  ASSERT_TRUE(logic.SetLighting(light).Ok());
  for (int i = 0; i < 6; ++i) logic.OnAudioLevels(loud, 2);
  logic.OnAudioLevels(loud, 1);
  EXPECT_EQ(listener.effects, (std::vector<std::pair<size_t, uint8_t>>{{51, 1}, {51, 1}}));
}

TEST_F(Keyboard, TheBatteryBlockSaysCable) {
  Connect();
  keyboard->SetBattery(55, true);
  const auto block = logic.ReadBattery();
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(block->Level(), 55);
  EXPECT_EQ(block->ChargeState(), 1);
  EXPECT_FALSE(block->OnReceiver());
}

class KeyboardReceiver : public KeyboardFixture {
 protected:
  KeyboardReceiver() : KeyboardFixture(true) {}
};

TEST_F(KeyboardReceiver, ReadsAndWritesThroughTheReceiverAndStopsWhenTheKeyboardIsAway) {
  Connect();
  ASSERT_TRUE(logic.ReadSettings().Ok());
  const auto block = logic.ReadBattery();
  ASSERT_TRUE(block.has_value());
  EXPECT_TRUE(block->OnReceiver());
  keyboard->SetLinked(false);
  keyboard->ClearReceivedLog();
  const devices::DeviceResult written = logic.WriteSettings(0);
  EXPECT_TRUE(written.linkLost);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{protocol::kCmdLinkCheck, 0, 0}}));
}

TEST_F(Keyboard, ATableTooLargeForItsBufferIsNotReadAndTheExchangeIsClosed) {
  keyboard->SetKeyCount(171);
  ASSERT_TRUE(logic.AttachCommand(keyboard->CommandPath(), false));
  EXPECT_TRUE(logic.ReadDeviceTables().refused);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x01, 0, 0}, {0x03, 34, 0}, {0x02, 0, 0}}));
  EXPECT_FALSE(keyboard->IsSessionOpen());
}

}  // namespace
}  // namespace zintor::testing

#pragma once
// The keyboard's logic attached to a simulated keyboard on its cable or its
// receiver, with a listener that records what the logic tells its page.

#include <gtest/gtest.h>

#include "devices/keyboard_device_logic.h"
#include "keys/keyboard_logical_keys.h"
#include "mouse_fixture.h"
#include "sim/keyboard_memory.h"
#include "sim/sim_keyboard.h"

namespace zintor::testing {

struct KeyboardListener : devices::KeyboardDeviceListener {
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override { deferred.push_back(delay); }
  void OnKeyEffect(size_t key, uint8_t type) override { effects.push_back({key, type}); }
  void OnResetProfile() override { ++resets; }
  void OnSettingsChanged() override { ++changes; }
  void OnPowerBlock(const devices::BatteryBlock& block) override { power.push_back(block); }
  std::vector<std::chrono::milliseconds> deferred;
  std::vector<std::pair<size_t, uint8_t>> effects;
  int resets = 0;
  int changes = 0;
  std::vector<devices::BatteryBlock> power;
};

// Mode codes unlike their indexes, so that a missed conversion shows; index
// 29 and 30 carry the host-driven codes.
inline std::vector<uint8_t> Codes() {
  std::vector<uint8_t> codes;
  for (uint8_t i = 0; i < 31; ++i) codes.push_back(static_cast<uint8_t>(0x40 + i));
  codes[29] = 29;
  codes[30] = 30;
  return codes;
}

// The position in the simulated matrix whose default code is `code`.
inline uint8_t PositionOf(const keys::KeyCode& code) {
  static const std::vector<uint8_t> table = sim::KeyboardDefaultKeyTable();
  static const uint8_t count = sim::KeyboardKeyPositionCount();
  for (size_t k = 0; k < count; ++k) {
    if (std::equal(code.begin(), code.end(), table.begin() + static_cast<long>(3 * k))) return static_cast<uint8_t>(k);
  }
  return 255;
}

class KeyboardFixture : public ::testing::Test {
 protected:
  explicit KeyboardFixture(bool receiver = false)
      : keyboard(std::make_shared<sim::SimKeyboard>("keyboard", receiver)), logic(backend) {
    backend.Add(keyboard);
    logic.Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    logic.SetSleepFunction([this](std::chrono::milliseconds pause) { pauses.push_back(pause); });
    logic.SetListener(&listener);
  }

  void Connect() {
    ASSERT_TRUE(logic.AttachCommand(keyboard->CommandPath(), keyboard->IsReceiver()));
    ASSERT_TRUE(logic.OnConnected().Ok());
    logic.SetModeCodes(Codes());
    keyboard->ClearReceivedLog();
  }
  std::vector<Sent> Heads() const {
    std::vector<Sent> heads;
    for (const auto& r : keyboard->ReceivedCommands()) heads.push_back({r[3], r[4], uint16_t(r[5] | r[6] << 8)});
    return heads;
  }
  // The payload bytes of every request of `command`, in order.
  std::vector<uint8_t> Payload(uint8_t command) const {
    std::vector<uint8_t> bytes;
    for (const auto& r : keyboard->ReceivedCommands()) {
      if (r[3] == command) bytes.insert(bytes.end(), r.begin() + 8, r.begin() + 8 + r[4]);
    }
    return bytes;
  }
  void PutBlock(size_t profile, std::vector<uint8_t> block) {
    keyboard->WriteSettingsMemory(profile * sim::kKeyboardProfileStride, block);
  }
  void Activate(uint8_t profile) { keyboard->WriteSettingsMemory(0, std::span(&profile, 1)); }
  size_t FrameSize() const { return 3u * sim::KeyboardKeyPositionCount(); }
  uint8_t Led(size_t logicalKey) const { return logic.LedIndexes()[logicalKey]; }

  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimKeyboard> keyboard;
  KeyboardListener listener;
  devices::KeyboardDeviceLogic logic;
  std::vector<std::chrono::milliseconds> pauses;
};

}  // namespace zintor::testing

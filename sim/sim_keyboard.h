#pragma once
// The keyboard on its cable or on its 2.4 GHz receiver: a boot keyboard
// interface, and an interface whose vendor collection carries the command
// reports and whose consumer collection the notification codes. Its firmware
// keeps the settings records (keyboard_memory.h), the custom colour groups in
// paged memory, and the last light frame the host sent.

#include <string>
#include <vector>

#include "sim/mouse_config.h"
#include "sim/sim_command_device.h"

namespace zintor::sim {

class SimKeyboard : public SimCommandDevice {
 public:
  SimKeyboard(std::string name, bool receiver, const MouseConfig& config = {});

  uint16_t CommandInterface() const override { return 1; }
  uint16_t CommandCollection() const override { return 2; }
  uint16_t NotificationInterface() const override { return 1; }
  uint16_t NotificationCollection() const override { return 3; }
  bool IsReceiver() const { return receiver_; }

  // Receiver: whether the keyboard behind it answers.
  void SetLinked(bool linked);

  // A key at `position` goes down (0x05xx) or up (0x06xx).
  void PressKey(uint8_t position);
  void ReleaseKey(uint8_t position);
  // The keyboard's own profile key: the active profile byte changes and the
  // host hears 0x10xx.
  void SwitchProfile(int profile);
  // 0x11xx: profile `profile` with its second value `value` (0 to 15).
  void SwitchProfileValue(int profile, int value);
  // Asks the host to read the settings again (0x0401), or to reset its
  // profile and read them (0x0402).
  void RequestReread(bool resetProfile);

  // A keyboard of another layout: its default key table, or a key count
  // its information block reports.
  void SetDefaultKeyTable(std::vector<uint8_t> table);
  void SetKeyCount(uint8_t count);
  void WritePagedMemory(size_t group, std::span<const uint8_t> bytes);

  // The 34 bytes at 33p, as the memory holds them.
  std::vector<uint8_t> Block(size_t profile) const;
  // Custom colour group `group`: its first `length` bytes of paged memory.
  std::vector<uint8_t> CustomGroup(size_t group, size_t length) const;
  std::vector<uint8_t> LightFrame() const;

 private:
  const bool receiver_;
};

}  // namespace zintor::sim

#pragma once
// The illuminated mouse pad: one input interface whose consumer collection
// carries its notification codes, and a command interface whose firmware
// keeps the pad's lighting records (pad_memory.h) and answers the battery
// status block.

#include <string>

#include "sim/mouse_config.h"
#include "sim/sim_command_device.h"

namespace zintor::sim {

class SimMousePad : public SimCommandDevice {
 public:
  explicit SimMousePad(std::string name, const MouseConfig& config = PadConfig());

  uint16_t CommandInterface() const override { return 1; }
  uint16_t CommandCollection() const override { return 2; }
  uint16_t NotificationInterface() const override { return 0; }
  uint16_t NotificationCollection() const override { return 3; }

  // The pad's own profile button: the active profile byte changes and the
  // pad asks the host to read its settings again (0x0401).
  void SwitchProfile(int profile);
  // The 21-byte record of profile `p` as the memory holds it.
  std::vector<uint8_t> Record(size_t p) const;

  // What a pad's information block says: no keys, no macros, no sensor.
  static MouseConfig PadConfig();
};

}  // namespace zintor::sim

#pragma once
// Where a device shows its battery: the battery display of the main window.

#include "devices/mouse_device_logic.h"

namespace zintor::devices {

class PowerDisplay {
 public:
  virtual ~PowerDisplay() = default;
  // Shows the block: level in percent, charge state, receiver flag.
  virtual void UpdatePower(const BatteryBlock& block) = 0;
  // Shows or hides the display's "device_power_Layout" group.
  virtual void ShowPowerGroup(bool shown) = 0;
};

}  // namespace zintor::devices

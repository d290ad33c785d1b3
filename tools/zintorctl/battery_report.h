#pragma once
// How zintorctl prints a device's battery block, for every device.

#include "devices/device_logic_base.h"

namespace zintor::ctl {

// Prints the level and charge state (as JSON with `json`); returns the exit code.
int PrintBattery(const devices::BatteryBlock& block, bool json);

}  // namespace zintor::ctl

#pragma once
// settings, set lighting and battery when the device found is the mouse pad.

#include <string>
#include <vector>

#include "context.h"
#include "device_session.h"

namespace zintor::ctl {

int RunPadSettings(Context& context, const MouseInterface& pad);
// `args` begins with "lighting".
int RunPadSetLighting(Context& context, const MouseInterface& pad, const std::vector<std::string>& args);
int RunPadBattery(Context& context, const MouseInterface& pad);

}  // namespace zintor::ctl

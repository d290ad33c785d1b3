#pragma once
// settings, set and battery when the device found is the keyboard.

#include <string>
#include <vector>

#include "context.h"
#include "device_session.h"

namespace zintor::ctl {

int RunKeyboardSettings(Context& context, const MouseInterface& keyboard);
// `args` begins with the setting's name: lighting, polling-rate, win-lock,
// w-flag or six-key.
int RunKeyboardSet(Context& context, const MouseInterface& keyboard, const std::vector<std::string>& args);
// Whether `name` is one of the keyboard's own settings (not lighting).
bool IsKeyboardSetting(const std::string& name);
int RunKeyboardBattery(Context& context, const MouseInterface& keyboard);

}  // namespace zintor::ctl

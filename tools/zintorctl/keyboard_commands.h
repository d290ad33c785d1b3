#pragma once
// settings, set and battery when the device found is the keyboard, and
// the keyboard attached as those commands and keys read it.

#include <string>
#include <vector>

#include "context.h"
#include "device_session.h"
#include "devices/keyboard_device_logic.h"

namespace zintor::ctl {

// The keyboard attached, its tables, profile and settings read as after
// connecting; false with a message on standard error.
bool OpenKeyboard(devices::KeyboardDeviceLogic& logic, const MouseInterface& keyboard, const char* commandName);
int RunKeyboardSettings(Context& context, const MouseInterface& keyboard);
// `args` begins with the setting's name: lighting, polling-rate, win-lock,
// w-flag or six-key.
int RunKeyboardSet(Context& context, const MouseInterface& keyboard, const std::vector<std::string>& args);
// Whether `name` is one of the keyboard's own settings (not lighting).
bool IsKeyboardSetting(const std::string& name);
int RunKeyboardBattery(Context& context, const MouseInterface& keyboard);

}  // namespace zintor::ctl

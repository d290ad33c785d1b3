// The keyboard's settings as zintorctl shows and changes them: its settings
// block read as the page reads it, lighting and system-setting changes made
// the way the page makes them (profile data, the profile's document, the
// block sent to the keyboard), and custom-colour, which paints one key of a
// custom colour group.

#include <json/json.h>

#include <cstdio>
#include <iostream>

#include "battery_report.h"
#include "commands.h"
#include "devices/keyboard_device_logic.h"
#include "keyboard_commands.h"
#include "lighting_arguments.h"
#include "protocol/hex_text.h"

namespace zintor::ctl {
namespace {

using devices::DeviceResult;
using devices::KeyboardDeviceLogic;
namespace img = devices::keyboard_image;

int Failure(const char* commandName, const DeviceResult& result) {
  const std::string why = result.notSaved.empty()
                              ? result.Describe(hid::FamilyNoun(hid::DeviceFamily::Keyboard))
                              : "nothing was sent to the keyboard: the profile could not be saved: " + result.notSaved;
  std::fprintf(stderr, "zintorctl: %s: %s\n", commandName, why.c_str());
  return kExitFailure;
}

lighting::LightModeList KeyboardModes() {
  return lighting::LoadLightModeList(devices::kKeyboardTypeWord, devices::KeyboardModelIndex());
}

std::string ModeName(const lighting::LightModeList& modes, uint8_t mode) {
  const lighting::LightMode* named = modes.At(mode);
  return named == nullptr ? "(unknown code)" : named->name;
}

// The system settings zintorctl can change, each 0 or 1 but the polling rate.
struct FlagSetting {
  const char* name;
  uint16_t profiles::KEYBOARD_SYSTEM_STAGES::*field;
  int high;
};
constexpr FlagSetting kFlagSettings[] = {
    {"polling-rate", &profiles::KEYBOARD_SYSTEM_STAGES::pollingRate, 4},
    {"win-lock", &profiles::KEYBOARD_SYSTEM_STAGES::winFlag, 1},
    {"w-flag", &profiles::KEYBOARD_SYSTEM_STAGES::wFlag, 1},
    {"six-key", &profiles::KEYBOARD_SYSTEM_STAGES::key6Flag, 1},
};

constexpr const char* kKeyboardSetUsage =
    "usage: set lighting MODE [--brightness 0-4] [--speed 0-4] [--colour RRGGBB] [--multicolour 0|1]\n"
    "           [--direction 0|1]   (MODE: a mode's number or name)\n"
    "       set polling-rate 0-4 | win-lock 0|1 | w-flag 0|1 | six-key 0|1   (the keyboard)";

int SetUsage(const std::string& problem) {
  std::fprintf(stderr, "zintorctl: %s\n%s\n", problem.c_str(), kKeyboardSetUsage);
  return kExitUsage;
}

int SetLighting(Context& context, const MouseInterface& keyboard, const std::vector<std::string>& args) {
  KeyboardDeviceLogic logic(*context.backend);
  const lighting::LightModeList modes = KeyboardModes();
  std::string problem;
  const std::optional<LightingChange> change = ParseLightingChange(args, modes, "keyboard", &problem);
  if (!change) return SetUsage(problem);
  if (!OpenKeyboard(logic, keyboard, "set")) return kExitFailure;
  const profiles::LIGHT_INFO info = Changed(logic.ProfileData().GetLightInfo(), *change);
  const DeviceResult result = logic.SetLighting(info);
  if (!result.Ok()) return Failure("set", result);
  std::printf("lighting: mode %u %s, brightness %u, speed %u, direction %u, multicolour %u, colour %s\n", info.mode,
              ModeName(modes, info.mode).c_str(), info.brightness, info.speed, info.effectOption, info.multiColor,
              ColourText(info.red, info.green, info.blue).c_str());
  return kExitOk;
}

int RunCustomColour(Context& context, const std::vector<std::string>& args) {
  const std::optional<int> group = args.size() == 3 ? ParseNumber(args[0], 0, devices::kCustomGroupCount - 1) : std::nullopt;
  const std::optional<int> key =
      args.size() == 3 ? ParseNumber(args[1], 0, static_cast<int>(keys::kLogicalKeyCount) - 1) : std::nullopt;
  const std::optional<uint32_t> colour = args.size() == 3 ? ParseColour(args[2]) : std::nullopt;
  if (!group || !key || !colour) {
    std::fprintf(stderr, "zintorctl: custom-colour: usage: custom-colour GROUP KEY RRGGBB   (GROUP 0-%d, KEY 0-%zu)\n",
                 devices::kCustomGroupCount - 1, keys::kLogicalKeyCount - 1);
    return kExitUsage;
  }
  context.device = "keyboard";
  const std::optional<MouseInterface> found = FindCommandInterface(context, "custom-colour");
  if (!found) return kExitFailure;
  KeyboardDeviceLogic logic(*context.backend);
  if (!OpenKeyboard(logic, *found, "custom-colour")) return kExitFailure;
  if (logic.LedIndexes()[static_cast<size_t>(*key)] == devices::kKeyboardNoLed) {
    std::fprintf(stderr, "zintorctl: custom-colour: key %d has no light on this keyboard; nothing was changed\n", *key);
    return kExitFailure;
  }
  const lighting::ZoneColour zone{static_cast<uint8_t>(*colour >> 16), static_cast<uint8_t>(*colour >> 8),
                                  static_cast<uint8_t>(*colour), 0xFF};
  const DeviceResult result = logic.PaintCustomKey(*group, static_cast<size_t>(*key), zone);
  if (!result.Ok()) return Failure("custom-colour", result);
  std::printf("custom group %d: key %d %s (light %u)\n", *group, *key,
              ColourText(zone.red, zone.green, zone.blue).c_str(), logic.LedIndexes()[static_cast<size_t>(*key)]);
  return kExitOk;
}

}  // namespace

bool OpenKeyboard(KeyboardDeviceLogic& logic, const MouseInterface& keyboard, const char* commandName) {
  if (!logic.AttachCommand(keyboard.path, keyboard.receiver)) {
    std::fprintf(stderr, "zintorctl: %s: cannot open %s\n", commandName, keyboard.path.c_str());
    return false;
  }
  const DeviceResult connected = logic.OnConnected();
  if (!connected.Ok()) {
    Failure(commandName, connected);
    return false;
  }
  return true;
}

int RunKeyboardSettings(Context& context, const MouseInterface& keyboard) {
  KeyboardDeviceLogic logic(*context.backend);
  if (!OpenKeyboard(logic, keyboard, "settings")) return kExitFailure;
  const devices::KeyboardImage& image = logic.SettingsImage();
  const profiles::LIGHT_INFO& light = logic.Lighting();
  const std::string name = ModeName(KeyboardModes(), light.mode);
  const std::string colour = ColourText(light.red, light.green, light.blue);
  const std::string block = protocol::ToHex(logic.LastBlock(), ' ');
  const profiles::KEYBOARD_SYSTEM_STAGES& stages = logic.SystemStages();
  if (context.json) {
    Json::Value root;
    root["device"] = "keyboard";
    root["activeProfile"] = logic.ActiveProfile();
    Json::Value& l = root["lighting"];
    l["mode"] = light.mode;
    l["modeName"] = name;
    l["brightness"] = light.brightness;
    l["speed"] = light.speed;
    l["direction"] = light.effectOption;
    l["multicolour"] = light.multiColor != 0;
    l["colour"] = colour;
    l["customGroup"] = light.customGroup;
    root["winLock"] = stages.winFlag != 0;
    root["wFlag"] = stages.wFlag != 0;
    root["sixKey"] = stages.key6Flag != 0;
    root["pollingRate"] = image[img::kPollingRate];
    root["keyPositions"] = logic.KeyCount();
    root["block"] = block;
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("device:         keyboard%s\n", keyboard.receiver ? " (receiver)" : "");
  std::printf("active profile: %u\n", logic.ActiveProfile());
  std::printf("lighting:       mode %u %s, brightness %u, speed %u, direction %u, multicolour %u, colour %s\n",
              light.mode, name.c_str(), light.brightness, light.speed, light.effectOption, light.multiColor,
              colour.c_str());
  std::printf("custom group:   %u\n", light.customGroup);
  std::printf("win lock:       %u\n", stages.winFlag);
  std::printf("w flag:         %u\n", stages.wFlag);
  std::printf("six-key:        %u\n", stages.key6Flag);
  std::printf("polling rate:   %u\n", image[img::kPollingRate]);
  std::printf("key positions:  %u\n", logic.KeyCount());
  std::printf("block:          %s\n", block.c_str());
  return kExitOk;
}

int RunKeyboardSet(Context& context, const MouseInterface& keyboard, const std::vector<std::string>& args) {
  if (args.empty()) return SetUsage("set needs a setting");
  if (args[0] == "lighting") return SetLighting(context, keyboard, args);
  for (const FlagSetting& setting : kFlagSettings) {
    if (args[0] != setting.name) continue;
    const std::optional<int> value = args.size() == 2 ? ParseNumber(args[1], 0, setting.high) : std::nullopt;
    if (!value) return SetUsage(std::string(setting.name) + " takes one number from 0 to " + std::to_string(setting.high));
    KeyboardDeviceLogic logic(*context.backend);
    if (!OpenKeyboard(logic, keyboard, "set")) return kExitFailure;
    profiles::KEYBOARD_SYSTEM_STAGES stages = logic.ProfileData().GetKeyboardSystemStages();
    stages.*setting.field = static_cast<uint16_t>(*value);
    const DeviceResult result = logic.SetSystemStages(stages);
    if (!result.Ok()) return Failure("set", result);
    std::printf("%s: %d\n", setting.name, *value);
    return kExitOk;
  }
  return SetUsage("the keyboard has no setting '" + args[0] + "'");
}

bool IsKeyboardSetting(const std::string& name) {
  for (const FlagSetting& setting : kFlagSettings) {
    if (name == setting.name) return true;
  }
  return false;
}

int RunKeyboardBattery(Context& context, const MouseInterface& keyboard) {
  KeyboardDeviceLogic logic(*context.backend);
  if (!logic.AttachCommand(keyboard.path, keyboard.receiver)) {
    std::fprintf(stderr, "zintorctl: battery: cannot open %s\n", keyboard.path.c_str());
    return kExitFailure;
  }
  const std::optional<devices::BatteryBlock> block = logic.ReadBattery();
  if (!block) {
    std::fprintf(stderr, "zintorctl: battery: the keyboard did not answer\n");
    return kExitFailure;
  }
  return PrintBattery(*block, context.json);
}

const CommandRegistration kCustomColourCommand{
    {"custom-colour", "custom-colour GROUP KEY RRGGBB  paint logical key KEY of the keyboard's custom colour group GROUP",
     RunCustomColour}};

}  // namespace zintor::ctl

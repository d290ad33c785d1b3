// The mouse pad's settings as zintorctl shows and changes them: its lighting
// record read as the page reads it after the pad asks for a re-read, and a
// lighting change made the way the pad's lighting panel makes it (profile
// data, the profile's document, the record sent to the pad).

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "battery_report.h"
#include "devices/mouse_pad_device_logic.h"
#include "lighting_arguments.h"
#include "pad_commands.h"
#include "protocol/hex_text.h"

namespace zintor::ctl {
namespace {

using devices::DeviceResult;
using devices::MousePadDeviceLogic;
namespace pad_record = devices::pad_record;

int Failure(const char* commandName, const DeviceResult& result) {
  const std::string why = result.notSaved.empty()
                              ? result.Describe(hid::FamilyNoun(hid::DeviceFamily::MousePad))
                              : "nothing was sent to the mouse pad: the profile could not be saved: " + result.notSaved;
  std::fprintf(stderr, "zintorctl: %s: %s\n", commandName, why.c_str());
  return kExitFailure;
}

lighting::LightModeList PadModes(const MousePadDeviceLogic& logic) {
  return lighting::LoadLightModeList(devices::kMousePadTypeWord, logic.GetModelIndex());
}

// The pad attached, its information block and profile read as after connecting.
bool Open(MousePadDeviceLogic& logic, const MouseInterface& pad, const char* commandName) {
  if (!logic.AttachCommand(pad.path, false)) {
    std::fprintf(stderr, "zintorctl: %s: cannot open %s\n", commandName, pad.path.c_str());
    return false;
  }
  const DeviceResult connected = logic.OnConnected();
  if (!connected.Ok()) {
    Failure(commandName, connected);
    return false;
  }
  return true;
}

std::string ModeName(const lighting::LightModeList& modes, const devices::PadRecord& image,
                     const MousePadDeviceLogic& logic) {
  const uint8_t mode = image[pad_record::kLightMode];
  const auto& codes = logic.ModeCodes();
  const bool matched = mode < codes.size();
  const lighting::LightMode* named = modes.At(mode);
  if (!matched || named == nullptr) return "(unknown code)";
  return named->name;
}

}  // namespace

int RunPadSettings(Context& context, const MouseInterface& pad) {
  MousePadDeviceLogic logic(*context.backend);
  if (!Open(logic, pad, "settings")) return kExitFailure;
  if (const DeviceResult read = logic.ReadSettings(); !read.Ok()) return Failure("settings", read);
  const devices::PadRecord& image = logic.SettingsImage();
  const lighting::LightModeList modes = PadModes(logic);
  const std::string name = ModeName(modes, image, logic);
  const std::string colour = ColourText(image[pad_record::kRed], image[pad_record::kGreen], image[pad_record::kBlue]);
  const std::string record = protocol::ToHex(devices::PadRecordOfImage(image, logic.ModeCodes()), ' ');
  if (context.json) {
    Json::Value root;
    root["device"] = "mouse-pad";
    root["activeProfile"] = logic.ActiveProfile();
    Json::Value& light = root["lighting"];
    light["mode"] = image[pad_record::kLightMode];
    light["modeName"] = name;
    light["brightness"] = image[pad_record::kBrightness];
    light["speed"] = image[pad_record::kSpeed];
    light["multicolour"] = image[pad_record::kMultiColour] != 0;
    light["colour"] = colour;
    root["record"] = record;
    std::cout << root << '\n';
    return kExitOk;
  }
  std::printf("device:         mouse pad\n");
  std::printf("active profile: %u\n", logic.ActiveProfile());
  std::printf("lighting:       mode %u %s, brightness %u, speed %u, multicolour %u, colour %s\n",
              image[pad_record::kLightMode], name.c_str(), image[pad_record::kBrightness],
              image[pad_record::kSpeed], image[pad_record::kMultiColour], colour.c_str());
  std::printf("record:         %s\n", record.c_str());
  return kExitOk;
}

int RunPadSetLighting(Context& context, const MouseInterface& pad, const std::vector<std::string>& args) {
  MousePadDeviceLogic logic(*context.backend);
  const lighting::LightModeList modes = PadModes(logic);
  std::string problem;
  const std::optional<LightingChange> change = ParseLightingChange(args, modes, "mouse pad", &problem);
  if (!change) {
    std::fprintf(stderr,
                 "zintorctl: %s\nusage: set lighting MODE [--brightness 0-4] [--speed 0-4] [--colour RRGGBB]\n"
                 "           [--multicolour 0|1] [--direction 0|1]   (MODE: a mode's number or name)\n",
                 problem.c_str());
    return kExitUsage;
  }
  if (!Open(logic, pad, "set")) return kExitFailure;
  const profiles::LIGHT_INFO info = Changed(logic.ProfileData().GetLightInfo(), *change);
  const DeviceResult result = logic.SetLighting(info);
  if (!result.Ok()) return Failure("set", result);
  std::printf("lighting: mode %u %s, brightness %u, speed %u, direction %u, multicolour %u, colour %s\n", info.mode,
              modes.At(info.mode)->name.c_str(), info.brightness, info.speed, info.effectOption, info.multiColor,
              ColourText(info.red, info.green, info.blue).c_str());
  return kExitOk;
}

int RunPadBattery(Context& context, const MouseInterface& pad) {
  MousePadDeviceLogic logic(*context.backend);
  if (!logic.AttachCommand(pad.path, false)) {
    std::fprintf(stderr, "zintorctl: battery: cannot open %s\n", pad.path.c_str());
    return kExitFailure;
  }
  const std::optional<devices::BatteryBlock> block = logic.ReadBattery();
  if (!block) {
    std::fprintf(stderr, "zintorctl: battery: the mouse pad did not answer\n");
    return kExitFailure;
  }
  return PrintBattery(*block, context.json);
}

}  // namespace zintor::ctl

// zintorctl settings, set and battery: the mouse's settings record as the
// program reads it, changes made the way the mouse page makes them (profile
// data, the profile's document, the record sent to the mouse), and the
// battery report.

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "battery_report.h"
#include "device_session.h"
#include "keyboard_commands.h"
#include "lighting_arguments.h"
#include "mouse_session.h"
#include "pad_commands.h"
#include "devices/mouse_device_logic.h"
#include "lighting/light_info_rules.h"
#include "lighting/light_modes.h"
#include "lighting/lighting_tables.h"
#include "profiles/lighting_documents.h"

namespace zintor::ctl {
namespace {

using devices::DeviceResult;
using devices::MouseDeviceLogic;
using devices::MouseSettings;

constexpr int kMaxStage = static_cast<int>(devices::kStageCount) - 1;
constexpr int kMaxRateChoice = 5;
constexpr int kMaxOptionChoice = 1;            // lift-off, angle snapping and deep sleep are two-way
constexpr int kMaxSleepMinutes = 256;
constexpr int kMaxTypedDpi = 999999999;  // what ParseNumber reads (9 digits)

int Usage(const char* message) {
  std::fprintf(stderr, "zintorctl: %s\n", message);
  return kExitUsage;
}

void PrintSettings(MouseDeviceLogic& logic, bool json) {
  const MouseSettings& s = logic.LastRead();
  if (json) {
    Json::Value root;
    root["activeProfile"] = logic.ActiveProfile();
    root["activeStage"] = s.activeStage;
    Json::Value& stages = root["stages"] = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < devices::kStageCount; ++i) {
      const profiles::DPI_STAGE& stage = s.stages[i];
      Json::Value out;
      out["stage"] = static_cast<int>(i);
      out["enabled"] = stage.enabled != 0;
      out["separateXY"] = stage.separateXY != 0;
      out["dpi"] = logic.StageDpi(static_cast<int>(i));
      out["codeX"] = stage.x;
      out["codeY"] = stage.y;
      out["colour"] = ColourText(stage.red, stage.green, stage.blue);
      stages.append(out);
    }
    root["reportRate"] = s.reportRate;
    root["liftOff"] = s.liftOff;
    root["angleSnap"] = s.angleSnap;
    root["sleepMinutes"] = s.sleepTime;
    root["deepSleep"] = s.deepSleep;
    Json::Value& light = root["lighting"];
    light["mode"] = s.lightMode;
    light["modeMatched"] = s.lightModeMatched;
    light["brightness"] = s.brightness;
    light["speed"] = s.speed;
    light["direction"] = s.direction;
    light["multicolour"] = s.multiColour != 0;
    light["colour"] = ColourText(s.red, s.green, s.blue);
    std::cout << root << '\n';
    return;
  }
  std::printf("active profile: %u\n", logic.ActiveProfile());
  std::printf("active stage:   %u\n", s.activeStage);
  for (size_t i = 0; i < devices::kStageCount; ++i) {
    const profiles::DPI_STAGE& stage = s.stages[i];
    std::printf("stage %zu: %5d DPI  %-3s  colour %s  code %u/%u%s%s\n", i, logic.StageDpi(static_cast<int>(i)),
                stage.enabled ? "on" : "off", ColourText(stage.red, stage.green, stage.blue).c_str(), stage.x,
                stage.y, stage.separateXY ? "  X/Y separate" : "", i == s.activeStage ? "  (active)" : "");
  }
  std::printf("report rate:    choice %u\n", s.reportRate);
  std::printf("lift-off:       %u\n", s.liftOff);
  std::printf("angle snapping: %u\n", s.angleSnap);
  std::printf("sleep:          %u minutes\n", s.sleepTime);
  std::printf("deep sleep:     %u\n", s.deepSleep);
  std::printf("lighting:       mode %u%s, brightness %u, speed %u, direction %u, multicolour %u, colour %s\n",
              s.lightMode, s.lightModeMatched ? "" : " (unknown code)", s.brightness, s.speed, s.direction,
              s.multiColour, ColourText(s.red, s.green, s.blue).c_str());
}

int RunSettings(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) return Usage("settings takes no arguments");
  const std::optional<MouseInterface> found = FindCommandInterface(context, "settings");
  if (!found) return kExitFailure;
  if (found->family == hid::DeviceFamily::MousePad) return RunPadSettings(context, *found);
  if (found->family == hid::DeviceFamily::Keyboard) return RunKeyboardSettings(context, *found);
  MouseSession session(context);
  if (!session.Open("settings", *found) || !session.Read("settings")) return kExitFailure;
  PrintSettings(session.Logic(), context.json);
  return kExitOk;
}

constexpr const char* kSetUsage =
    "usage: set dpi STAGE DPI | stage-enabled STAGE 0|1 | active-stage STAGE | stage-colour STAGE RRGGBB |\n"
    "           rate N | lift-off N | angle-snap N | sleep MINUTES | deep-sleep 0|1   (STAGE 0-6)\n"
    "           (a DPI is taken as the page takes it: within 50-26000, raised to a multiple of 50)\n"
    "       set lighting MODE [--brightness 0-4] [--speed 0-4] [--colour RRGGBB] [--multicolour 0|1]\n"
    "           [--direction 0|1]   (MODE: a mode's number or name)\n"
    "       (the mouse pad takes only set lighting)\n"
    "       set polling-rate 0-4 | win-lock 0|1 | w-flag 0|1 | six-key 0|1   (the keyboard, with set lighting)";

// One change, checked before the mouse is touched where the value alone
// tells that it is wrong.
struct Change {
  std::string what;
  int stage = -1;
  int value = 0;
  uint32_t colour = 0;
};

std::optional<Change> ParseChange(const std::vector<std::string>& args, std::string* problem) {
  if (args.empty()) {
    *problem = "set needs a setting";
    return std::nullopt;
  }
  Change change;
  change.what = args[0];
  auto wants = [&](size_t count) {
    if (args.size() == count + 1) return true;
    *problem = "set " + change.what + " takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s");
    return false;
  };
  auto stage = [&]() {
    const auto n = ParseNumber(args[1], 0, kMaxStage);
    if (!n) *problem = "stage '" + args[1] + "' is not a stage from 0 to 6";
    change.stage = n.value_or(-1);
    return n.has_value();
  };
  auto number = [&](const std::string& text, int low, int high, const char* name) {
    const auto n = ParseNumber(text, low, high);
    if (!n) *problem = std::string(name) + " '" + text + "' is not a number from " + std::to_string(low) + " to " +
                       std::to_string(high);
    change.value = n.value_or(0);
    return n.has_value();
  };
  const std::string& w = change.what;
  bool ok = false;
  if (w == "dpi") {
    // Any whole number: the page's rules bring it within 50 to 26000 in steps of 50.
    ok = wants(2) && stage() && number(args[2], 0, kMaxTypedDpi, "DPI");
  } else if (w == "stage-enabled") {
    ok = wants(2) && stage() && number(args[2], 0, 1, "flag");
  } else if (w == "active-stage") {
    ok = wants(1) && stage();
  } else if (w == "stage-colour") {
    ok = wants(2) && stage();
    if (ok) {
      const auto colour = ParseColour(args[2]);
      if (!colour) *problem = "colour '" + args[2] + "' is not RRGGBB";
      change.colour = colour.value_or(0);
      ok = colour.has_value();
    }
  } else if (w == "rate") {
    ok = wants(1) && number(args[1], 0, kMaxRateChoice, "report-rate choice");
  } else if (w == "lift-off") {
    ok = wants(1) && number(args[1], 0, kMaxOptionChoice, "lift-off choice");
  } else if (w == "angle-snap") {
    ok = wants(1) && number(args[1], 0, kMaxOptionChoice, "angle-snapping choice");
  } else if (w == "sleep") {
    ok = wants(1) && number(args[1], 1, kMaxSleepMinutes, "sleep time");
  } else if (w == "deep-sleep") {
    ok = wants(1) && number(args[1], 0, 1, "deep-sleep flag");
  } else {
    *problem = "unknown setting '" + w + "'";
  }
  if (!ok) return std::nullopt;
  return change;
}

DeviceResult Apply(MouseDeviceLogic& logic, const Change& c) {
  namespace entry = devices::entry;
  const auto value = static_cast<uint16_t>(c.value);
  if (c.what == "dpi") return logic.SetStageDpi(c.stage, c.value);
  if (c.what == "stage-enabled") return logic.SetStageEnabled(c.stage, c.value != 0);
  if (c.what == "active-stage") return logic.SetActiveStage(c.stage);
  if (c.what == "stage-colour") {
    return logic.SetStageColour(c.stage, static_cast<uint8_t>(c.colour >> 16), static_cast<uint8_t>(c.colour >> 8),
                                static_cast<uint8_t>(c.colour));
  }
  if (c.what == "rate") return logic.SetReportRate(value);
  if (c.what == "lift-off") return logic.SetSystemStage(entry::kLiftOff, value);
  if (c.what == "angle-snap") return logic.SetSystemStage(entry::kAngleSnap, value);
  if (c.what == "sleep") return logic.SetSystemStage(entry::kSleepTime, value);
  return logic.SetSystemStage(entry::kDeepSleep, value);
}

int SetUsage(const std::string& problem) {
  std::fprintf(stderr, "zintorctl: %s\n%s\n", problem.c_str(), kSetUsage);
  return kExitUsage;
}

// The outcome of a change: the profile document written, then the record.
int Outcome(MouseDeviceLogic& logic, const DeviceResult& result) {
  if (!logic.LastSaveSucceeded() && result.notSaved.empty()) {
    // Settings the mouse does not hold, only saved.
    std::fprintf(stderr, "zintorctl: set: the profile could not be saved: %s\n", logic.SaveError().c_str());
    return kExitFailure;
  }
  if (!result.Ok()) {
    if (result.readBack) std::fprintf(stderr, "zintorctl: set: the mouse's settings were read back as they are\n");
    return ReportDeviceFailure("set", result);
  }
  return kExitOk;
}

// ---- set lighting ------------------------------------------------------------

int RunSetLighting(Context& context, const MouseInterface& found, const std::vector<std::string>& args) {
  const lighting::LightModeList modes =
      lighting::LoadLightModeList(devices::kMouseTypeWord, profiles::kMouseLightingIndex);
  std::string problem;
  const std::optional<LightingChange> change = ParseLightingChange(args, modes, "mouse", &problem);
  if (!change) return SetUsage(problem);
  MouseSession session(context);
  if (!session.Open("set", found) || !session.Read("set")) return kExitFailure;
  MouseDeviceLogic& logic = session.Logic();
  const profiles::LIGHT_INFO info = Changed(logic.ProfileData().GetLightInfo(), *change);
  if (const int status = Outcome(logic, logic.SetLighting(info)); status != kExitOk) return status;
  std::printf("lighting: mode %u %s, brightness %u, speed %u, direction %u, multicolour %u, colour %s\n", info.mode,
              modes.At(info.mode)->name.c_str(), info.brightness, info.speed, info.effectOption, info.multiColor,
              ColourText(info.red, info.green, info.blue).c_str());
  return kExitOk;
}

int RunSet(Context& context, const std::vector<std::string>& args) {
  const bool lighting = !args.empty() && args[0] == "lighting";
  const bool keyboardSetting = !args.empty() && IsKeyboardSetting(args[0]);
  std::string problem;
  const std::optional<Change> change = lighting || keyboardSetting ? std::nullopt : ParseChange(args, &problem);
  if (!lighting && !keyboardSetting && !change) return SetUsage(problem);
  const std::optional<MouseInterface> found = FindCommandInterface(context, "set");
  if (!found) return kExitFailure;
  if (found->family == hid::DeviceFamily::Keyboard) return RunKeyboardSet(context, *found, args);
  if (keyboardSetting) return SetUsage("'" + args[0] + "' is a keyboard setting; the device found is no keyboard");
  if (found->family == hid::DeviceFamily::MousePad) {
    if (!lighting) return SetUsage("the mouse pad has no setting '" + args[0] + "'; it takes set lighting");
    return RunPadSetLighting(context, *found, args);
  }
  if (lighting) return RunSetLighting(context, *found, args);
  MouseSession session(context);
  if (!session.Open("set", *found) || !session.Read("set")) return kExitFailure;
  MouseDeviceLogic& logic = session.Logic();
  if (change->what == "rate") {
    if (change->value >= logic.ReportRateChoices()) {
      return Usage("report-rate choices 4 and 5 exist only on the second receiver");
    }
    // The page keeps the choice of a model whose rate lives in the
    // receiver's entry (the second receiver) in the profile, but the
    // settings record has no place for it: the mouse would not change.
    if (logic.ReportRateEntryIndex() == devices::entry::kReportRateReceiver) {
      std::fprintf(stderr,
                   "zintorctl: set: the mouse on the second receiver is not sent a report-rate choice; "
                   "nothing was changed\n");
      return kExitFailure;
    }
  }
  if (change->what == "stage-enabled" && change->value == 0) {
    const auto& stages = logic.Stages();
    const auto enabled = std::count_if(stages.begin(), stages.end(), [](const auto& s) { return s.enabled != 0; });
    if (enabled == 1 && stages[static_cast<size_t>(change->stage)].enabled != 0) {
      std::fprintf(stderr, "zintorctl: set: stage %d is the only enabled stage; the last one cannot be switched off\n",
                   change->stage);
      return kExitFailure;
    }
  }
  if (const int status = Outcome(logic, Apply(logic, *change)); status != kExitOk) return status;
  if (change->what == "dpi") {
    // What the mouse now holds, as the page shows it, and how the typed value was taken.
    const int taken = devices::NormaliseDpi(change->value);
    std::printf("stage %d: %d DPI (code %u", change->stage, logic.StageDpi(change->stage),
                logic.Stages()[static_cast<size_t>(change->stage)].x);
    if (taken != change->value) std::printf("; %d taken as %d", change->value, taken);
    std::printf(")\n");
  }
  return kExitOk;
}

int RunBattery(Context& context, const std::vector<std::string>& args) {
  if (!args.empty()) return Usage("battery takes no arguments");
  const std::optional<MouseInterface> found = FindCommandInterface(context, "battery");
  if (!found) return kExitFailure;
  if (found->family == hid::DeviceFamily::MousePad) return RunPadBattery(context, *found);
  if (found->family == hid::DeviceFamily::Keyboard) return RunKeyboardBattery(context, *found);
  MouseSession session(context);
  if (!session.Open("battery", *found)) return kExitFailure;
  MouseDeviceLogic& logic = session.Logic();
  logic.CheckFirmware();
  if (!logic.BatterySupported()) {
    std::fprintf(stderr, "zintorctl: battery: this firmware does not report its battery (0x0103 or later does)\n");
    return kExitFailure;
  }
  const std::optional<devices::BatteryBlock> block = logic.ReadBattery();
  if (!block) {
    std::fprintf(stderr, "zintorctl: battery: the mouse did not answer\n");
    return kExitFailure;
  }
  return PrintBattery(*block, context.json);
}

}  // namespace

const CommandRegistration kSettingsCommand{
    {"settings", "settings              the active profile's settings record of the mouse, the mouse pad or the keyboard,\n"
                 "                      decoded",
     RunSettings}};

const CommandRegistration kSetCommand{
    {"set", "set SETTING VALUE...  change a mouse setting as the page does: dpi, stage-enabled, active-stage,\n"
            "                      stage-colour, rate, lift-off, angle-snap, sleep, deep-sleep, lighting\n"
            "                      (the mouse pad: lighting; the keyboard: lighting, polling-rate, win-lock,\n"
            "                      w-flag, six-key)",
     RunSet}};

const CommandRegistration kBatteryCommand{
    {"battery", "battery               the battery level and charge state of the mouse, the mouse pad or the keyboard", RunBattery}};

}  // namespace zintor::ctl

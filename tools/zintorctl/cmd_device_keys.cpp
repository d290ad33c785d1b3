// zintorctl keys: the keys of the mouse or the keyboard as the device's
// table holds them, a key given a function the way the Buttons tab gives it
// (profile, document, device), and the profile's keys with their macros
// sent to the device. The mouse or the keyboard is the one --device names,
// or else the first found, the mouse first.

#include <json/json.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "keyboard_commands.h"
#include "keys/function_names.h"
#include "keys/keyboard_logical_keys.h"
#include "macros/macro_store.h"
#include "mouse_session.h"
#include "profiles/document_paths.h"

namespace zintor::ctl {
namespace {

using devices::KeyboardDeviceLogic;
using devices::MacroDownload;
using devices::MouseDeviceLogic;

// What differs between the devices with keys.
struct KeyDevice {
  const char* name;
  const char* typeWord;  // its user folder's
  size_t keyCount;     // logical keys in the profile
  size_t sentCount;    // the first of them, which the device's table takes
  uint8_t noPosition;  // the device's mark for a key it has no position for
};
constexpr KeyDevice kMouseKeys{"mouse", devices::kMouseTypeWord, devices::kLogicalKeyCount, devices::kLogicalKeyCount, devices::kNoKeyPosition};
constexpr KeyDevice kKeyboardKeys{"keyboard", devices::kKeyboardTypeWord, keys::kLogicalKeyCount, keys::kSentLogicalKeyCount,
                                  devices::kKeyboardNoPosition};

constexpr const char* kUsage =
    "usage: keys                      each key, its position, current and default function\n"
    "       keys assign KEY FUNCTION  give key KEY (0-11 on the mouse, 0-169 on the keyboard) a function,\n"
    "                                 then send the keys to the device\n"
    "       keys write                send the profile's keys and their macros to the device\n"
    "FUNCTION is one of:\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "zintorctl: keys: %s\n", problem.c_str());
  std::fprintf(stderr, "%s%s", kUsage, keys::FunctionWordsHelp().c_str());
  return kExitUsage;
}

std::vector<std::string> MacroNames(const std::string& folder) {
  macros::MacroStore store(folder);
  std::vector<std::string> names;
  for (const macros::MacroEntry& entry : store.LoadList()) names.push_back(entry.name);
  return names;
}

std::optional<size_t> KeyNumber(const std::string& text, size_t keyCount) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value >= keyCount) {
    return std::nullopt;
  }
  return value;
}

// The mouse reads its key table into the profile; the keyboard keeps the
// profile as the keys' authority, so what its table holds is read beside it.
std::vector<std::optional<keys::KeyAssignment>> HeldKeys(MouseDeviceLogic&) { return {}; }
std::vector<std::optional<keys::KeyAssignment>> HeldKeys(KeyboardDeviceLogic& logic) {
  std::vector<std::optional<keys::KeyAssignment>> held;
  if (const devices::DeviceResult read = logic.ReadHeldKeys(held); !read.Ok()) {
    std::fprintf(stderr, "zintorctl: keys: the keyboard's key table could not be read: %s\n", read.Describe().c_str());
  }
  return held;
}

template <typename Logic>
void PrintKeys(Logic& logic, const KeyDevice& device, bool json) {
  const std::vector<std::string> names = MacroNames(logic.GetUserFolder());
  const keys::KeyList list = logic.KeyList();
  const std::vector<std::optional<keys::KeyAssignment>> held = HeldKeys(logic);
  Json::Value rows(Json::arrayValue);
  for (size_t key = 0; key < device.keyCount && key < list.size(); ++key) {
    const bool sent = key < device.sentCount;
    const uint8_t position = logic.KeyPositions()[key];
    const bool placed = sent && position != device.noPosition;
    const std::string current = keys::FunctionWords(list[key].current, names);
    const std::string standard = keys::FunctionWords(list[key].defaultValue, names);
    // What the device holds, when it holds something else than the profile.
    const std::optional<keys::KeyAssignment> other =
        key < held.size() && held[key] && !(*held[key] == list[key].current) ? held[key] : std::nullopt;
    const std::string otherWords = other ? keys::FunctionWords(*other, names) : std::string();
    if (json) {
      Json::Value row;
      row["key"] = static_cast<int>(key);
      row["position"] = placed ? Json::Value(position) : Json::Value(Json::nullValue);
      row["current"] = current;
      row["default"] = standard;
      row["modified"] = list[key].IsModified();
      if (!sent) row["sent"] = false;
      if (other) row["onDevice"] = otherWords;
      rows.append(row);
      continue;
    }
    const std::string where = !sent ? "-" : placed ? std::to_string(position) : "none";
    const int width = device.keyCount > 100 ? 3 : 2;
    std::printf("key %*zu  position %-4s  %-32s  default: %s%s\n", width, key, where.c_str(), current.c_str(),
                standard.c_str(), other ? ("  (on the " + std::string(device.name) + ": " + otherWords + ")").c_str() : "");
  }
  if (json) std::cout << rows << '\n';
}

// Macros first, then the key table that refers to them.
template <typename Logic>
int Send(Logic& logic, const KeyDevice& device, const char* commandName) {
  const MacroDownload download = logic.WriteKeysAndMacros();
  if (download.eventsOver > 0) {
    std::fprintf(stderr,
                 "zintorctl: %s: the macros the keys use do not fit into the %s (%d events too many); "
                 "nothing was sent\n",
                 commandName, device.name, download.eventsOver - 1);
    return kExitFailure;
  }
  if (!download.exchange.Ok()) return ReportDeviceFailure(commandName, download.exchange);
  return kExitOk;
}

template <typename Logic>
int Assign(Logic& logic, const KeyDevice& device, size_t key, const keys::ParsedFunction& parsed,
           const std::vector<std::string>& names) {
  const keys::KeyList list = logic.KeyList();
  if (key >= list.size()) {
    std::fprintf(stderr, "zintorctl: keys assign: the profile has no key %zu\n", key);
    return kExitFailure;
  }
  const keys::KeyAssignment value = parsed.restoreDefault ? list[key].defaultValue : *parsed.value;
  if (const devices::DeviceResult saved = logic.SetKeyAssignment(key, value); !saved.Ok()) {
    return ReportDeviceFailure("keys assign", saved);
  }
  if (key >= device.sentCount) {
    std::fprintf(stderr, "zintorctl: keys assign: key %zu is never sent to the %s; the profile keeps the function\n",
                 key, device.name);
  } else if (logic.KeyPositions()[key] == device.noPosition) {
    std::fprintf(stderr, "zintorctl: keys assign: this %s has no key %zu; the profile keeps the function\n",
                 device.name, key);
  }
  if (const int sent = Send(logic, device, "keys assign"); sent != kExitOk) return sent;
  std::printf("key %zu: %s\n", key, keys::FunctionWords(value, names).c_str());
  return kExitOk;
}

// One keys sub-command on an attached, read device: `args` without the
// command's own name.
template <typename Logic>
int RunOn(Logic& logic, const KeyDevice& device, Context& context, const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintKeys(logic, device, context.json);
    return kExitOk;
  }
  if (args[0] == "write") {
    // Reading the mouse put its table into the profile data: the profile's
    // document is what is sent.
    logic.LoadProfileDocument();
    if (const int sent = Send(logic, device, "keys write"); sent != kExitOk) return sent;
    std::printf("the keys of the profile were sent to the %s\n", device.name);
    return kExitOk;
  }
  const std::optional<size_t> key = KeyNumber(args[1], device.keyCount);
  const std::vector<std::string> names = MacroNames(logic.GetUserFolder());
  return Assign(logic, device, *key, keys::ParseFunctionWords(std::span(args).subspan(2), names), names);
}

// The mouse or the keyboard: the pad has no keys.
std::optional<MouseInterface> FindKeyDevice(Context& context) {
  if (!context.device.empty()) {
    std::optional<MouseInterface> found = FindCommandInterface(context, "keys");
    if (found && found->family == hid::DeviceFamily::MousePad) {
      std::fprintf(stderr, "zintorctl: keys: the mouse pad has no keys\n");
      return std::nullopt;
    }
    return found;
  }
  if (std::optional<MouseInterface> mouse = FindMouseCommandInterface(context, nullptr)) return mouse;
  context.device = "keyboard";
  std::optional<MouseInterface> keyboard = FindCommandInterface(context, nullptr);
  context.device.clear();
  if (!keyboard) std::fprintf(stderr, "zintorctl: keys: no mouse or keyboard found (try --sim mouse)\n");
  return keyboard;
}

int RunKeys(Context& context, const std::vector<std::string>& args) {
  // The words are checked before any device is touched.
  const bool assign = !args.empty() && args[0] == "assign";
  if (!args.empty() && !assign && !(args[0] == "write" && args.size() == 1)) {
    return Usage(args[0] == "write" ? "keys write takes no arguments" : "unknown sub-command '" + args[0] + "'");
  }
  if (assign && args.size() < 3) return Usage("keys assign needs a key and a function");

  const std::optional<MouseInterface> found = FindKeyDevice(context);
  if (!found) return kExitFailure;
  const bool keyboard = found->family == hid::DeviceFamily::Keyboard;
  const KeyDevice& device = keyboard ? kKeyboardKeys : kMouseKeys;
  if (assign) {
    if (!KeyNumber(args[1], device.keyCount)) {
      return Usage("key '" + args[1] + "' is not a key number from 0 to " + std::to_string(device.keyCount - 1));
    }
    const std::vector<std::string> names = MacroNames(profiles::UserFolderOf(device.typeWord));
    const keys::ParsedFunction parsed = keys::ParseFunctionWords(std::span(args).subspan(2), names);
    if (!parsed.Ok()) return Usage(parsed.error);
  }
  const std::string commandName = args.empty() ? "keys" : "keys " + args[0];
  if (keyboard) {
    KeyboardDeviceLogic logic(*context.backend);
    if (!OpenKeyboard(logic, *found, commandName.c_str())) return kExitFailure;
    return RunOn(logic, device, context, args);
  }
  MouseSession session(context);
  if (!session.Open(commandName.c_str(), *found) || !session.Read(commandName.c_str())) return kExitFailure;
  return RunOn(session.Logic(), device, context, args);
}

}  // namespace

const CommandRegistration kKeysCommand{
    {"keys",
     "keys  each key of the mouse or the keyboard: its position, current and default function\n"
     "keys assign KEY FUNCTION  give key KEY (0-11 on the mouse, 0-169 on the keyboard) a function (button left, "
     "dpi loop, key ctrl+a, media play, macro NAME --repeat N, gun N, default, ...) and send the keys to the device\n"
     "keys write  send the profile's keys and the macros they use to the device",
     RunKeys}};

}  // namespace zintor::ctl

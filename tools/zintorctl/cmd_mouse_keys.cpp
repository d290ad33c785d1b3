// zintorctl keys: the mouse's keys as its table holds them, a key given a
// function the way the Buttons tab gives it (profile, document, mouse), and
// the profile's keys with their macros sent to the mouse.

#include <json/json.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "keys/function_names.h"
#include "macros/macro_store.h"
#include "mouse_session.h"

namespace zintor::ctl {
namespace {

using devices::MacroDownload;
using devices::MouseDeviceLogic;

constexpr const char* kUsage =
    "usage: keys                      each key, its position, current and default function\n"
    "       keys assign KEY FUNCTION  give key KEY (0-11) a function, then send the keys to the mouse\n"
    "       keys write                send the profile's keys and their macros to the mouse\n"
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

std::optional<size_t> KeyNumber(const std::string& text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value >= devices::kLogicalKeyCount) {
    return std::nullopt;
  }
  return value;
}

void PrintKeys(MouseDeviceLogic& logic, bool json) {
  const std::vector<std::string> names = MacroNames(logic.GetUserFolder());
  const keys::KeyList list = logic.KeyList();
  Json::Value rows(Json::arrayValue);
  for (size_t key = 0; key < devices::kLogicalKeyCount && key < list.size(); ++key) {
    const uint8_t position = logic.KeyPositions()[key];
    const std::string current = keys::FunctionWords(list[key].current, names);
    const std::string standard = keys::FunctionWords(list[key].defaultValue, names);
    if (json) {
      Json::Value row;
      row["key"] = static_cast<int>(key);
      row["position"] = position == devices::kNoKeyPosition ? Json::Value(Json::nullValue) : Json::Value(position);
      row["current"] = current;
      row["default"] = standard;
      row["modified"] = list[key].IsModified();
      rows.append(row);
      continue;
    }
    const std::string where = position == devices::kNoKeyPosition ? "none" : std::to_string(position);
    std::printf("key %2zu  position %-4s  %-32s  default: %s\n", key, where.c_str(), current.c_str(),
                standard.c_str());
  }
  if (json) std::cout << rows << '\n';
}

// Macros first, then the key table that refers to them.
int Send(MouseDeviceLogic& logic, const char* commandName) {
  const MacroDownload download = logic.WriteKeysAndMacros();
  if (download.eventsOver > 0) {
    std::fprintf(stderr,
                 "zintorctl: %s: the macros the keys use do not fit into the mouse (%d events too many); "
                 "nothing was sent\n",
                 commandName, download.eventsOver - 1);
    return kExitFailure;
  }
  if (!download.exchange.Ok()) return ReportDeviceFailure(commandName, download.exchange);
  return kExitOk;
}

int Assign(Context& context, const std::vector<std::string>& args) {
  if (args.size() < 2) return Usage("keys assign needs a key and a function");
  const std::optional<size_t> key = KeyNumber(args[0]);
  if (!key) return Usage("key '" + args[0] + "' is not a key number from 0 to 11");

  MouseSession session(context);
  MouseDeviceLogic& logic = session.Logic();
  const std::vector<std::string> names = MacroNames(logic.GetUserFolder());
  const keys::ParsedFunction parsed = keys::ParseFunctionWords(std::span(args).subspan(1), names);
  if (!parsed.Ok()) return Usage(parsed.error);

  if (!session.Open("keys assign") || !session.Read("keys assign")) return kExitFailure;
  const keys::KeyList list = logic.KeyList();
  if (*key >= list.size()) {
    std::fprintf(stderr, "zintorctl: keys assign: the profile has no key %zu\n", *key);
    return kExitFailure;
  }
  const keys::KeyAssignment value = parsed.restoreDefault ? list[*key].defaultValue : *parsed.value;
  if (const devices::DeviceResult saved = logic.SetKeyAssignment(*key, value); !saved.Ok()) {
    return ReportDeviceFailure("keys assign", saved);
  }
  if (logic.KeyPositions()[*key] == devices::kNoKeyPosition) {
    std::fprintf(stderr, "zintorctl: keys assign: this mouse has no key %zu; the profile keeps the function\n", *key);
  }
  if (const int sent = Send(logic, "keys assign"); sent != kExitOk) return sent;
  std::printf("key %zu: %s\n", *key, keys::FunctionWords(value, names).c_str());
  return kExitOk;
}

int Write(Context& context) {
  MouseSession session(context);
  if (!session.Open("keys write") || !session.Read("keys write")) return kExitFailure;
  // Reading the mouse put its table into the profile data: the profile's
  // document is what is sent.
  session.Logic().LoadProfileDocument();
  if (const int sent = Send(session.Logic(), "keys write"); sent != kExitOk) return sent;
  std::printf("the keys of the profile were sent to the mouse\n");
  return kExitOk;
}

int RunKeys(Context& context, const std::vector<std::string>& args) {
  if (args.empty()) {
    MouseSession session(context);
    if (!session.Open("keys") || !session.Read("keys")) return kExitFailure;
    PrintKeys(session.Logic(), context.json);
    return kExitOk;
  }
  if (args[0] == "assign") return Assign(context, {args.begin() + 1, args.end()});
  if (args[0] == "write" && args.size() == 1) return Write(context);
  return Usage(args[0] == "write" ? "keys write takes no arguments" : "unknown sub-command '" + args[0] + "'");
}

}  // namespace

const CommandRegistration kKeysCommand{
    {"keys",
     "keys  each mouse key: its position, current and default function\n"
     "keys assign KEY FUNCTION  give key 0-11 a function (button left, dpi loop, key ctrl+a, media play, "
     "macro NAME --repeat N, gun N, default, ...) and send the keys to the mouse\n"
     "keys write  send the profile's keys and the macros they use to the mouse",
     RunKeys}};

}  // namespace zintor::ctl

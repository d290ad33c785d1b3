#include "sim/mouse_state_file.h"

#include <json/json.h>

#include <algorithm>
#include <array>

#include "platform/atomic_file.h"
#include "profiles/json_document.h"
#include "protocol/hex_text.h"

namespace zintor::sim {
namespace {

constexpr const char* kFormat = "zintor simulated mouse memory";
constexpr int kVersion = 1;

struct Area {
  const char* key;
  std::vector<uint8_t> MouseMemory::*member;
};

// The areas the mouse keeps while unplugged; the default key table is its
// firmware's own and the light frame is gone with the power.
constexpr std::array<Area, 6> kAreas = {{
    {"settings", &MouseMemory::settings},
    {"keys", &MouseMemory::keys},
    {"secondKeys", &MouseMemory::secondKeys},
    {"paged", &MouseMemory::paged},
    {"macro", &MouseMemory::macro},
    {"recoil", &MouseMemory::recoil},
}};

}  // namespace

StateLoad LoadMouseState(const std::string& path, MouseMemory& memory, std::string* error) {
  auto invalid = [&](const std::string& reason) {
    if (error) *error = reason;
    return StateLoad::Invalid;
  };
  // The same reader as the program's documents: bounded, non-blocking, and
  // never throwing on what the file holds.
  const profiles::LoadedDocument loaded =
      profiles::LoadJsonDocumentWithState(path, profiles::DocumentKind::SimulatorState, profiles::Links::Follow);
  if (loaded.state == profiles::DocumentState::Missing) return StateLoad::Missing;
  if (loaded.state == profiles::DocumentState::Unreadable) return invalid(loaded.detail);
  const Json::Value& root = loaded.root;
  if (loaded.state != profiles::DocumentState::Loaded || !root.isObject()) {
    return invalid(path + ": not a simulated mouse memory file");
  }
  const Json::Value& format = root["format"];
  if (!format.isString() || format.asString() != kFormat) return invalid(path + ": not a simulated mouse memory file");

  MouseMemory updated = memory;
  for (const Area& area : kAreas) {
    const Json::Value& value = root[area.key];
    if (!value.isString()) continue;  // absent, or of another type: the area stays as it is
    const auto bytes = protocol::ParseHex(value.asString());
    if (!bytes) return invalid(path + ": area \"" + area.key + "\" is not hex text");
    std::vector<uint8_t>& target = updated.*area.member;
    std::copy_n(bytes->begin(), std::min(bytes->size(), target.size()), target.begin());
  }
  memory = std::move(updated);
  return StateLoad::Loaded;
}

bool SaveMouseState(const std::string& path, const MouseMemory& memory, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = path + ": " + reason;
    return false;
  };
  Json::Value root(Json::objectValue);
  root["format"] = kFormat;
  root["version"] = kVersion;
  for (const Area& area : kAreas) root[area.key] = protocol::ToHex(memory.*area.member);
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "   ";
  const std::string document = Json::writeString(writer, root) + "\n";

  // A path the user named: a link leads to its target, and a write killed
  // half-way leaves the previous memory whole.
  std::string why;
  if (!platform::WriteFileAtomically(path, document, platform::WriteTarget::UserChosen, &why)) {
    return fail("cannot write: " + why);
  }
  return true;
}

}  // namespace zintor::sim

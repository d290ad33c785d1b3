#include "sim/mouse_state_file.h"

#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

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
    if (error) *error = path + ": " + reason;
    return StateLoad::Invalid;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return StateLoad::Missing;
    return invalid(std::strerror(errno));
  }
  std::stringstream text;
  text << in.rdbuf();
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string parseErrors;
  const std::string document = text.str();
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  if (!reader->parse(document.data(), document.data() + document.size(), &root, &parseErrors) ||
      !root.isObject()) {
    return invalid("not a simulated mouse memory file");
  }
  const Json::Value& format = root["format"];
  if (!format.isString() || format.asString() != kFormat) return invalid("not a simulated mouse memory file");

  MouseMemory loaded = memory;
  for (const Area& area : kAreas) {
    const Json::Value& value = root[area.key];
    if (!value.isString()) continue;  // absent, or of another type: the area stays as it is
    const auto bytes = protocol::ParseHex(value.asString());
    if (!bytes) return invalid(std::string("area \"") + area.key + "\" is not hex text");
    std::vector<uint8_t>& target = loaded.*area.member;
    std::copy_n(bytes->begin(), std::min(bytes->size(), target.size()), target.begin());
  }
  memory = std::move(loaded);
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

  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
  size_t written = 0;
  while (written < document.size()) {
    const ssize_t n = ::write(fd, document.data() + written, document.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool synced = written == document.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return fail("cannot write: " + reason);
  }
  return true;
}

}  // namespace zintor::sim

#include "sim/mouse_config.h"

#include <algorithm>
#include <array>

namespace zintor::sim {
namespace {

struct NumberField {
  const char* key;
  unsigned long min;
  unsigned long max;
  const char* meaning;
  void (*store)(MouseConfig&, unsigned long);
};

template <typename T>
T As(unsigned long n) {
  return static_cast<T>(n);
}

constexpr std::array<NumberField, 10> kNumberFields = {{
    {"firmware", 0, 0xFFFF, "the firmware version", [](MouseConfig& c, unsigned long n) { c.firmware = As<uint16_t>(n); }},
    {"sensor", 0, 0xFFFF, "the sensor identifier", [](MouseConfig& c, unsigned long n) { c.sensor = As<uint16_t>(n); }},
    {"step", 1, 0xFF, "the DPI step", [](MouseConfig& c, unsigned long n) { c.step = As<uint8_t>(n); }},
    {"base", 0, 0xFFFF, "the DPI base", [](MouseConfig& c, unsigned long n) { c.base = As<uint16_t>(n); }},
    // 3 bytes per position within a key table of 512 bytes.
    {"keys", 1, 170, "the number of key positions", [](MouseConfig& c, unsigned long n) { c.keys = As<uint8_t>(n); }},
    {"macro", 0, 0xFF, "the macro capacity in units of 128 bytes",
     [](MouseConfig& c, unsigned long n) { c.macroUnits = As<uint8_t>(n); }},
    {"battery", 0, 100, "the battery level in percent", [](MouseConfig& c, unsigned long n) { c.battery = As<uint8_t>(n); }},
    {"charging", 0, 1, "the charging flag", [](MouseConfig& c, unsigned long n) { c.charging = n != 0; }},
    {"linked", 0, 1, "the link flag", [](MouseConfig& c, unsigned long n) { c.linked = n != 0; }},
    {"light", 0, 0xFF, "the lighting mode code of the factory records (0 steady)",
     [](MouseConfig& c, unsigned long n) { c.lightMode = As<uint8_t>(n); }},
}};

}  // namespace

std::optional<MouseConfig> ParseMouseConfig(const SimRequest& request, bool receiverModel, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<MouseConfig> {
    if (error) *error = reason;
    return std::nullopt;
  };
  MouseConfig config;
  for (const auto& [key, value] : request.options) {
    if (key == "state") {
      if (value.empty()) return fail("state needs a file name");
      config.stateFile = value;
      continue;
    }
    if (key == "fault") {
      std::string reason;
      const auto faults = ParseFaultOption(value, &reason);
      if (!faults) return fail(reason);
      config.faults = *faults;
      continue;
    }
    const NumberField* field = nullptr;
    for (const NumberField& candidate : kNumberFields) {
      if (key == candidate.key) field = &candidate;
    }
    if (field == nullptr) {
      return fail("unknown option '" + key + "' for " + request.model +
                  " (firmware, sensor, step, base, keys, macro, battery, charging, linked, light, state, fault)");
    }
    if (key == "linked" && !receiverModel) return fail("linked applies only to a receiver");
    const auto number = NumberOption(request, key, 0, field->max);
    if (!number || *number < field->min) {
      return fail(key + "=" + value + ": " + field->meaning + " must be a number from " +
                  std::to_string(field->min) + " to " + std::to_string(field->max));
    }
    field->store(config, *number);
  }
  return config;
}

std::string MouseOptionsHelp() {
  auto line = [](std::string left, const std::string& right) {
    left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
    return left + right + "\n";
  };
  std::string help;
  for (const NumberField& field : kNumberFields) {
    help += line(std::string(field.key) + "=" + std::to_string(field.min) + "-" + std::to_string(field.max),
                 std::string(field.meaning) + (std::string(field.key) == "linked" ? " (receivers only)" : ""));
  }
  help += line("state=FILE", "where the mouse keeps its memory between runs");
  help += line("fault=F[@N][+...]", FaultOptionHelp());
  return help;
}

}  // namespace zintor::sim

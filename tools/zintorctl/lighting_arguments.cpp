#include "lighting_arguments.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "lighting/light_info_rules.h"
#include "lighting/lighting_tables.h"

namespace zintor::ctl {
namespace {

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string OfferedModes(const lighting::LightModeList& modes) {
  std::string names;
  for (size_t i = 0; i < modes.Count(); ++i) {
    if (!modes.modes[i].offered) continue;
    names += (names.empty() ? "" : ", ") + std::to_string(i) + " " + modes.modes[i].name;
  }
  return names;
}

// A mode by its number or its name (any case); only modes the page offers.
std::optional<int> FindMode(const lighting::LightModeList& modes, const std::string& text, std::string_view device,
                            std::string* problem) {
  std::optional<int> index = ParseNumber(text, 0, static_cast<int>(modes.Count()) - 1);
  for (size_t i = 0; !index && i < modes.Count(); ++i) {
    if (Lowered(modes.modes[i].name) == Lowered(text)) index = static_cast<int>(i);
  }
  if (!index || !modes.At(*index)->offered) {
    *problem = "lighting mode '" + text + "' is not one of the " + std::string(device) + "'s: " + OfferedModes(modes);
    return std::nullopt;
  }
  return index;
}

}  // namespace

std::optional<int> ParseNumber(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int value = std::atoi(text.c_str());
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<uint32_t> ParseColour(const std::string& text) {
  std::string digits = text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6) return std::nullopt;
  for (const char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

std::string ColourText(uint8_t red, uint8_t green, uint8_t blue) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", red, green, blue);
  return text;
}

std::optional<LightingChange> ParseLightingChange(const std::vector<std::string>& args,
                                                  const lighting::LightModeList& modes, std::string_view device,
                                                  std::string* problem) {
  if (args.size() < 2) {
    *problem = "set lighting needs a mode";
    return std::nullopt;
  }
  LightingChange change;
  const std::optional<int> mode = FindMode(modes, args[1], device, problem);
  if (!mode) return std::nullopt;
  change.mode = *mode;
  struct Level {
    const char* option;
    int high;
    std::optional<int>* value;
  };
  const Level levels[] = {{"--brightness", lighting::kMaxLevel, &change.brightness},
                          {"--speed", lighting::kMaxLevel, &change.speed},
                          {"--multicolour", 1, &change.multiColour},
                          {"--direction", 1, &change.direction}};
  for (size_t i = 2; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) {
      *problem = option + " needs a value";
      return std::nullopt;
    }
    const std::string& text = args[i + 1];
    if (option == "--colour") {
      change.colour = ParseColour(text);
      if (!change.colour) {
        *problem = "colour '" + text + "' is not RRGGBB";
        return std::nullopt;
      }
      continue;
    }
    const Level* level = nullptr;
    for (const Level& l : levels) {
      if (option == l.option) level = &l;
    }
    if (level == nullptr) {
      *problem = "unknown lighting option '" + option + "'";
      return std::nullopt;
    }
    *level->value = ParseNumber(text, 0, level->high);
    if (!*level->value) {
      *problem = std::string(level->option + 2) + " '" + text + "' is not a number from 0 to " +
                 std::to_string(level->high);
      return std::nullopt;
    }
  }
  return change;
}

profiles::LIGHT_INFO Changed(profiles::LIGHT_INFO info, const LightingChange& c) {
  info = lighting::WithMode(info, c.mode).value_or(info);
  if (c.brightness) info = lighting::WithBrightness(info, *c.brightness);
  if (c.speed) info = lighting::WithSpeed(info, *c.speed);
  if (c.colour) info = lighting::WithPickedColour(info, *c.colour);
  if (c.multiColour) info = lighting::WithMultiColour(info, *c.multiColour != 0);
  if (c.direction) info = lighting::WithDirection(info, *c.direction != 0);
  return info;
}

}  // namespace zintor::ctl

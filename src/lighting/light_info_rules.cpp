#include "lighting/light_info_rules.h"

#include <algorithm>

#include "lighting/lighting_tables.h"

namespace zintor::lighting {
namespace {

constexpr uint8_t kMaxComponent = 255;

std::optional<uint8_t> ByteIndex(int index) {
  if (index < 0 || index > 255) return std::nullopt;
  return uint8_t(index);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

uint32_t ColourOf(const LIGHT_INFO& info) { return ArgbOf(info.red, info.green, info.blue); }

bool IsFirstDirection(const LIGHT_INFO& info) { return info.effectOption != 0; }

ColourEditValue ReadColourEdit(std::string_view text) {
  // The leading decimal digits, as the decimal conversion reads numbers
  // everywhere else: "12a" is 12, "a12" is 0.
  const std::string_view trimmed = Trimmed(text);
  unsigned value = 0;
  for (char c : trimmed) {
    if (c < '0' || c > '9') break;
    value = std::min<unsigned>(value * 10 + unsigned(c - '0'), kMaxComponent + 1);
  }
  const uint8_t byte = uint8_t(std::min<unsigned>(value, kMaxComponent));
  return {byte, std::to_string(byte)};
}

std::optional<LIGHT_INFO> WithMode(LIGHT_INFO info, int modeIndex) {
  const auto index = ByteIndex(modeIndex);
  if (!index) return std::nullopt;
  info.mode = *index;
  return info;
}

std::optional<LIGHT_INFO> WithSubMode(LIGHT_INFO info, int comboIndex) {
  const auto index = ByteIndex(comboIndex);
  if (!index) return std::nullopt;
  info.zzccLedMode = *index;
  return info;
}

std::optional<LIGHT_INFO> WithCustomGroup(LIGHT_INFO info, int comboIndex) {
  const auto index = ByteIndex(comboIndex);
  if (!index) return std::nullopt;
  info.customGroup = *index;
  return info;
}

LIGHT_INFO WithBrightness(LIGHT_INFO info, int level) {
  info.brightness = ClampLevel(level);
  return info;
}

LIGHT_INFO WithSpeed(LIGHT_INFO info, int level) {
  info.speed = ClampLevel(level);
  return info;
}

LIGHT_INFO WithDirection(LIGHT_INFO info, bool firstOption) {
  info.effectOption = firstOption ? 1 : 0;
  return info;
}

LIGHT_INFO WithMultiColour(LIGHT_INFO info, bool on) {
  info.multiColor = on ? 1 : 0;
  return info;
}

LIGHT_INFO WithPickedColour(LIGHT_INFO info, uint32_t argb) {
  const Rgb colour = RgbOf(argb);
  info.red = colour.red;
  info.green = colour.green;
  info.blue = colour.blue;
  info.multiColor = 0;
  return info;
}

LIGHT_INFO WithColourComponent(LIGHT_INFO info, ColourComponent component, uint8_t value) {
  switch (component) {
    case ColourComponent::Red: info.red = value; break;
    case ColourComponent::Green: info.green = value; break;
    case ColourComponent::Blue: info.blue = value; break;
  }
  info.multiColor = 0;
  return info;
}

}  // namespace zintor::lighting

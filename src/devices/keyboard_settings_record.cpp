#include "devices/keyboard_settings_record.h"

#include <algorithm>

namespace zintor::devices {

namespace k = keyboard_image;

uint16_t KeyboardBlockAddress(int profile) { return static_cast<uint16_t>(kKeyboardRecordStride * profile); }

KeyboardImage KeyboardImageOfBlock(std::span<const uint8_t, kKeyboardBlockSize> block, uint8_t activeProfile,
                                   std::span<const uint8_t> modeCodes) {
  KeyboardImage image{};
  std::copy(block.begin(), block.end(), image.begin());
  image[k::kActiveProfile] = activeProfile;
  const auto match = std::find(modeCodes.begin(), modeCodes.end(), image[k::kLightMode]);
  if (match != modeCodes.end()) image[k::kLightMode] = static_cast<uint8_t>(match - modeCodes.begin());
  image[k::kAlwaysZero] = 0;
  return image;
}

profiles::LIGHT_INFO KeyboardLightingOf(const KeyboardImage& image, profiles::LIGHT_INFO base, uint8_t currentMode) {
  base.mode = image[k::kLightMode] == kHostFrameModeCode ? currentMode : image[k::kLightMode];
  base.brightness = image[k::kBrightness];
  base.speed = static_cast<uint8_t>(kSpeedLevels - std::min<uint8_t>(image[k::kSpeed], kSpeedLevels));
  base.effectOption = image[k::kEffectOption];
  base.multiColor = image[k::kMultiColour];
  base.red = image[k::kRed];
  base.green = image[k::kGreen];
  base.blue = image[k::kBlue];
  base.zzccLedMode = image[k::kLedMode];
  base.customGroup = image[k::kCustomGroup];
  return base;
}

void PutKeyboardLighting(const profiles::LIGHT_INFO& light, std::span<const uint8_t> modeCodes, KeyboardImage& image) {
  uint8_t code = light.mode < modeCodes.size() ? modeCodes[light.mode] : light.mode;
  if (code == kFrameModeCodeA || code == kFrameModeCodeB) code = kHostFrameModeCode;
  image[k::kLightMode] = code;
  image[k::kBrightness] = light.brightness;
  image[k::kSpeed] = static_cast<uint8_t>(kSpeedLevels - std::min<uint8_t>(light.speed, kSpeedLevels));
  image[k::kEffectOption] = light.effectOption;
  image[k::kMultiColour] = light.multiColor;
  image[k::kRed] = light.red;
  image[k::kGreen] = light.green;
  image[k::kBlue] = light.blue;
  image[k::kAlwaysZero] = 0;
  image[k::kLedMode] = light.zzccLedMode;
  image[k::kCustomGroup] = light.customGroup;
}

void PutKeyboardSystemStages(const profiles::KEYBOARD_SYSTEM_STAGES& stages, KeyboardImage& image) {
  image[k::kWFlag] = static_cast<uint8_t>(stages.wFlag);
  image[k::kKey6Flag] = static_cast<uint8_t>(stages.key6Flag);
  image[k::kWinFlag] = static_cast<uint8_t>(stages.winFlag);
  image[k::kPollingRate] = static_cast<uint8_t>(stages.pollingRate);
}

void TakeKeyboardSystemStages(const KeyboardImage& image, profiles::KEYBOARD_SYSTEM_STAGES& stages) {
  stages.key6Flag = image[k::kKey6Flag];
  stages.wFlag = image[k::kWFlag];
  stages.winFlag = image[k::kWinFlag];
}

}  // namespace zintor::devices

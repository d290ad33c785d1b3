#include "devices/settings_record.h"

#include <algorithm>

namespace zintor::devices {
namespace {

size_t StageOffset(size_t stage) { return record::kStages + stage * profiles::kDpiStageSize; }

}  // namespace

int ModeIndexOfCode(std::span<const uint8_t> modeCodes, uint8_t code) {
  const auto found = std::find(modeCodes.begin(), modeCodes.end(), code);
  return found == modeCodes.end() ? -1 : static_cast<int>(found - modeCodes.begin());
}

SettingsRecord KeptImage(const SettingsRecord& bytes, std::span<const uint8_t> modeCodes) {
  SettingsRecord image = bytes;
  const int index = ModeIndexOfCode(modeCodes, bytes[record::kLightMode]);
  if (index >= 0) image[record::kLightMode] = static_cast<uint8_t>(index);
  image[record::kZero] = 0;
  return image;
}

MouseSettings DecodeSettingsRecord(const SettingsRecord& bytes, std::span<const uint8_t> modeCodes) {
  MouseSettings s;
  s.activeProfile = bytes[record::kActiveProfile];
  const int index = ModeIndexOfCode(modeCodes, bytes[record::kLightMode]);
  s.lightModeMatched = index >= 0;
  s.lightMode = index >= 0 ? static_cast<uint8_t>(index) : bytes[record::kLightMode];
  // Brightness and speed are levels 0 to 4 on both sides; a foreign byte is
  // held at the ends rather than passed on to index a level table.
  s.brightness = std::min<uint8_t>(bytes[record::kBrightness], kMaxLightBrightness);
  s.speed = static_cast<uint8_t>(kMaxLightSpeed - std::min<uint8_t>(bytes[record::kSpeed], kMaxLightSpeed));
  s.direction = bytes[record::kDirection];
  s.multiColour = bytes[record::kMultiColour];
  s.red = bytes[record::kRed];
  s.green = bytes[record::kGreen];
  s.blue = bytes[record::kBlue];
  for (size_t i = 0; i < kStageCount; ++i) {
    s.stages[i] = profiles::DecodeDpiStage(
        std::span<const uint8_t, profiles::kDpiStageSize>(bytes.data() + StageOffset(i), profiles::kDpiStageSize));
  }
  s.activeStage = bytes[record::kActiveStage];
  s.reportRate = bytes[record::kReportRate];
  s.sleepTime = static_cast<uint16_t>(bytes[record::kSleepTime] + 1);
  s.deepSleep = bytes[record::kDeepSleep];
  s.angleSnap = bytes[record::kAngleSnap];
  s.liftOff = bytes[record::kLiftOff];
  return s;
}

SettingsRecord EncodeSettingsRecord(const SettingsRecord& image, const MouseSettings& s,
                                    std::span<const uint8_t> modeCodes, uint8_t firstByte, size_t stageCount) {
  SettingsRecord out = image;
  out[record::kActiveProfile] = firstByte;
  const uint8_t index = s.lightMode >= kModeIndexLimit ? 0 : s.lightMode;
  out[record::kLightMode] = index < modeCodes.size() ? modeCodes[index] : index;
  out[record::kBrightness] = std::min<uint8_t>(s.brightness, kMaxLightBrightness);
  out[record::kSpeed] = static_cast<uint8_t>(kMaxLightSpeed - std::min<uint8_t>(s.speed, kMaxLightSpeed));
  out[record::kDirection] = s.direction;
  out[record::kMultiColour] = s.multiColour;
  out[record::kRed] = s.red;
  out[record::kGreen] = s.green;
  out[record::kBlue] = s.blue;
  out[record::kZero] = 0;
  out[record::kReportRate] = static_cast<uint8_t>(s.reportRate);
  out[record::kActiveStage] = s.activeStage;
  for (size_t i = 0; i < std::min(stageCount, kStageCount); ++i) {
    const auto stage = profiles::EncodeDpiStage(s.stages[i]);
    std::copy(stage.begin(), stage.end(), out.begin() + StageOffset(i));
  }
  // Sleep times outside 1..256 minutes have no byte; they are held at the ends.
  out[record::kSleepTime] = static_cast<uint8_t>(std::clamp<int>(s.sleepTime, 1, 256) - 1);
  out[record::kDeepSleep] = static_cast<uint8_t>(s.deepSleep);
  out[record::kAngleSnap] = static_cast<uint8_t>(s.angleSnap);
  out[record::kLiftOff] = static_cast<uint8_t>(s.liftOff);
  return out;
}

void PutLighting(const profiles::LIGHT_INFO& light, MouseSettings& settings) {
  settings.lightMode = light.mode;
  settings.brightness = light.brightness;
  settings.speed = light.speed;
  settings.direction = light.effectOption;
  settings.multiColour = light.multiColor;
  settings.red = light.red;
  settings.green = light.green;
  settings.blue = light.blue;
}

profiles::LIGHT_INFO TakeLighting(const MouseSettings& settings, profiles::LIGHT_INFO light) {
  light.mode = settings.lightMode;
  light.brightness = settings.brightness;
  light.speed = settings.speed;
  light.multiColor = settings.multiColour;
  light.red = settings.red;
  light.green = settings.green;
  light.blue = settings.blue;
  return light;
}

}  // namespace zintor::devices

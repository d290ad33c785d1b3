#include "devices/pad_settings_record.h"

#include <algorithm>

#include "lighting/preview_engine.h"

namespace zintor::devices {
namespace {

constexpr uint8_t kSpeedFlip = 4;

uint8_t FlipSpeed(uint8_t value) { return static_cast<uint8_t>(kSpeedFlip - value); }

}  // namespace

uint16_t PadRecordAddress(int profile) { return static_cast<uint16_t>(profile * kPadRecordStride); }

PadRecord PadImageOfBlock(std::span<const uint8_t, kPadReadSize> block, uint8_t activeProfile,
                          std::span<const uint8_t> modeCodes) {
  PadRecord image{};
  std::copy_n(block.begin(), kPadRecordSize, image.begin());
  image[pad_record::kActiveProfile] = activeProfile;
  const auto match = std::find(modeCodes.begin(), modeCodes.end(), image[pad_record::kLightMode]);
  if (match != modeCodes.end()) image[pad_record::kLightMode] = static_cast<uint8_t>(match - modeCodes.begin());
  image[pad_record::kSpeed] = FlipSpeed(image[pad_record::kSpeed]);
  return image;
}

PadRecord PadRecordOfImage(const PadRecord& image, std::span<const uint8_t> modeCodes) {
  PadRecord out = image;
  const uint8_t index = image[pad_record::kLightMode];
  if (index < modeCodes.size()) out[pad_record::kLightMode] = modeCodes[index];
  out[pad_record::kSpeed] = FlipSpeed(image[pad_record::kSpeed]);
  return out;
}

void PutPadLighting(const profiles::LIGHT_INFO& light, PadRecord& image) {
  // The preview's view of the record: levels within their tables, flags 0 or 1.
  const lighting::PreviewSettings s = lighting::SettingsOf(light);
  image[pad_record::kLightMode] = s.mode;
  image[pad_record::kBrightness] = s.brightness;
  image[pad_record::kSpeed] = s.speed;
  image[pad_record::kMultiColour] = s.multiColour ? 1 : 0;
  image[pad_record::kRed] = s.colour.red;
  image[pad_record::kGreen] = s.colour.green;
  image[pad_record::kBlue] = s.colour.blue;
}

profiles::LIGHT_INFO PadLightingOf(const PadRecord& image, profiles::LIGHT_INFO base) {
  base.mode = image[pad_record::kLightMode];
  base.brightness = image[pad_record::kBrightness];
  base.speed = image[pad_record::kSpeed];
  base.multiColor = image[pad_record::kMultiColour];
  base.red = image[pad_record::kRed];
  base.green = image[pad_record::kGreen];
  base.blue = image[pad_record::kBlue];
  return base;
}

}  // namespace zintor::devices

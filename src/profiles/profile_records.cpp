#include "profiles/profile_records.h"

namespace zintor::profiles {
namespace {

namespace light_info_offset {
constexpr size_t kMode = 0;
constexpr size_t kBrightness = 1;
constexpr size_t kSpeed = 2;
constexpr size_t kEffectOption = 3;
constexpr size_t kMultiColor = 4;
constexpr size_t kRed = 5;
constexpr size_t kGreen = 6;
constexpr size_t kBlue = 7;
constexpr size_t kUnused8 = 8;
constexpr size_t kUnused9 = 9;
constexpr size_t kPresent = 10;
constexpr size_t kZzccLedMode = 11;
constexpr size_t kCustomGroup = 12;
constexpr size_t kPreviousMode = 13;
}  // namespace light_info_offset

namespace audio_light_offset {
constexpr size_t kMode = 0;
constexpr size_t kBackgroundRed = 1;
constexpr size_t kBackgroundGreen = 2;
constexpr size_t kBackgroundBlue = 3;
constexpr size_t kForegroundRed = 4;
constexpr size_t kForegroundGreen = 5;
constexpr size_t kForegroundBlue = 6;
constexpr size_t kSevenColor = 7;
constexpr size_t kColorType = 8;
}  // namespace audio_light_offset

namespace dpi_stage_offset {
constexpr size_t kEnabled = 0;
constexpr size_t kSeparateXY = 1;
constexpr size_t kX = 2;  // 16-bit little-endian
constexpr size_t kY = 4;  // 16-bit little-endian
constexpr size_t kRed = 6;
constexpr size_t kGreen = 7;
constexpr size_t kBlue = 8;
}  // namespace dpi_stage_offset

void PutLittleEndian16(uint8_t* out, uint16_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetLittleEndian16(const uint8_t* in) { return static_cast<uint16_t>(in[0] | in[1] << 8); }

}  // namespace

std::array<uint8_t, kLightInfoSize> EncodeLightInfo(const LIGHT_INFO& info) {
  using namespace light_info_offset;
  std::array<uint8_t, kLightInfoSize> bytes{};
  bytes[kMode] = info.mode;
  bytes[kBrightness] = info.brightness;
  bytes[kSpeed] = info.speed;
  bytes[kEffectOption] = info.effectOption;
  bytes[kMultiColor] = info.multiColor;
  bytes[kRed] = info.red;
  bytes[kGreen] = info.green;
  bytes[kBlue] = info.blue;
  bytes[kUnused8] = info.unused8;
  bytes[kUnused9] = info.unused9;
  bytes[kPresent] = info.present;
  bytes[kZzccLedMode] = info.zzccLedMode;
  bytes[kCustomGroup] = info.customGroup;
  bytes[kPreviousMode] = info.previousMode;
  return bytes;
}

LIGHT_INFO DecodeLightInfo(std::span<const uint8_t, kLightInfoSize> bytes) {
  using namespace light_info_offset;
  LIGHT_INFO info;
  info.mode = bytes[kMode];
  info.brightness = bytes[kBrightness];
  info.speed = bytes[kSpeed];
  info.effectOption = bytes[kEffectOption];
  info.multiColor = bytes[kMultiColor];
  info.red = bytes[kRed];
  info.green = bytes[kGreen];
  info.blue = bytes[kBlue];
  info.unused8 = bytes[kUnused8];
  info.unused9 = bytes[kUnused9];
  info.present = bytes[kPresent];
  info.zzccLedMode = bytes[kZzccLedMode];
  info.customGroup = bytes[kCustomGroup];
  info.previousMode = bytes[kPreviousMode];
  return info;
}

std::array<uint8_t, kAudioLightInfoSize> EncodeAudioLightInfo(const AUDIO_LIGHT_INFO& info) {
  using namespace audio_light_offset;
  std::array<uint8_t, kAudioLightInfoSize> bytes{};
  bytes[kMode] = info.mode;
  bytes[kBackgroundRed] = info.backgroundRed;
  bytes[kBackgroundGreen] = info.backgroundGreen;
  bytes[kBackgroundBlue] = info.backgroundBlue;
  bytes[kForegroundRed] = info.foregroundRed;
  bytes[kForegroundGreen] = info.foregroundGreen;
  bytes[kForegroundBlue] = info.foregroundBlue;
  bytes[kSevenColor] = info.sevenColor;
  bytes[kColorType] = info.colorType;
  return bytes;
}

AUDIO_LIGHT_INFO DecodeAudioLightInfo(std::span<const uint8_t, kAudioLightInfoSize> bytes) {
  using namespace audio_light_offset;
  AUDIO_LIGHT_INFO info;
  info.mode = bytes[kMode];
  info.backgroundRed = bytes[kBackgroundRed];
  info.backgroundGreen = bytes[kBackgroundGreen];
  info.backgroundBlue = bytes[kBackgroundBlue];
  info.foregroundRed = bytes[kForegroundRed];
  info.foregroundGreen = bytes[kForegroundGreen];
  info.foregroundBlue = bytes[kForegroundBlue];
  info.sevenColor = bytes[kSevenColor];
  info.colorType = bytes[kColorType];
  return info;
}

std::array<uint8_t, kDpiStageSize> EncodeDpiStage(const DPI_STAGE& stage) {
  using namespace dpi_stage_offset;
  std::array<uint8_t, kDpiStageSize> bytes{};
  bytes[kEnabled] = stage.enabled;
  bytes[kSeparateXY] = stage.separateXY;
  PutLittleEndian16(&bytes[kX], stage.x);
  PutLittleEndian16(&bytes[kY], stage.y);
  bytes[kRed] = stage.red;
  bytes[kGreen] = stage.green;
  bytes[kBlue] = stage.blue;
  return bytes;
}

DPI_STAGE DecodeDpiStage(std::span<const uint8_t, kDpiStageSize> bytes) {
  using namespace dpi_stage_offset;
  DPI_STAGE stage;
  stage.enabled = bytes[kEnabled];
  stage.separateXY = bytes[kSeparateXY];
  stage.x = GetLittleEndian16(&bytes[kX]);
  stage.y = GetLittleEndian16(&bytes[kY]);
  stage.red = bytes[kRed];
  stage.green = bytes[kGreen];
  stage.blue = bytes[kBlue];
  return stage;
}

}  // namespace zintor::profiles

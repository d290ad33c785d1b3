#pragma once
// The fixed records a profile's device element turns into: the lighting
// record, the audio lighting record, lighting-effect steps, DPI stages, the
// per-kind system settings and custom light colours. Which document key fills
// each field is in record_fields.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zintor::profiles {

// The lighting record of a device ("LightInfo") and of each lighting mode
// ("LightList" elements); fourteen one-byte fields.
struct LIGHT_INFO {
  uint8_t mode = 0;
  uint8_t brightness = 0;
  uint8_t speed = 0;
  uint8_t effectOption = 0;  // the direction of effects that have one
  uint8_t multiColor = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t unused8 = 0;  // not stored; 0 after a read
  uint8_t unused9 = 0;  // not stored; 0 after a read
  uint8_t present = 0;  // "LightList" only: 1 for an element that exists
  uint8_t zzccLedMode = 0;
  uint8_t customGroup = 0;
  uint8_t previousMode = 0;

  friend bool operator==(const LIGHT_INFO&, const LIGHT_INFO&) = default;
};

inline constexpr size_t kLightInfoSize = 14;
static_assert(sizeof(LIGHT_INFO) == kLightInfoSize);

// The audio-reactive lighting record ("AudioLightInfo"); nine one-byte fields.
struct AUDIO_LIGHT_INFO {
  uint8_t mode = 0;
  uint8_t backgroundRed = 0;
  uint8_t backgroundGreen = 0;
  uint8_t backgroundBlue = 0;
  uint8_t foregroundRed = 0;
  uint8_t foregroundGreen = 0;
  uint8_t foregroundBlue = 0;
  uint8_t sevenColor = 0;
  uint8_t colorType = 0;

  friend bool operator==(const AUDIO_LIGHT_INFO&, const AUDIO_LIGHT_INFO&) = default;
};

inline constexpr size_t kAudioLightInfoSize = 9;
static_assert(sizeof(AUDIO_LIGHT_INFO) == kAudioLightInfoSize);

// One step of a downloaded lighting effect.
struct LIGHT_EFFECT_STEP {
  uint8_t mode = 0;
  uint8_t brightness = 0;
  uint8_t speed = 0;
  uint8_t direction = 0;
  uint8_t multiColor = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  std::array<uint8_t, 8> unused{};  // not stored; 0
  int32_t duration = 0;
  int32_t cycle = 0;

  friend bool operator==(const LIGHT_EFFECT_STEP&, const LIGHT_EFFECT_STEP&) = default;
};

// One DPI stage of the mouse; resolutions are device codes.
struct DPI_STAGE {
  uint8_t enabled = 0;
  uint8_t separateXY = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  friend bool operator==(const DPI_STAGE&, const DPI_STAGE&) = default;
};

// The mouse's stored system settings, nineteen 16-bit entries in this order.
struct MOUSE_SYSTEM_STAGES {
  uint16_t doubleClickTime = 0;
  uint16_t pointerSpeed = 0;
  uint16_t pointerPrecision = 0;
  uint16_t wheelPage = 0;
  uint16_t wheelLines = 0;
  uint16_t reportRateStage = 0;
  uint16_t dormancyTime = 0;
  uint16_t unused7 = 0;  // not stored; 0 after a read
  uint16_t antiShake = 0;
  uint16_t liftOff = 0;
  uint16_t sensorLift = 0;
  uint16_t motionSync = 0;
  uint16_t linearCalibration = 0;
  uint16_t keyDelay = 0;
  uint16_t deepSleepOff = 0;
  uint16_t sleepTime = 0;
  uint16_t sleepTimeH = 0;
  uint16_t reportRateCable = 0;
  uint16_t reportRateReceiver = 0;

  friend bool operator==(const MOUSE_SYSTEM_STAGES&, const MOUSE_SYSTEM_STAGES&) = default;
};

inline constexpr size_t kMouseSystemStageCount = 19;
static_assert(sizeof(MOUSE_SYSTEM_STAGES) == kMouseSystemStageCount * sizeof(uint16_t));

struct KEYBOARD_SYSTEM_STAGES {
  uint16_t repeat = 0;
  uint16_t repeatDelay = 0;
  uint16_t key6Flag = 0;
  uint16_t pollingRate = 0;
  uint16_t wFlag = 0;
  uint16_t winFlag = 0;

  friend bool operator==(const KEYBOARD_SYSTEM_STAGES&, const KEYBOARD_SYSTEM_STAGES&) = default;
};

struct HEADSET_SYSTEM_STAGES {
  int32_t magicEnable = 0;
  int32_t magicType = 0;
  int32_t eqType = 0;
  int32_t customEqSelectIndex = 0;
  int32_t micInSelect = 0;
  int32_t micInValue = 0;
  int32_t micMonitorSelect = 0;
  int32_t micMonitorValue = 0;

  friend bool operator==(const HEADSET_SYSTEM_STAGES&, const HEADSET_SYSTEM_STAGES&) = default;
};

// One key's colour of a keyboard custom lighting group.
struct LIGHT_COLOR {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;

  friend bool operator==(const LIGHT_COLOR&, const LIGHT_COLOR&) = default;
};

// ---- byte forms --------------------------------------------------------------

// LIGHT_INFO as its fourteen bytes, in field order.
std::array<uint8_t, kLightInfoSize> EncodeLightInfo(const LIGHT_INFO& info);
LIGHT_INFO DecodeLightInfo(std::span<const uint8_t, kLightInfoSize> bytes);

// AUDIO_LIGHT_INFO as its nine bytes, in field order.
std::array<uint8_t, kAudioLightInfoSize> EncodeAudioLightInfo(const AUDIO_LIGHT_INFO& info);
AUDIO_LIGHT_INFO DecodeAudioLightInfo(std::span<const uint8_t, kAudioLightInfoSize> bytes);

// A DPI stage as the device holds it: nine bytes, resolutions little-endian.
inline constexpr size_t kDpiStageSize = 9;
std::array<uint8_t, kDpiStageSize> EncodeDpiStage(const DPI_STAGE& stage);
DPI_STAGE DecodeDpiStage(std::span<const uint8_t, kDpiStageSize> bytes);

}  // namespace zintor::profiles

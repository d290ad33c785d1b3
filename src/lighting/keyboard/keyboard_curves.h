#pragma once
// Intensity curves of the keyboard's effects, beside the shared breathing
// curve.

#include <array>
#include <cstddef>
#include <cstdint>

#include "lighting/lighting_tables.h"

namespace zintor::lighting::keyboard {

// A quick rise and a long fall, then dark: one pulse over 192 steps.
inline constexpr size_t kPulseSteps = 192;
namespace detail {
constexpr std::array<uint8_t, kPulseSteps> MakePulse() {
  constexpr std::array<uint8_t, 88> shape = {
      0,   4,   8,   14,  22,  33,  45,  61,  77,  84,  100, 110, 120, 130, 140, 150, 158, 166,
      175, 182, 191, 204, 220, 234, 255, 248, 241, 234, 227, 220, 213, 206, 200, 194, 188, 182,
      176, 170, 164, 158, 152, 146, 140, 134, 129, 124, 119, 114, 109, 104, 99,  94,  89,  85,
      81,  77,  73,  69,  65,  61,  57,  53,  49,  45,  42,  39,  36,  33,  30,  27,  24,  22,
      20,  18,  16,  14,  12,  10,  9,   8,   7,   6,   5,   4,   3,   2,   2,   1};
  std::array<uint8_t, kPulseSteps> curve{};
  for (size_t i = 0; i < shape.size(); ++i) curve[i] = shape[i];
  return curve;
}

// Entries 16 to 63 of the breathing curve, then the same in reverse.
constexpr std::array<uint8_t, 96> MakeWave() {
  std::array<uint8_t, 96> curve{};
  for (size_t i = 0; i < 48; ++i) {
    curve[i] = kBreathingCurve[16 + i];
    curve[95 - i] = kBreathingCurve[16 + i];
  }
  return curve;
}
}  // namespace detail

inline constexpr std::array<uint8_t, kPulseSteps> kPulseCurve = detail::MakePulse();
inline constexpr size_t kWaveSteps = 96;
inline constexpr std::array<uint8_t, kWaveSteps> kWaveCurve = detail::MakeWave();

}  // namespace zintor::lighting::keyboard

#pragma once
// A keyboard preview set to one mode, stepped by hand.

#include <gtest/gtest.h>

#include "lighting/keyboard/keyboard_preview.h"
#include "tests/lighting/preview_test_util.h"

namespace zintor::lighting::keyboard::test {

using lighting::test::At;
using lighting::test::Effect;
using lighting::test::Info;

inline profiles::LIGHT_INFO KeyboardInfo(const Effect& e, uint8_t hueChoice = 0) {
  profiles::LIGHT_INFO info = Info(e);
  info.zzccLedMode = hueChoice;
  return info;
}

// Runs `steps` steps, 2 ms apart.
inline void StepTimes(KeyboardLightingPreview& preview, int steps, uint64_t& nowMs) {
  for (int i = 0; i < steps; ++i) {
    nowMs += kKeyboardTickMs;
    preview.StepEffect(nowMs);
  }
}

inline constexpr Rgb kWhite = {255, 255, 255};
// A colour at full brightness and a level: what a reactive key shows.
inline ZoneColour WhiteAt(uint8_t level) { return At(kWhite, uint8_t(level * 255 / 256)); }

}  // namespace zintor::lighting::keyboard::test

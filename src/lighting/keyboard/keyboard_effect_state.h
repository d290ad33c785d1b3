#pragma once
// What the keyboard's effects remember between steps. All of it is cleared
// when the mode changes (ResetEffects), then the new mode sets its start
// (InitialiseMode).

#include <array>
#include <cstddef>
#include <cstdint>

#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {

inline constexpr size_t kAudioLevelCount = 25;
inline constexpr size_t kAudioValueCount = 6;

// The four diagonal fronts; each column is a byte whose bits 0..5 are the
// grid rows (bits 6 and 7 lie just outside the grid).
enum Front : size_t { kUpLeft, kUpRight, kDownRight, kDownLeft, kFrontCount };
using Fronts = std::array<std::array<uint8_t, kGridColumns>, kFrontCount>;

// A key's place in the hold fade: pressed keys light up, released ones fade.
enum HoldState : uint8_t { kHoldNone = 0, kHoldPressed = 1, kHoldReleased = 2 };

struct KeyboardEffectState {
  uint8_t effectPhase = 0;
  std::array<uint8_t, kKeyCount> keyLevels{};
  std::array<uint8_t, kKeyCount> keyColourIndex{};
  Fronts fronts{};
  std::array<uint8_t, kKeyCount> holdState{};
  std::array<bool, kKeyCount> pressed{};  // neighbour glow: keys held down now
  uint8_t stage = 0;
  uint8_t stageSteps = 0;  // steps taken in the current stage
  std::array<uint8_t, kKeyCount> keyPhase{};
  int trailPosition = -1;  // before the first position
  std::array<int32_t, kAudioLevelCount> audioLevels{};
  std::array<int32_t, kAudioValueCount> audioValues{};
};

// Clears the phase, the stage, the levels, colour indexes, hold states, the
// fronts and the stored audio levels. The audio values stay (they are the
// last colour handed in, not a running level).
void ResetEffects(KeyboardEffectState& state);
// The start of `mode` after a reset.
void InitialiseMode(KeyboardEffectState& state, uint8_t mode);

}  // namespace zintor::lighting::keyboard

#include "lighting/keyboard/keyboard_effect_state.h"

#include "lighting/keyboard/keyboard_fronts.h"
#include "lighting/lighting_tables.h"

namespace zintor::lighting::keyboard {
namespace {

constexpr uint8_t kSpreadingStartColumn = 9;
constexpr unsigned kBelowGrid = 6;
constexpr uint8_t kCornerStartColumn = 1;

// The slow pulses start on diagonals of 8 steps a column and 35 a row.
uint8_t SlowPulseStart(size_t column, size_t row) {
  const int phase = (192 - 8 * int(column) - 35 * int(row + 1)) % 192;
  return uint8_t(phase < 0 ? phase + 192 : phase);
}

}  // namespace

void ResetEffects(KeyboardEffectState& state) {
  const auto values = state.audioValues;
  state = KeyboardEffectState{};
  state.audioValues = values;
}

void InitialiseMode(KeyboardEffectState& state, uint8_t mode) {
  switch (mode) {
    case 13: SeedCell(state.fronts, kSpreadingStartColumn, kBelowGrid); break;
    case 16: SeedCell(state.fronts, kCornerStartColumn, 0); break;
    case 15:
      ForEachGridKey([&](uint8_t key, size_t c, size_t r) {
        state.keyLevels[key] = kPulseStartLevels[r][c];
        state.keyColourIndex[key] = uint8_t(7 * c);
      });
      break;
    case 22:
      ForEachGridKey([&](uint8_t key, size_t c, size_t r) {
        state.keyPhase[key] = SlowPulseStart(c, r);
        state.keyColourIndex[key] = uint8_t(7 * c);
      });
      break;
    case 20: break;  // the custom colours are handed in with the mode
    default:
      for (size_t k = 0; k < kKeyCount; ++k) state.keyColourIndex[k] = uint8_t(33 * (k + 1) % kRainbowSize);
      break;
  }
}

}  // namespace zintor::lighting::keyboard

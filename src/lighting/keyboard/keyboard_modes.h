#pragma once
// The keyboard's lighting modes: what each mode number draws and how many
// counted ticks pass between two of its steps.

#include <array>
#include <cstddef>
#include <cstdint>

#include "lighting/lighting_tables.h"

namespace zintor::lighting::keyboard {

enum class KeyboardEffect : uint8_t {
  // Drawn per key by the keyboard.
  ColumnWave,
  ColumnSweep,
  KeyOrderWave,
  Breathing,
  Steady,
  HoldFade,
  Ripple,
  ReactiveKeys,
  Sparkle,
  KeyRainbow,
  RowWave,
  SpreadingWave,
  ScriptedShow,
  RandomPulses,
  CornerWave,
  FixedHue,
  Rings,
  CustomColours,
  Trail,
  SlowPulses,
  PathSweep,
  NeighbourGlow,
  AudioVisualiser,
  AudioColour,
  // Drawn by the shared preview, the same on every device kind.
  SharedSpectrum,
  SharedFlashing,
  SharedFourColourBreathing,
  SharedFourColourFlashing,
  SharedOff,
  SharedCustomSequence,  // steps on every round, at the entries' own speeds
};

// Ticks per step at speed levels 0..4; 0 steps on every round.
using SpeedTicks = std::array<uint8_t, kLevelCount>;

struct KeyboardMode {
  KeyboardEffect effect;
  SpeedTicks ticks;
};

inline constexpr size_t kKeyboardModeCount = 31;  // modes 0..30
// Mode 0, 19 and every mode past the table play the custom sequence.
const KeyboardMode& KeyboardModeOf(uint8_t mode);

bool IsShared(KeyboardEffect effect);
// Ticks between two steps of `mode` at `speedLevel` (clamped).
uint8_t StepTicksOf(uint8_t mode, int speedLevel);

}  // namespace zintor::lighting::keyboard

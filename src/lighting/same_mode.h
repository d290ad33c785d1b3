#pragma once
// "Same mode on all devices": a device's mode stands for a common effect,
// and each other device takes its own mode of that effect. Modes without a
// common effect are not passed on.

#include <array>
#include <cstdint>
#include <optional>

namespace zintor::lighting {

enum class CommonEffect : uint8_t { Breathing, Steady, Flashing, Spectrum, Off };

struct SameModeRow {
  CommonEffect effect;
  uint8_t keyboardMode;
  uint8_t mouseMode;
  uint8_t padOrHeadsetMode;
};

inline constexpr std::array<SameModeRow, 5> kSameModeTable = {{
    {CommonEffect::Breathing, 5, 1, 2},
    {CommonEffect::Steady, 6, 0, 3},
    {CommonEffect::Flashing, 23, 8, 4},
    {CommonEffect::Spectrum, 4, 3, 1},
    {CommonEffect::Off, 28, 6, 8},
}};

// The common effect of `mode` on a device of the lighting kind; nullopt when
// the mode has none or the kind takes no part.
std::optional<CommonEffect> CommonEffectOf(int lightingKind, int mode);
// The mode of `effect` on a device of the lighting kind.
std::optional<uint8_t> ModeOfCommonEffect(int lightingKind, CommonEffect effect);

}  // namespace zintor::lighting

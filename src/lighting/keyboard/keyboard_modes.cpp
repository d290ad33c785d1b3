#include "lighting/keyboard/keyboard_modes.h"

namespace zintor::lighting::keyboard {
namespace {

using E = KeyboardEffect;

constexpr SpeedTicks kUsual = {8, 5, 3, 1, 0};
constexpr SpeedTicks kSweep = {12, 8, 5, 0, 0};
constexpr SpeedTicks kFixedHue = {3, 3, 3, 3, 3};
constexpr SpeedTicks kEverySecondTick = {2, 2, 2, 2, 2};
constexpr SpeedTicks kEveryRound = {0, 0, 0, 0, 0};

constexpr std::array<KeyboardMode, kKeyboardModeCount> kModes = {{
    {E::SharedCustomSequence, kEveryRound},  // 0
    {E::ColumnWave, kUsual},                 // 1
    {E::ColumnSweep, kSweep},                // 2
    {E::KeyOrderWave, kUsual},               // 3
    {E::SharedSpectrum, kUsual},             // 4
    {E::Breathing, kUsual},                  // 5
    {E::Steady, kUsual},                     // 6
    {E::HoldFade, kUsual},                   // 7
    {E::Ripple, kUsual},                     // 8
    {E::ReactiveKeys, kUsual},               // 9
    {E::Sparkle, kUsual},                    // 10
    {E::KeyRainbow, kUsual},                 // 11
    {E::RowWave, kUsual},                    // 12
    {E::SpreadingWave, kUsual},              // 13
    {E::ScriptedShow, kUsual},               // 14
    {E::RandomPulses, kUsual},               // 15
    {E::CornerWave, kUsual},                 // 16
    {E::FixedHue, kFixedHue},                // 17
    {E::Rings, kUsual},                      // 18
    {E::SharedCustomSequence, kEveryRound},  // 19
    {E::CustomColours, kUsual},              // 20
    {E::Trail, kUsual},                      // 21
    {E::SlowPulses, kUsual},                 // 22
    {E::SharedFlashing, kUsual},             // 23
    {E::PathSweep, kUsual},                  // 24
    {E::NeighbourGlow, kUsual},              // 25
    {E::SharedFourColourBreathing, kUsual},  // 26: the breathing's speeds
    {E::SharedFourColourFlashing, kUsual},   // 27: the flashing's speeds
    {E::SharedOff, kUsual},                  // 28
    {E::AudioVisualiser, kEverySecondTick},  // 29
    {E::AudioColour, kUsual},                // 30
}};

}  // namespace

const KeyboardMode& KeyboardModeOf(uint8_t mode) { return kModes[mode < kModes.size() ? mode : 0]; }

bool IsShared(KeyboardEffect effect) { return effect >= E::SharedSpectrum; }

uint8_t StepTicksOf(uint8_t mode, int speedLevel) { return KeyboardModeOf(mode).ticks[ClampLevel(speedLevel)]; }

}  // namespace zintor::lighting::keyboard

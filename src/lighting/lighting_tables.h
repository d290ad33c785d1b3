#pragma once
// The constant tables of the lighting preview: the rainbow, the four colours,
// the breathing curve, the brightness and speed levels and the mouse's zone
// groups. Every level or index that comes from a device or a document goes
// through ClampLevel (or a modulo) before it reads one of these tables.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zintor::lighting {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// 32-bit ARGB with alpha 0xFF, as the interface shows colours.
constexpr uint32_t ArgbOf(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}
constexpr uint32_t ArgbOf(const Rgb& c) { return ArgbOf(c.red, c.green, c.blue); }
constexpr Rgb RgbOf(uint32_t argb) {
  return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

// ---- levels --------------------------------------------------------------------

// Brightness and speed levels run from 0 to 4 on every device kind.
inline constexpr int kMaxLevel = 4;
inline constexpr size_t kLevelCount = kMaxLevel + 1;

// A level as stored (any byte, any integer) made safe to index a level table.
constexpr uint8_t ClampLevel(int level) { return uint8_t(level < 0 ? 0 : level > kMaxLevel ? kMaxLevel : level); }

// Intensity of each brightness level.
inline constexpr std::array<uint8_t, kLevelCount> kBrightness = {0, 80, 135, 195, 255};
// Counted ticks per effect step at each speed level; also the flash period in
// units of kFlashUnitMs.
inline constexpr std::array<uint8_t, kLevelCount> kSpeedTicks = {8, 6, 4, 2, 1};
// The custom sequence's cycling sub-effect runs faster: 0 steps on every tick.
inline constexpr std::array<uint8_t, kLevelCount> kCycleSpeedTicks = {8, 5, 3, 1, 0};
inline constexpr uint32_t kFlashUnitMs = 200;

constexpr uint8_t BrightnessOf(int level) { return kBrightness[ClampLevel(level)]; }
constexpr uint8_t SpeedTicksOf(int level) { return kSpeedTicks[ClampLevel(level)]; }
constexpr uint32_t FlashPeriodMs(int level) { return SpeedTicksOf(level) * kFlashUnitMs; }

// ---- colours -------------------------------------------------------------------

// One segment of the hue circle: the rising component follows this curve.
inline constexpr size_t kRainbowSegment = 32;
inline constexpr std::array<uint8_t, kRainbowSegment> kRainbowCurve = {
    1,  3,  5,  7,  10, 14, 18, 22, 26, 32, 38, 44, 50, 57, 65, 73,
    81, 89, 99, 109, 119, 129, 140, 152, 164, 176, 188, 200, 213, 227, 241, 255};

inline constexpr size_t kRainbowSize = 6 * kRainbowSegment;

namespace detail {
// Six segments red > yellow > green > cyan > blue > magenta > red. Within a
// segment the rising component takes the curve from its first step, and the
// falling one the same curve mirrored in time, so that every segment ends on
// its pure colour: the rise reaches 255 on the segment's last step and the
// fall reaches 0 there (241, 227, ..., 3, 1, 0).
constexpr std::array<Rgb, kRainbowSize> MakeRainbow() {
  std::array<Rgb, kRainbowSize> table{};
  for (size_t i = 0; i < kRainbowSegment; ++i) {
    const uint8_t rise = kRainbowCurve[i];
    const uint8_t fall = i + 1 < kRainbowSegment ? kRainbowCurve[kRainbowSegment - 2 - i] : 0;
    table[0 * kRainbowSegment + i] = {255, rise, 0};
    table[1 * kRainbowSegment + i] = {fall, 255, 0};
    table[2 * kRainbowSegment + i] = {0, 255, rise};
    table[3 * kRainbowSegment + i] = {0, fall, 255};
    table[4 * kRainbowSegment + i] = {rise, 0, 255};
    table[5 * kRainbowSegment + i] = {255, 0, fall};
  }
  return table;
}

constexpr std::array<uint8_t, 128> MakeBreathingCurve() {
  constexpr std::array<uint8_t, 64> rise = {
      0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 16, 18, 20,
      22, 24, 27, 30, 33, 36, 39, 42, 45, 49, 53, 57, 61, 65, 69, 73,
      77, 81, 85, 89, 94, 99, 104, 109, 114, 119, 124, 129, 134, 140, 146, 152,
      158, 164, 170, 176, 182, 188, 194, 200, 206, 213, 220, 227, 234, 241, 248, 255};
  std::array<uint8_t, 128> curve{};
  for (size_t i = 0; i < rise.size(); ++i) {
    curve[i] = rise[i];
    curve[curve.size() - 1 - i] = rise[i];
  }
  return curve;
}
}  // namespace detail

inline constexpr std::array<Rgb, kRainbowSize> kRainbow = detail::MakeRainbow();

// Any index, taken round the circle.
constexpr const Rgb& RainbowAt(size_t index) { return kRainbow[index % kRainbowSize]; }

inline constexpr std::array<Rgb, 4> kFourColours = {{{0, 255, 180}, {0, 255, 0}, {255, 255, 255}, {255, 0, 0}}};
constexpr const Rgb& FourColourAt(size_t index) { return kFourColours[index % kFourColours.size()]; }

// Intensities of one breath: rising over 64 steps, then falling.
inline constexpr size_t kBreathingSteps = 128;
inline constexpr std::array<uint8_t, kBreathingSteps> kBreathingCurve = detail::MakeBreathingCurve();

// ---- the mouse's zones ---------------------------------------------------------

// The mouse's 15 zones in seven groups, from one end of the light strip to the
// other; the wave and the ripple colour a group at a time.
struct ZoneGroup {
  std::array<uint8_t, 3> zones{};
  uint8_t count = 0;
};
inline constexpr size_t kMouseZoneCount = 15;
inline constexpr std::array<ZoneGroup, 7> kMouseZoneGroups = {{
    {{0, 13}, 2}, {{1, 12}, 2}, {{2, 11}, 2}, {{3, 10}, 2}, {{4, 9}, 2}, {{5, 8}, 2}, {{6, 14, 7}, 3},
}};

// ---- the mouse pad's zones ------------------------------------------------------

// Zone 0 and the 14 zones round the pad's edge; the group ripple pairs zone
// g + 1 with zone 14 − g (g 0 to 6), zone 0 in no group.
inline constexpr size_t kPadZoneCount = 15;
inline constexpr size_t kPadGroupCount = 7;
constexpr std::array<uint8_t, 2> PadGroupZones(size_t group) {
  return {uint8_t(group + 1), uint8_t(kPadZoneCount - 1 - group)};
}

namespace detail {
// Entries 16 to 63 of the breathing curve, then the same back down.
constexpr std::array<uint8_t, 96> MakePadWaveCurve() {
  const std::array<uint8_t, 128> breathing = MakeBreathingCurve();
  std::array<uint8_t, 96> curve{};
  for (size_t i = 0; i < 48; ++i) {
    curve[i] = breathing[16 + i];
    curve[curve.size() - 1 - i] = breathing[16 + i];
  }
  return curve;
}
}  // namespace detail

// The intensity wave of the pad's one-colour wave.
inline constexpr size_t kPadWaveSteps = 96;
inline constexpr std::array<uint8_t, kPadWaveSteps> kPadWaveCurve = detail::MakePadWaveCurve();
// Rainbow or wave entries between two neighbouring zones of the pad's wave.
inline constexpr uint8_t kPadWaveZoneOffset = 7;

}  // namespace zintor::lighting

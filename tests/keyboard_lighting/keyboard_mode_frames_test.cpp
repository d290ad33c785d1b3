// Frames of the keyboard's modes checked against values worked out by hand
// from the tables: the rainbow (entry i of segment s rises or falls along the
// 32-step curve), the breathing, wave and pulse curves, the grid and rings.
#include <gtest/gtest.h>

#include <set>

#include "keyboard_test_util.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

using test::At;
using test::KeyboardInfo;

struct FrameCase {
  const char* name;
  uint8_t mode;
  uint8_t multiColour;
  uint8_t direction;  // 1 counts up
  uint8_t brightness;
  int steps;
  size_t key;
  ZoneColour expected;
  uint8_t hueChoice = 0;
};

constexpr Rgb kColour = {200, 100, 50};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class ModeFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ModeFrames, KeyShowsTheWorkedColour) {
  const FrameCase& c = GetParam();
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo(
      {.mode = c.mode, .brightness = c.brightness, .speed = 4, .direction = c.direction, .multiColour = c.multiColour,
       .colour = kColour},
      c.hueChoice));
  const Rgb custom[] = {{1, 2, 3}, {4, 5, 6}};
  preview.SetCustomColours(custom);
  const int32_t audio[] = {0x1234, 0x56, 0x178};
  preview.SetAudioValues(audio);
  uint64_t now = 0;
  test::StepTimes(preview, c.steps, now);
  EXPECT_EQ(preview.KeyColour(c.key), c.expected);
}

// Keys: 120 column 0; 21 column 1; 41 column 22; 42 row 2 column 1; 51 the
// centre (column 10, row 2, ring 0); 23 column 3; 15 and 0 the first and
// sixteenth of the key order.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, ModeFrames,
    ::testing::Values(
        // Column wave, multicolour, phase 1: column 0 rainbow[2], column 22 rainbow[156].
        FrameCase{"wave_column0", 1, 1, 1, 4, 1, 120, At({255, 5, 0}, 255)},
        FrameCase{"wave_column22", 1, 1, 1, 4, 1, 41, At({213, 0, 255}, 255)},
        // Fixed colour counting down: phase 95; wave[0] = 22, wave[7] = 42.
        FrameCase{"wave_fixed_column0", 1, 0, 0, 4, 1, 120, At(kColour, 21)},
        FrameCase{"wave_fixed_column1", 1, 0, 0, 4, 1, 21, At(kColour, 41)},
        // Sweep without multicolour: phase 127; column 1 reads pulse[6] = 45.
        FrameCase{"sweep_fixed_column1", 2, 0, 0, 4, 1, 21, At(kColour, 44)},
        FrameCase{"sweep_fixed_column0_dark", 2, 0, 0, 4, 1, 120, At(kColour, 0)},
        // Sweep multicolour, phase 2 after two steps: column 3 rainbow[8].
        FrameCase{"sweep_column3", 2, 1, 1, 4, 2, 23, At({255, 26, 0}, 255)},
        // Key-order wave, phase 1: key 15 rainbow[1], key 0 rainbow[76].
        FrameCase{"key_order_first", 3, 1, 1, 4, 1, 15, At({255, 3, 0}, 255)},
        FrameCase{"key_order_sixteenth", 3, 1, 1, 4, 1, 0, At({0, 255, 50}, 255)},
        // Breathing at its top (phase 64): column 3 rainbow[21] at 255.
        FrameCase{"breathing_top", 5, 1, 0, 4, 64, 23, At({255, 129, 0}, 254)},
        // Steady multicolour: ring 0 rainbow[138], ring 11 rainbow[6]; a key
        // outside the key order dark.
        FrameCase{"steady_ring0", 6, 1, 0, 4, 1, 51, At({38, 0, 255}, 255)},
        FrameCase{"steady_ring11", 6, 1, 0, 4, 1, 41, At({255, 18, 0}, 255)},
        FrameCase{"steady_outside_order", 6, 1, 0, 4, 1, 120, At({}, 0)},
        FrameCase{"steady_fixed", 6, 0, 0, 2, 1, 120, At(kColour, 135)},
        // Key rainbow: key 0 starts at 33, one step on is rainbow[34].
        FrameCase{"key_rainbow", 11, 1, 0, 4, 1, 0, At({213, 255, 0}, 255)},
        // Row wave, phase 1: row 2 rainbow[50].
        FrameCase{"row_wave_row2", 12, 1, 1, 4, 1, 42, At({50, 255, 0}, 255)},
        // Random pulses: key 51 starts at level 64, one step on pulse[66] = 36,
        // in colour index 70.
        FrameCase{"pulses_centre", 15, 1, 0, 4, 1, 51, At({0, 255, 18}, 35)},
        // Fixed hue by lighting field 11: 2 gives rainbow[70], 0 rainbow[174].
        FrameCase{"fixed_hue_2", 17, 0, 0, 4, 1, 99, At({0, 255, 18}, 255), 2},
        FrameCase{"fixed_hue_other", 17, 0, 0, 4, 1, 99, At({255, 0, 81}, 255), 0},
        // Rings, phase 1: ring 0 rainbow[8].
        FrameCase{"rings_centre", 18, 1, 1, 4, 1, 51, At({255, 26, 0}, 255)},
        FrameCase{"custom_colours", 20, 0, 0, 3, 1, 1, At({4, 5, 6}, 195)},
        FrameCase{"custom_colours_unset", 20, 0, 0, 3, 1, 2, At({}, 195)},
        // Trail counting up: key 0 lit at 254, less one fall of 12.
        FrameCase{"trail_first", 21, 0, 1, 4, 1, 0, At(kColour, 241)},
        FrameCase{"trail_second", 21, 0, 1, 4, 2, 1, At(kColour, 241)},
        FrameCase{"trail_first_fading", 21, 0, 1, 4, 2, 0, At(kColour, 229)},
        // Counting down the trail starts at the far end: position 169 holds key 0.
        FrameCase{"trail_down", 21, 0, 0, 4, 1, 0, At(kColour, 241)},
        // Slow pulses: key 51 starts at phase 192 - 80 - 105 = 7; pulse[8] = 77.
        FrameCase{"slow_pulses_centre", 22, 1, 0, 4, 1, 51, At({0, 255, 18}, 76)},
        // Path sweep, phase 1 lights columns 0 and 1 of the top rows.
        FrameCase{"path_fixed", 24, 0, 1, 4, 1, 21, At(kColour, 249)},
        FrameCase{"path_multicolour", 24, 1, 1, 4, 1, 21, At({255, 7, 0}, 255)},
        FrameCase{"audio_colour_low_bytes", 30, 0, 0, 4, 1, 7, At({0x34, 0x56, 0x78}, 255)},
        // The shared modes: spectrum counting down from 0 gives rainbow[191].
        FrameCase{"spectrum", 4, 0, 0, 4, 1, 99, At({255, 0, 0}, 255)},
        FrameCase{"off", 28, 1, 0, 4, 1, 99, At({}, 0)}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(KeyboardModes, SparkleLightsUpToSixKeysOfItsList) {
  KeyboardLightingPreview preview(7);
  preview.SetEffect(KeyboardInfo({.mode = 10, .colour = test::kWhite}));
  uint64_t now = 0;
  test::StepTimes(preview, 1, now);
  const std::set<uint8_t> list(kSparkleKeys.begin(), kSparkleKeys.end());
  int lit = 0;
  for (size_t k = 0; k < kKeyCount; ++k) {
    const ZoneColour c = preview.KeyColour(k);
    if (c.intensity == 0) continue;
    ++lit;
    EXPECT_TRUE(list.count(uint8_t(k))) << k;
    EXPECT_EQ(c, test::WhiteAt(247)) << k;
  }
  EXPECT_GE(lit, 1);
  EXPECT_LE(lit, 6);
}

// The path sweep lights a key for the four steps its block covers it, then
// its colour runs on along the rainbow; once past the rainbow it is dark.
TEST(KeyboardModes, PathColourRunsOnAfterTheSweep) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 24, .direction = 1, .multiColour = 1}));
  uint64_t now = 0;
  test::StepTimes(preview, 4, now);  // key 21 (column 1) covered by steps 1 to 4
  EXPECT_EQ(preview.KeyColour(21), At(RainbowAt(3), 255));
  test::StepTimes(preview, 1, now);
  EXPECT_EQ(preview.KeyColour(21), At(RainbowAt(6), 255));
  // Key 150 lies off the path: its colour, started from 0 with the mode,
  // leaves the rainbow at the 64th step.
  KeyboardLightingPreview offPath;
  offPath.SetEffect(KeyboardInfo({.mode = 24, .direction = 1, .multiColour = 1}));
  now = 0;
  test::StepTimes(offPath, 63, now);
  EXPECT_EQ(offPath.KeyColour(150), At(RainbowAt(189), 255));
  test::StepTimes(offPath, 1, now);
  EXPECT_EQ(offPath.KeyColour(150), At({}, 0));
}

TEST(KeyboardModes, PaintedCustomColourShowsAtOnce) {
  KeyboardLightingPreview preview;
  int wakes = 0;
  preview.SetHooks([&] { ++wakes; }, {});
  preview.SetEffect(KeyboardInfo({.mode = 20, .brightness = 4}));
  preview.Round(0);
  ASSERT_EQ(preview.NextRoundDue(0), std::nullopt);
  wakes = 0;
  preview.SetCustomColour(7, {1, 2, 3});
  preview.SetCustomColour(170, {9, 9, 9});  // no such key
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(preview.Round(0));
  EXPECT_EQ(preview.KeyColour(7), At({1, 2, 3}, 255));
  EXPECT_EQ(preview.CustomColours()[7], (Rgb{1, 2, 3}));
}

// The scripted show runs through its stages and starts again.
TEST(KeyboardModes, ScriptedShowReachesTheRippleAndStartsAgain) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 14, .colour = test::kWhite}));
  uint64_t now = 0;
  test::StepTimes(preview, 1, now);
  // The first line: grid column 1, rows 1..5.
  for (uint8_t key : {21, 42, 63, 84, 105}) EXPECT_EQ(preview.KeyColour(key), test::WhiteAt(215)) << int(key);
  bool cornerLit = false;
  for (int i = 0; i < 400 && !cornerLit; ++i) {
    test::StepTimes(preview, 1, now);
    cornerLit = preview.KeyColour(124).intensity != 0 && preview.KeyColour(21).intensity == 0;
  }
  ASSERT_TRUE(cornerLit) << "the ripple from key 52 never reached key 124";
  bool again = false;
  for (int i = 0; i < 400 && !again; ++i) {
    test::StepTimes(preview, 1, now);
    again = preview.KeyColour(21) == test::WhiteAt(215);
  }
  EXPECT_TRUE(again) << "the show did not start again";
}

// The corner wave crosses the grid and comes back from the opposite corner.
TEST(KeyboardModes, CornerWaveTravelsBothWays) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 16, .colour = test::kWhite}));
  uint64_t now = 0;
  auto lit = [&](uint8_t key) { return preview.KeyColour(key).intensity != 0; };
  int firstFar = -1, backNear = -1;
  for (int i = 0; i < 200 && backNear < 0; ++i) {
    test::StepTimes(preview, 1, now);
    if (firstFar < 0 && lit(117)) firstFar = i;
    if (firstFar >= 0 && i > firstFar + 10 && lit(22) && !lit(117)) backNear = i;
  }
  EXPECT_GE(firstFar, 0) << "never reached the far corner";
  EXPECT_GE(backNear, 0) << "never came back";
}

TEST(KeyboardModes, SpreadingWaveRisesFromBelowAndStartsAgain) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 13, .colour = test::kWhite}));
  uint64_t now = 0;
  test::StepTimes(preview, 2, now);
  // Seeded below column 9, the front enters the bottom row at columns 8 to 10.
  EXPECT_EQ(preview.KeyColour(kKeyGrid[5][9]), test::WhiteAt(215));
  int darkSteps = 0;
  for (int i = 0; i < 200; ++i) {
    test::StepTimes(preview, 1, now);
    if (preview.KeyColour(kKeyGrid[5][9]).intensity == 0) ++darkSteps;
    else if (darkSteps > 0) return;  // lit again after going dark
  }
  FAIL() << "the wave did not start again";
}

}  // namespace
}  // namespace zintor::lighting::keyboard

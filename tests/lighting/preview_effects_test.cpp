// Each effect of the preview stepped with an injected clock: the zone
// colours after a few steps, against the tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lighting/cyclic_step.h"
#include "lighting/preview_engine.h"
#include "preview_test_util.h"

namespace zintor::lighting {
namespace {

using test::At;
using test::Effect;
using test::Info;

struct ZoneExpect {
  size_t zone;
  ZoneColour colour;
};

// `steps` steps of the effect at `nowMs`, then the expected zones.
struct Frame {
  int steps;
  uint64_t nowMs;
  std::vector<ZoneExpect> zones;
};

struct EffectCase {
  std::string name;
  Effect effect;
  std::vector<Frame> frames;
};

void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{};

class EffectTest : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectTest, StepsAsTheTablesSay) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info(GetParam().effect));
  int stepped = 0;
  for (const Frame& frame : GetParam().frames) {
    for (int i = 0; i < frame.steps; ++i) preview.StepEffect(frame.nowMs);
    stepped += frame.steps;
    for (const ZoneExpect& z : frame.zones) {
      EXPECT_EQ(preview.GetZoneColour(z.zone), z.colour) << "zone " << z.zone << " after " << stepped << " steps";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BaseEffects, EffectTest,
    testing::Values(
        EffectCase{"Steady",
                   {.mode = 0, .brightness = 2, .colour = {10, 20, 30}},
                   {{1, 0, {{0, At({10, 20, 30}, 135)}, {14, At({10, 20, 30}, 135)}}}}},
        EffectCase{"BreathingUp",
                   {.mode = 1, .direction = 1, .colour = kRed},
                   {{1, 0, {{0, At(kRed, 0)}}},     // curve 1
                    {1, 0, {{0, At(kRed, 1)}}},     // curve 2
                    {62, 0, {{7, At(kRed, 254)}}},  // phase 64: the top of the curve
                    {64, 0, {{0, At(kRed, 0)}}}}},  // a full breath: phase 0, same colour
        EffectCase{"BreathingDownAtBrightnessTwo",
                   {.mode = 1, .brightness = 2, .direction = 0, .colour = kBlue},
                   {{1, 0, {{0, At(kBlue, 0)}}},  // phase 127
                    {63, 0, {{0, At(kBlue, 134)}}}}},  // phase 64: 255 x 135 / 256
        EffectCase{"BreathingMulticolourTakesTheNextColourEachBreath",
                   {.mode = 1, .direction = 1, .multiColour = 1, .colour = kBlue},
                   {{64, 0, {{0, At(kRainbow[0], 254)}}}, {128, 0, {{0, At(kRainbow[16], 254)}}}}},
        EffectCase{"SpectrumUp",
                   {.mode = 3, .direction = 1, .multiColour = 1},
                   {{1, 0, {{0, At({255, 3, 0}, 255)}, {14, At({255, 3, 0}, 255)}}},
                    {190, 0, {{0, At(kRainbow[191], 255)}}},
                    {1, 0, {{0, At(kRainbow[0], 255)}}}}},
        EffectCase{"SpectrumDown", {.mode = 3, .direction = 0}, {{1, 0, {{3, At(kRainbow[191], 255)}}}}},
        EffectCase{"FourColourBreathing",
                   {.mode = 5, .direction = 1, .colour = kBlue},
                   {{64, 0, {{0, At({0, 255, 180}, 254)}}},
                    {64, 0, {{0, At({0, 255, 0}, 0)}}},
                    {64, 0, {{0, At({0, 255, 0}, 254)}}},
                    {256, 0, {{0, At({255, 0, 0}, 254)}}}}},
        EffectCase{"Off", {.mode = 6, .colour = {9, 9, 9}}, {{1, 0, {{0, At(kBlack, 0)}, {14, At(kBlack, 0)}}}}},
        // Flashing goes by the clock: speed 0 toggles every 1600 ms.
        EffectCase{"FlashingAtSpeedZero",
                   {.mode = 8, .speed = 0, .colour = kBlue},
                   {{1, 0, {{0, At(kBlack, 0)}}},
                    {1, 1599, {{0, At(kBlack, 0)}}},
                    {1, 1600, {{0, At(kBlue, 255)}}},
                    {1, 3199, {{0, At(kBlue, 255)}}},
                    {1, 3200, {{0, At(kBlack, 0)}}}}},
        EffectCase{"FlashingMulticolourAtSpeedFour",
                   {.mode = 8, .speed = 4, .multiColour = 1},
                   {{1, 200, {{0, At({255, 81, 0}, 255)}}},  // rainbow 16
                    {1, 399, {{0, At({255, 81, 0}, 255)}}},
                    {1, 400, {{0, At(kBlack, 0)}}},
                    {1, 600, {{0, At({65, 255, 0}, 255)}}}}},  // rainbow 48
        EffectCase{"FourColourFlashingShowsEachOfTheFour",
                   {.mode = 10, .speed = 4, .colour = kBlue},
                   {{1, 200, {{0, At({0, 255, 180}, 255)}}},
                    {1, 400, {{0, At(kBlack, 0)}}},
                    {1, 600, {{0, At({0, 255, 0}, 255)}}},
                    {1, 800, {{0, At(kBlack, 0)}}},
                    {1, 1000, {{0, At({255, 255, 255}, 255)}}},
                    {1, 1200, {{0, At(kBlack, 0)}}},
                    {1, 1400, {{0, At({255, 0, 0}, 255)}}},
                    {1, 1600, {{0, At(kBlack, 0)}}},
                    {1, 1800, {{0, At({0, 255, 180}, 255)}}}}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    MouseEffects, EffectTest,
    testing::Values(
        // Group g shows rainbow[phase + 1 + 7g]: group 0 (zones 0, 13) at
        // phase + 1, group 6 (zones 6, 14, 7) at phase + 43.
        EffectCase{"WaveUp",
                   {.mode = 2, .brightness = 3, .direction = 1},
                   {{1, 0,
                     {{0, At({255, 5, 0}, 195)},
                      {13, At({255, 5, 0}, 195)},
                      {1, At({255, 32, 0}, 195)},
                      {12, At({255, 32, 0}, 195)},
                      {6, At({99, 255, 0}, 195)},
                      {14, At({99, 255, 0}, 195)},
                      {7, At({99, 255, 0}, 195)}}}}},
        EffectCase{"WaveDownWrapsRoundTheRainbow",
                   {.mode = 2, .direction = 0},
                   {{1, 0, {{0, At(kRainbow[0], 255)}, {7, At({119, 255, 0}, 255)}}}}},
        EffectCase{"CustomSequenceWithoutEntriesIsOff", {.mode = 7, .colour = kBlue}, {{1, 0, {{0, At(kBlack, 0)}}}}},
        EffectCase{"AudioModeAndUnknownModesPlayTheSequence", {.mode = 11, .colour = kBlue},
                   {{1, 0, {{0, At(kBlack, 0)}}}}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

// ---- the ripple ------------------------------------------------------------------

std::vector<uint8_t> GroupIntensities(const LightingPreview& preview) {
  std::vector<uint8_t> out;
  for (const ZoneGroup& g : kMouseZoneGroups) {
    const uint8_t first = preview.GetZoneColour(g.zones[0]).intensity;
    for (size_t i = 1; i < g.count; ++i) EXPECT_EQ(preview.GetZoneColour(g.zones[i]).intensity, first);
    out.push_back(first);
  }
  return out;
}

TEST(RippleTest, APulseRunsAlongTheGroupsAndReturnsEvery23Steps) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 4, .direction = 1}));
  // Seeded 255 and decayed once in the same step: 215, shown as 215 x 255 / 256.
  preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview), (std::vector<uint8_t>{214, 0, 0, 0, 0, 0, 0}));
  preview.StepEffect(0);
  // 215 -> 175 (falls by 40 from 128 up).
  EXPECT_EQ(GroupIntensities(preview), (std::vector<uint8_t>{174, 214, 0, 0, 0, 0, 0}));
  for (int i = 0; i < 5; ++i) preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview)[6], 214);
  for (int i = 0; i < 16; ++i) preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview)[0], 0);  // step 23
  preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview)[0], 214);  // step 24
}

TEST(RippleTest, TheOtherDirectionEntersAtTheLastGroup) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 4, .direction = 0}));
  for (int i = 0; i < 17; ++i) preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview)[6], 0);
  preview.StepEffect(0);  // step 18: the seed reaches position 6
  EXPECT_EQ(GroupIntensities(preview)[6], 214);
  preview.StepEffect(0);
  EXPECT_EQ(GroupIntensities(preview)[5], 214);
}

TEST(RippleTest, LevelsDecayInTheirBands) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 4, .direction = 1}));
  // Group 0's level after each step: 215 175 135 95 65 35 25 17 9 8 ... 1 0.
  const uint8_t levels[] = {215, 175, 135, 95, 65, 35, 25, 17, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
  for (uint8_t level : levels) {
    preview.StepEffect(0);
    EXPECT_EQ(preview.GetZoneColour(0).intensity, uint8_t(level * 255 / 256));
  }
}

TEST(RippleTest, GroupsTakeRainbowColoursOnlyWhileNoPulseIsAtTheNearEnd) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 4, .direction = 1}));
  // The phase counts down by one per step, then moves 12 entries per group
  // (in 8 bits, looked up 192 lower when past the end).
  uint8_t phase = 0;
  std::vector<Rgb> expected(kMouseZoneGroups.size());
  for (int step = 1; step <= 18; ++step) {
    phase = Step(false, 192, phase, 1);
    for (size_t g = 0; g < kMouseZoneGroups.size(); ++g) {
      phase = uint8_t(phase + 12);
      expected[g] = kRainbow[phase >= 192 ? phase - 192 : phase];
    }
    preview.StepEffect(0);
  }
  // Step 18: group 0's level has died away, so the groups take new colours.
  for (size_t g = 0; g < kMouseZoneGroups.size(); ++g) {
    const ZoneColour c = preview.GetZoneColour(kMouseZoneGroups[g].zones[0]);
    EXPECT_EQ((Rgb{c.red, c.green, c.blue}), expected[g]) << "group " << g;
  }
  for (int step = 19; step <= 23; ++step) preview.StepEffect(0);
  const std::vector<ZoneColour> before = preview.ZoneColours();
  preview.StepEffect(0);  // step 24: the pulse is back at group 0, the colours stay
  for (size_t z = 0; z < kMouseZoneCount; ++z) {
    EXPECT_EQ(preview.GetZoneColour(z).red, before[z].red);
    EXPECT_EQ(preview.GetZoneColour(z).green, before[z].green);
    EXPECT_EQ(preview.GetZoneColour(z).blue, before[z].blue);
  }
}

// ---- reactive ----------------------------------------------------------------------

TEST(ReactiveTest, ATriggerLightsEveryZoneWhichThenFadesBy15) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 9, .colour = kBlue}));
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(3), At(kBlue, 0));
  ASSERT_TRUE(preview.TriggerReactive());
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(3), At(kBlue, 254));
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(3), At(kBlue, 239));  // 240 x 255 / 256
  for (int i = 0; i < 20; ++i) preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(3).intensity, 0);
}

TEST(ReactiveTest, MulticolourGivesEachZoneARandomRainbowColour) {
  LightingPreview preview(kMouseZoneCount, kMouseModeEffects, 7);
  preview.SetEffect(Info({.mode = 9, .multiColour = 1}));
  ASSERT_TRUE(preview.TriggerReactive());
  preview.StepEffect(0);
  std::set<uint32_t> colours;
  for (size_t z = 0; z < kMouseZoneCount; ++z) {
    const ZoneColour c = preview.GetZoneColour(z);
    bool inRainbow = false;
    for (const Rgb& r : kRainbow) inRainbow |= (r == Rgb{c.red, c.green, c.blue});
    EXPECT_TRUE(inRainbow) << "zone " << z;
    colours.insert(PaintedArgb(c));
  }
  EXPECT_GT(colours.size(), 1u);
}

TEST(ReactiveTest, ATriggerOutsideTheReactiveModeChangesNothing) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 0, .colour = kBlue}));
  EXPECT_FALSE(preview.TriggerReactive());
  // Switching to reactive afterwards starts dark.
  preview.SetEffect(Info({.mode = 9, .colour = kBlue}));
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(0).intensity, 0);
}

TEST(ReactiveTest, ANewModeClearsTheLevels) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 9, .colour = kBlue}));
  ASSERT_TRUE(preview.TriggerReactive());
  preview.SetEffect(Info({.mode = 4, .direction = 1}));
  preview.SetEffect(Info({.mode = 9, .colour = kBlue}));
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(0).intensity, 0);
}

}  // namespace
}  // namespace zintor::lighting

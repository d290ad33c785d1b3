// The preview's tables against the values they are defined by, and the
// cyclic counter.
#include "lighting/lighting_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "lighting/cyclic_step.h"
#include "preview_test_util.h"

namespace zintor::lighting {
namespace {

TEST(RainbowTest, HoldsTheStatedEntries) {
  EXPECT_EQ(kRainbow[0], (Rgb{255, 1, 0}));
  EXPECT_EQ(kRainbow[31], (Rgb{255, 255, 0}));
  EXPECT_EQ(kRainbow[63], (Rgb{0, 255, 0}));
  EXPECT_EQ(kRainbow[95], (Rgb{0, 255, 255}));
  EXPECT_EQ(kRainbow[127], (Rgb{0, 0, 255}));
  EXPECT_EQ(kRainbow[159], (Rgb{255, 0, 255}));
  EXPECT_EQ(kRainbow[191], (Rgb{255, 0, 0}));
  // The falling component follows the curve too: the step after full yellow
  // is the curve's value before 255.
  EXPECT_EQ(kRainbow[32], (Rgb{241, 255, 0}));
  EXPECT_EQ(kRainbow[62], (Rgb{1, 255, 0}));
}

TEST(RainbowTest, EachSegmentMovesOneComponentAlongTheCurve) {
  // Segment s: which component moves and whether it rises; the other two are fixed.
  struct Segment {
    int moving;
    bool rising;
    Rgb fixed;  // the moving component's value here is ignored
  };
  const Segment segments[6] = {{1, true, {255, 0, 0}},   {0, false, {0, 255, 0}}, {2, true, {0, 255, 0}},
                               {1, false, {0, 0, 255}}, {0, true, {0, 0, 255}},  {2, false, {255, 0, 0}}};
  auto component = [](const Rgb& c, int i) { return i == 0 ? c.red : i == 1 ? c.green : c.blue; };
  for (size_t s = 0; s < 6; ++s) {
    for (size_t i = 0; i < kRainbowSegment; ++i) {
      const Rgb& entry = kRainbow[s * kRainbowSegment + i];
      const uint8_t expected = segments[s].rising ? kRainbowCurve[i] : (i < 31 ? kRainbowCurve[30 - i] : 0);
      SCOPED_TRACE(testing::Message() << "entry " << s * kRainbowSegment + i);
      EXPECT_EQ(component(entry, segments[s].moving), expected);
      for (int other = 0; other < 3; ++other) {
        if (other != segments[s].moving) {
          EXPECT_EQ(component(entry, other), component(segments[s].fixed, other));
        }
      }
    }
  }
  // A hue circle: no entry repeats, and one entry follows another by one component.
  std::set<std::tuple<int, int, int>> seen;
  for (size_t i = 0; i < kRainbowSize; ++i) {
    seen.insert({kRainbow[i].red, kRainbow[i].green, kRainbow[i].blue});
    const Rgb& a = kRainbow[i];
    const Rgb& b = kRainbow[(i + 1) % kRainbowSize];
    EXPECT_EQ((a.red != b.red) + (a.green != b.green) + (a.blue != b.blue), 1) << "between " << i << " and next";
  }
  EXPECT_EQ(seen.size(), kRainbowSize);
}

TEST(PreviewTablesTest, HoldTheStatedValues) {
  EXPECT_EQ(kFourColours, (std::array<Rgb, 4>{{{0, 255, 180}, {0, 255, 0}, {255, 255, 255}, {255, 0, 0}}}));
  EXPECT_EQ(kBrightness, (std::array<uint8_t, 5>{0, 80, 135, 195, 255}));
  EXPECT_EQ(kSpeedTicks, (std::array<uint8_t, 5>{8, 6, 4, 2, 1}));
  EXPECT_EQ(kCycleSpeedTicks, (std::array<uint8_t, 5>{8, 5, 3, 1, 0}));
  EXPECT_EQ(FlashPeriodMs(0), 1600u);
  EXPECT_EQ(FlashPeriodMs(4), 200u);

  const uint8_t rise[64] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  12,  14,  16,  18,  20,
                            22,  24,  27,  30,  33,  36,  39,  42,  45,  49,  53,  57,  61,  65,  69,  73,
                            77,  81,  85,  89,  94,  99,  104, 109, 114, 119, 124, 129, 134, 140, 146, 152,
                            158, 164, 170, 176, 182, 188, 194, 200, 206, 213, 220, 227, 234, 241, 248, 255};
  for (size_t i = 0; i < 64; ++i) {
    EXPECT_EQ(kBreathingCurve[i], rise[i]) << i;
    EXPECT_EQ(kBreathingCurve[127 - i], rise[i]) << i;
  }
}

TEST(PreviewTablesTest, MouseZoneGroupsCoverEveryZoneOnce) {
  std::multiset<int> zones;
  for (const ZoneGroup& g : kMouseZoneGroups) {
    for (size_t i = 0; i < g.count; ++i) zones.insert(g.zones[i]);
  }
  ASSERT_EQ(zones.size(), kMouseZoneCount);
  for (int z = 0; z < int(kMouseZoneCount); ++z) EXPECT_EQ(zones.count(z), 1u) << z;
  EXPECT_EQ(kMouseZoneGroups[6].count, 3);
  EXPECT_EQ(kMouseZoneGroups[6].zones[2], 7);
}

TEST(PreviewTablesTest, ForeignLevelsAreClampedBeforeTheyIndexATable) {
  EXPECT_EQ(ClampLevel(-1), 0);
  EXPECT_EQ(ClampLevel(3), 3);
  EXPECT_EQ(ClampLevel(5), 4);
  EXPECT_EQ(ClampLevel(255), 4);
  EXPECT_EQ(BrightnessOf(200), 255);
  EXPECT_EQ(SpeedTicksOf(99), 1);
  EXPECT_EQ(RainbowAt(192 + 31), kRainbow[31]);
  EXPECT_EQ(FourColourAt(5), kFourColours[1]);
}

struct StepCase {
  bool up;
  uint8_t limit, value, amount, expected;
};

class CyclicStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(CyclicStepTest, CountsRoundTheLimit) {
  const StepCase& c = GetParam();
  EXPECT_EQ(Step(c.up, c.limit, c.value, c.amount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CyclicStepTest,
                         testing::Values(StepCase{true, 192, 191, 1, 0}, StepCase{false, 192, 0, 1, 191},
                                         StepCase{false, 128, 0, 1, 127}, StepCase{true, 128, 5, 1, 6},
                                         StepCase{false, 128, 5, 1, 4}, StepCase{true, 192, 185, 12, 0},
                                         StepCase{false, 192, 5, 12, 180},
                                         // a value left over from a longer cycle comes back into range
                                         StepCase{true, 128, 150, 1, 0}, StepCase{false, 128, 150, 1, 127}));

}  // namespace
}  // namespace zintor::lighting

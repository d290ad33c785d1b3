#include "shell/monitor/sync_effect.h"

#include <gtest/gtest.h>

#include "lighting/lighting_tables.h"

namespace zintor::monitor {
namespace {

uint8_t Intensity(uint32_t packed) { return static_cast<uint8_t>(packed >> 24); }

SyncEffectState Started(SyncSettings settings) {
  SyncEffectState state;
  state.SetSettings(settings, 1000);
  return state;
}

TEST(SyncEffect, StepsComeEverySoManyCountedTicks) {
  struct Case {
    uint8_t speed;
    int ticksPerStep;
  } const cases[] = {{0, 8}, {1, 6}, {2, 4}, {3, 2}, {4, 1}, {9, 0}, {200, 0}};  // 200: clamped to 14
  for (const Case& c : cases) {
    SyncEffectState state = Started({1, 4, c.speed, 0, 0, 10, 20, 30});
    uint64_t now = 1000;
    int passes = 0;
    // A pass counts a tick only when the clock moved by more than 1 ms.
    do {
      now += 2;
      ++passes;
    } while (!state.TickDue(now) && passes < 100);
    EXPECT_EQ(passes, std::max(c.ticksPerStep, 1)) << "speed " << int(c.speed);
  }
  SyncEffectState unknown = Started({7, 4, 4, 0, 0, 0, 0, 0});
  EXPECT_FALSE(unknown.TickDue(2000));  // an effect above 4 never steps
}

TEST(SyncEffect, SteadyAndOff) {
  SyncEffectState steady = Started({1, 2, 0, 0, 0, 10, 20, 30});
  EXPECT_EQ(steady.Step(1000), PackZoneColour(10, 20, 30, lighting::kBrightness[2]));
  SyncEffectState off = Started({4, 4, 0, 0, 1, 10, 20, 30});
  EXPECT_EQ(off.Step(1000), 0u);
  SyncEffectState bright = Started({1, 99, 0, 0, 0, 1, 2, 3});  // brightness clamped to level 4
  EXPECT_EQ(Intensity(bright.Step(1000)), 255);
}

TEST(SyncEffect, BreathingFollowsTheCurveAndChangesColourAtTheTurn) {
  SyncEffectState up = Started({0, 4, 0, 1, 0, 10, 20, 30});
  EXPECT_EQ(up.Step(0), PackZoneColour(10, 20, 30, (255 * lighting::kBreathingCurve[1]) >> 8));
  EXPECT_EQ(Intensity(up.Step(0)), (255 * lighting::kBreathingCurve[2]) >> 8);

  SyncEffectState multi = Started({0, 4, 0, 1, 1, 10, 20, 30});
  const uint32_t first = multi.Step(0);  // phase 1: the colour index moves to 16
  const lighting::Rgb c16 = lighting::RainbowAt(16);
  EXPECT_EQ(first & 0xFFFFFF, PackZoneColour(c16.red, c16.green, c16.blue, 0));
  for (int i = 0; i < 126; ++i) multi.Step(0);  // phase 127
  const uint32_t wrapped = multi.Step(0);       // phase 0: index 32
  const lighting::Rgb c32 = lighting::RainbowAt(32);
  EXPECT_EQ(wrapped & 0xFFFFFF, PackZoneColour(c32.red, c32.green, c32.blue, 0));
}

TEST(SyncEffect, FlashingTogglesAfterItsPeriod) {
  SyncEffectState flash = Started({2, 4, 2, 0, 0, 50, 60, 70});  // 4 x 200 ms
  EXPECT_EQ(flash.Step(1000), 0u);                               // still off
  EXPECT_EQ(flash.Step(1799), 0u);
  EXPECT_EQ(flash.Step(1800), PackZoneColour(50, 60, 70, 255));  // on
  EXPECT_EQ(flash.Step(2599), PackZoneColour(50, 60, 70, 255));
  EXPECT_EQ(flash.Step(2600), 0u);                                // off again
  SyncEffectState multi = Started({2, 4, 9, 0, 1, 0, 0, 0});      // speed 9: every step
  const lighting::Rgb c14 = lighting::RainbowAt(14);
  EXPECT_EQ(multi.Step(1000), PackZoneColour(c14.red, c14.green, c14.blue, 255));
}

TEST(SyncEffect, SpectrumRunsUpWhateverTheDirection) {
  SyncEffectState spectrum = Started({3, 4, 0, 0, 0, 0, 0, 0});
  const lighting::Rgb c1 = lighting::RainbowAt(1);
  EXPECT_EQ(spectrum.Step(0), PackZoneColour(c1.red, c1.green, c1.blue, 255));
}

}  // namespace
}  // namespace zintor::monitor

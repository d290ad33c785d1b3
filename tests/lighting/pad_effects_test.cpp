// The mouse pad's preview: its three own effects stepped on an injected
// clock, and its thread's rule that every pass is a tick.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "lighting/preview_engine.h"
#include "preview_test_util.h"

namespace zintor::lighting {
namespace {

using test::At;
using test::Info;

constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kBlack{};
constexpr uint8_t kWave = 0, kSpectrum = 1, kReactiveWave = 6, kGroupRipple = 7;

// Full brightness scales a level by 255 / 256.
constexpr uint8_t Lit(int level) { return uint8_t(level * 255 / 256); }

struct PadPreview {
  explicit PadPreview(test::Effect effect) : preview(kPadZoneCount, kPadModeEffects) {
    preview.SetEffect(Info(effect));
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) preview.StepEffect(1000);
  }
  std::vector<uint8_t> Intensities() const {
    std::vector<uint8_t> out;
    for (const ZoneColour& c : preview.ZoneColours()) out.push_back(c.intensity);
    return out;
  }
  LightingPreview preview;
};

TEST(PadWaveTest, MulticolourZonesAreSevenRainbowEntriesApart) {
  PadPreview pad({.mode = kWave, .direction = 1, .multiColour = 1});
  pad.Steps(1);  // phase 1
  EXPECT_EQ(pad.preview.GetZoneColour(0), At(kRainbow[2], 255));
  EXPECT_EQ(pad.preview.GetZoneColour(1), At(kRainbow[9], 255));
  EXPECT_EQ(pad.preview.GetZoneColour(14), At(kRainbow[100], 255));
  pad.Steps(190);  // phase 191
  EXPECT_EQ(pad.preview.GetZoneColour(0), At(kRainbow[0], 255)) << "192 wraps to 0";
  EXPECT_EQ(pad.preview.GetZoneColour(14), At(kRainbow[98], 255));
}

TEST(PadWaveTest, OneColourRunsAnIntensityWaveOfNinetySixSteps) {
  PadPreview up({.mode = kWave, .direction = 1, .colour = kTeal});
  up.Steps(1);  // phase 1: zone 0 reads wave entry 2 (breathing entry 18), zone 14 entry 100 mod 96
  EXPECT_EQ(up.preview.GetZoneColour(0), At(kTeal, Lit(27)));
  EXPECT_EQ(up.preview.GetZoneColour(14), At(kTeal, Lit(33)));
  up.Steps(45);  // phase 46: zone 0 reads entry 47, the crest (breathing entry 63)
  EXPECT_EQ(up.preview.GetZoneColour(0).intensity, 255 * 255 / 256);
  up.Steps(1);  // phase 47: entry 48, the same value on the way down
  EXPECT_EQ(up.preview.GetZoneColour(0).intensity, 255 * 255 / 256);

  PadPreview down({.mode = kWave, .direction = 0, .colour = kTeal});
  down.Steps(1);  // counting down from 0 restarts at 95: zone 0 reads entry 0 (breathing entry 16)
  EXPECT_EQ(down.preview.GetZoneColour(0), At(kTeal, Lit(22)));
}

TEST(PadGroupRippleTest, APulseRunsAlongThePairsFromZoneOneAndFourteen) {
  PadPreview pad({.mode = kGroupRipple, .colour = kTeal});
  pad.Steps(3);
  // Seeded on steps 1 and 3: group 0 decayed 255 → 215 → 175 → 135, group 1 255 → 215.
  std::vector<uint8_t> expected(kPadZoneCount, 0);
  expected[1] = expected[14] = Lit(135);
  expected[2] = expected[13] = Lit(215);
  EXPECT_EQ(pad.Intensities(), expected);
  EXPECT_EQ(pad.preview.GetZoneColour(2), At(kTeal, Lit(215)));
  EXPECT_EQ(pad.preview.GetZoneColour(0), At(kBlack, 0)) << "zone 0 belongs to no group";
}

TEST(PadGroupRippleTest, WithTheFlagSetPulsesEnterAtTheMiddlePair) {
  PadPreview pad({.mode = kGroupRipple, .direction = 1, .colour = kTeal});
  pad.Steps(5);  // the seed turns 0 → 7 (off the pad) → 6
  EXPECT_EQ(pad.preview.GetZoneColour(7).intensity, Lit(215));
  EXPECT_EQ(pad.preview.GetZoneColour(8).intensity, Lit(215));
  EXPECT_EQ(pad.preview.GetZoneColour(6).intensity, 0);
}

TEST(PadGroupRippleTest, MulticolourPairsAreTwelveEntriesApart) {
  PadPreview pad({.mode = kGroupRipple, .multiColour = 1});
  pad.Steps(1);  // counting down: phase 191, then 12 on for the first pair (203 looks up 11)
  EXPECT_EQ(pad.preview.GetZoneColour(1), At(kRainbow[11], Lit(215)));
  EXPECT_EQ(pad.preview.GetZoneColour(14), At(kRainbow[11], Lit(215)));
  EXPECT_EQ(pad.preview.GetZoneColour(2), At(kRainbow[23], 0));
}

TEST(PadReactiveWaveTest, APulseRunsRoundTheZonesAndTheRingBeyondThem) {
  PadPreview up({.mode = kReactiveWave, .direction = 1, .colour = kTeal});
  up.Steps(3);  // the flag set turns the ring towards higher positions: zone 0, then zone 1
  EXPECT_EQ(up.preview.GetZoneColour(0), At(kTeal, Lit(135)));
  EXPECT_EQ(up.preview.GetZoneColour(1), At(kTeal, Lit(215)));
  EXPECT_EQ(up.preview.GetZoneColour(2).intensity, 0);

  // Cleared, it turns the other way: past the 8 ring positions beyond the
  // pad, the pulse comes back at zone 14 on step 19.
  PadPreview down({.mode = kReactiveWave, .colour = kTeal});
  down.Steps(17);
  for (size_t z = 1; z < kPadZoneCount; ++z) EXPECT_EQ(down.preview.GetZoneColour(z).intensity, 0) << z;
  down.Steps(2);
  EXPECT_EQ(down.preview.GetZoneColour(14), At(kTeal, Lit(215)));
}

// The pad's thread counts every pass as a tick, whatever the clock: speed 4
// steps on every pass, speed 0 on every eighth.
TEST(PadTicksTest, EveryPassIsATick) {
  struct Case {
    uint8_t speed;
    int steps;  // in 16 passes
  };
  for (const Case c : {Case{4, 16}, Case{2, 4}, Case{0, 2}}) {
    LightingPreview preview(kPadZoneCount, kPadModeEffects);
    preview.SetTickEveryRound(true);
    preview.SetEffect(Info({.mode = kSpectrum, .speed = c.speed, .direction = 1}));
    for (int pass = 0; pass < 16; ++pass) preview.Round(5000);  // the clock never moves
    EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[size_t(c.steps)], 255)) << "speed " << int(c.speed);
  }
  // Counting the clock instead, a clock that never moves steps nothing.
  LightingPreview mouseRule(kPadZoneCount, kPadModeEffects);
  mouseRule.SetEffect(Info({.mode = kSpectrum, .speed = 4, .direction = 1}));
  for (int pass = 0; pass < 16; ++pass) mouseRule.Round(5000);
  EXPECT_EQ(mouseRule.GetZoneColour(0), At(kBlack, 0));
}

// The page's preview sleeps a frame between rounds: catching up, it counts
// a millisecond of the clock as a pass, so that its colours at each round
// are those of a thread that passes every millisecond.
TEST(PadTicksTest, RoundsAFrameApartShowWhatAPassEveryMillisecondShows) {
  constexpr uint64_t kFrameMs = 50, kEnd = 2000;
  for (const test::Effect effect : {test::Effect{.mode = kWave, .speed = 4, .direction = 1, .multiColour = 1},
                                    test::Effect{.mode = kSpectrum, .speed = 2, .direction = 1},
                                    test::Effect{.mode = kGroupRipple, .speed = 3}}) {
    SCOPED_TRACE(int(effect.mode));
    LightingPreview everyPass(kPadZoneCount, kPadModeEffects, 7);
    LightingPreview sleeper(kPadZoneCount, kPadModeEffects, 7);
    sleeper.SetCatchUp(kFrameMs);
    for (LightingPreview* p : {&everyPass, &sleeper}) {
      p->SetTickEveryRound(true);
      p->SetEffect(Info(effect));
      p->ResetTicks(0);
    }
    uint64_t pass = 1, now = 0, rounds = 0;
    for (std::optional<uint64_t> due = 0; due && *due <= kEnd; due = sleeper.NextRoundDue(now)) {
      ASSERT_TRUE(*due >= now + kFrameMs || now == 0) << "due " << *due << " at " << now;
      now = *due;
      sleeper.Round(now);
      ++rounds;
      for (; pass <= now; ++pass) everyPass.Round(pass);
      ASSERT_EQ(everyPass.ZoneColours(), sleeper.ZoneColours()) << "at " << now << " ms";
    }
    EXPECT_GT(rounds, kEnd / kFrameMs / 2);
  }
}

TEST(PadModesTest, ModeFiveAndModesPastTheTablePlayTheCustomSequence) {
  LightingPreview preview(kPadZoneCount, kPadModeEffects);
  preview.SetTickEveryRound(true);
  preview.SetCustomSequence({test::Entry(1, kTeal, 1000)});
  for (const uint8_t mode : {5, 9, 200}) {
    preview.SetEffect(Info({.mode = mode}));
    preview.Round(0);
    EXPECT_EQ(preview.GetZoneColour(3), At(kTeal, 255)) << int(mode);
    preview.SetEffect(Info({.mode = 8}));  // off in between
    preview.Round(0);
    EXPECT_EQ(preview.GetZoneColour(3), At(kBlack, 0));
  }
}

}  // namespace
}  // namespace zintor::lighting

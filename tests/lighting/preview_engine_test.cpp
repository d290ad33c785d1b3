// The preview's rounds (tick counting and speed), the custom sequence, the
// per-zone effects, the zone frame, and foreign values that must never read
// outside a table.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "lighting/preview_engine.h"
#include "preview_test_util.h"

namespace zintor::lighting {
namespace {

using profiles::LIGHT_EFFECT_STEP;
using profiles::LIGHT_INFO;
using test::At;
using test::Entry;
using test::ZoneRecord;
using test::Effect;
using test::Info;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{};

// ---- rounds ------------------------------------------------------------------------

TEST(PreviewRoundTest, SpeedFourStepsOnEveryCountedTick) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 3, .speed = 4, .direction = 1}));
  preview.ResetTicks(100);
  preview.Round(101);  // moved by 1 only: no tick
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlack, 0));
  preview.Round(102);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 255));
  preview.Round(103);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 255));
  preview.Round(110);  // a late round steps the effect once, however many ticks it counts
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[2], 255));
}

TEST(PreviewRoundTest, ALateRoundCountsTheTicksItMissed) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 3, .speed = 0, .direction = 1}));
  preview.ResetTicks(0);
  preview.Round(15);  // 7 ticks
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlack, 0));
  preview.Round(16);  // the 8th
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 255));
}

TEST(PreviewRoundTest, SpeedZeroStepsOnEveryEighthTick) {
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 3, .speed = 0, .direction = 1}));
  preview.ResetTicks(0);
  for (uint64_t t = 2; t <= 14; t += 2) preview.Round(t);
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlack, 0));
  preview.Round(16);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 255));
  for (uint64_t t = 18; t <= 32; t += 2) preview.Round(t);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[2], 255));
}

TEST(PreviewRoundTest, RestartBeginsTheEffectAgainWithTheSameMode) {
  // The still picture of a page is always the same steps in.
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(Info({.mode = 3, .direction = 1}));
  for (int i = 0; i < 10; ++i) preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[10], 255));
  preview.Restart();
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 255));
}

// ---- when the next round is due ---------------------------------------------------

// What a stepper that sleeps until NextRoundDue sees must be what one that
// runs a round on every tick sees.
struct DueCase {
  const char* name;
  LIGHT_INFO info;
  std::vector<LIGHT_INFO> records;
  std::vector<LIGHT_EFFECT_STEP> sequence;
  bool trigger = false;
};

std::vector<DueCase> DueCases() {
  std::vector<LIGHT_INFO> zones(kMouseZoneCount);
  zones[2] = ZoneRecord(0, kBlue, 4, 1);   // breathing
  zones[4] = ZoneRecord(2, kGreen, 4, 2);  // flashing
  zones[6] = ZoneRecord(3, kBlue, 4, 3);   // spectrum
  return {
      {"steady", Info({.mode = 0, .speed = 0, .colour = kRed}), {}, {}},
      {"breathing", Info({.mode = 1, .speed = 1, .multiColour = 1}), {}, {}},
      {"wave", Info({.mode = 2, .speed = 2}), {}, {}},
      {"spectrum", Info({.mode = 3, .speed = 0, .direction = 1}), {}, {}},
      {"ripple", Info({.mode = 4, .speed = 3}), {}, {}},
      {"four colour breathing", Info({.mode = 5, .speed = 3}), {}, {}},
      {"flashing", Info({.mode = 8, .speed = 1, .colour = kGreen}), {}, {}},
      {"four colour flashing", Info({.mode = 10, .speed = 3}), {}, {}},
      {"reactive", Info({.mode = 9, .speed = 2, .multiColour = 1}), {}, {}, true},
      {"sequence",
       Info({.mode = 7}),
       {},
       {Entry(0, kRed, 400, 4, 1), Entry(1, kBlue, 300), Entry(2, kGreen, 1000, 4, 0), Entry(5, kRed, 200, 4, 4),
        Entry(4, kGreen, 600, 3, 2)}},
      {"zones over a steady effect", Info({.mode = 0, .colour = kRed}), zones, {}},
  };
}

// Runs `c` to kEnd in a preview whose rounds come when NextRoundDue asks
// and in one with a round on every tick, comparing their colours: at every
// tick, or with rounds a frame of `frameMs` apart (catching up), at every
// round of the sleeper. The gaps between its rounds go to `gaps`.
void SleepAndCompare(const DueCase& c, uint64_t frameMs, std::vector<uint64_t>& gaps) {
  constexpr uint64_t kEnd = 3000;
  LightingPreview everyTick(kMouseZoneCount, kMouseModeEffects, 7);
  LightingPreview sleeper(kMouseZoneCount, kMouseModeEffects, 7);
  sleeper.SetCatchUp(frameMs);
  for (LightingPreview* p : {&everyTick, &sleeper}) {
    p->Apply(c.info, c.records, c.sequence);
    p->ResetTicks(0);
    if (c.trigger) p->TriggerReactive();
  }
  uint64_t now = 0;
  uint64_t tick = 0;  // everyTick's next round
  std::optional<uint64_t> due = 0;
  while (due && *due <= kEnd) {
    if (now != 0) gaps.push_back(*due - now);
    now = std::max(now, *due);
    sleeper.Round(now);
    due = sleeper.NextRoundDue(now);
    ASSERT_TRUE(!due || *due > now) << "due again at once at " << now;
    if (frameMs != 0) {
      for (; tick <= now; tick += kTickMs) everyTick.Round(tick);
      ASSERT_EQ(everyTick.ZoneColours(), sleeper.ZoneColours()) << "at " << now << " ms";
      continue;
    }
    // Every tick until the sleeper's next round: the colours must stay.
    const uint64_t until = std::min(due.value_or(kEnd), kEnd + 1);
    for (uint64_t t = now == 0 ? 0 : now; t < until; t += kTickMs) {
      everyTick.Round(t);
      ASSERT_EQ(everyTick.ZoneColours(), sleeper.ZoneColours()) << "at " << t << " ms";
    }
  }
  EXPECT_LT(gaps.size(), size_t(kEnd / kTickMs));
}

TEST(NextRoundDueTest, SleepingUntilDueShowsWhatEveryTickShows) {
  for (const DueCase& c : DueCases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint64_t> gaps;
    SleepAndCompare(c, 0, gaps);
  }
}

TEST(NextRoundDueTest, RoundsAFrameApartCatchUpWithEveryTick) {
  constexpr uint64_t kFrameMs = 20;
  std::vector<DueCase> cases = DueCases();
  // Faster than a frame: five steps of 2 ms between two rounds.
  cases.push_back({"fast spectrum", Info({.mode = 3, .speed = 4, .direction = 1}), {}, {}});
  cases.push_back({"fast ripple", Info({.mode = 4, .speed = 4}), {}, {}});
  std::vector<LIGHT_INFO> zones(kMouseZoneCount);
  zones[1] = ZoneRecord(0, kRed, 4, 4);    // breathing, a step every 2 ms
  zones[3] = ZoneRecord(2, kGreen, 4, 0);  // flashing
  zones[5] = ZoneRecord(3, kBlue, 4, 4);   // spectrum
  cases.push_back({"fast zones over breathing", Info({.mode = 1, .speed = 4, .multiColour = 1}), zones, {}});
  for (const DueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint64_t> gaps;
    SleepAndCompare(c, kFrameMs, gaps);
    // The custom sequence keeps to its steps; every other effect wakes a
    // frame apart at most once a frame.
    if (c.info.mode == 7) continue;
    for (uint64_t gap : gaps) ASSERT_GE(gap, kFrameMs);
  }
}

TEST(NextRoundDueTest, AStillPictureNeedsNoRoundUntilSomethingIsHandedIn) {
  int handedIn = 0;
  int repaints = 0;
  LightingPreview preview(kMouseZoneCount);
  preview.SetHooks([&] { ++handedIn; }, [&] { ++repaints; });
  preview.SetEffect(Info({.mode = 0, .speed = 0, .colour = kRed}));
  EXPECT_EQ(handedIn, 1);
  preview.ResetTicks(0);
  EXPECT_EQ(preview.NextRoundDue(0), 0u);
  preview.Round(0);
  EXPECT_EQ(preview.NextRoundDue(0), 16u);  // the steady colour is drawn on the first step
  preview.Round(16);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(preview.NextRoundDue(16), std::nullopt);
  EXPECT_FALSE(preview.Round(1000));  // nothing changed: no repaint
  EXPECT_EQ(repaints, 1);

  // The reactive effect is still once every level has gone out.
  preview.SetEffect(Info({.mode = 9, .speed = 4, .colour = kBlue}));
  preview.Round(1002);
  EXPECT_EQ(preview.NextRoundDue(1002), std::nullopt);
  EXPECT_TRUE(preview.TriggerReactive());
  EXPECT_EQ(preview.NextRoundDue(1002), 1002u);
  uint64_t now = 1002;
  for (int rounds = 0; rounds < 100; ++rounds) {
    const std::optional<uint64_t> due = preview.NextRoundDue(now);
    if (!due) break;
    now = std::max(now, *due);
    preview.Round(now);
  }
  EXPECT_EQ(preview.NextRoundDue(now), std::nullopt);
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlue, 0));
}

// ---- the custom sequence -----------------------------------------------------------

TEST(CustomSequenceTest, PlaysEachEntryForItsDurationAndWraps) {
  LightingPreview preview(kMouseZoneCount);
  preview.Apply(Info({.mode = 7}), {}, {Entry(1, kRed, 300), Entry(1, kBlue, 200, 2)});
  const struct {
    uint64_t now;
    ZoneColour expected;
  } frames[] = {{0, At(kRed, 255)},    {150, At(kRed, 255)},  {299, At(kRed, 255)}, {300, At(kBlue, 135)},
                {499, At(kBlue, 135)}, {500, At(kRed, 255)},  {800, At(kBlue, 135)}};
  for (const auto& f : frames) {
    preview.Round(f.now);
    EXPECT_EQ(preview.GetZoneColour(5), f.expected) << "at " << f.now << " ms";
  }
}

TEST(CustomSequenceTest, SubEffectsFollowTheirEntry) {
  LightingPreview preview(kMouseZoneCount);
  // Flashing at speed 4 (200 ms), shown at once when the entry starts.
  preview.Apply(Info({.mode = 7}), {}, {Entry(2, kGreen, 1000)});
  preview.Round(0);
  EXPECT_EQ(preview.GetZoneColour(0), At(kGreen, 255));
  preview.Round(200);
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlack, 0));
  preview.Round(400);
  EXPECT_EQ(preview.GetZoneColour(0), At(kGreen, 255));

  // The cycling effect at speed 4 needs no tick at all: it moves every round.
  preview.SetCustomSequence({Entry(5, kGreen, 1000, 3)});
  preview.Round(1000);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[1], 195));
  preview.Round(1000);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[2], 195));

  // Spectrum-like at speed 4 moves on counted ticks.
  preview.SetCustomSequence({Entry(4, kGreen, 1000, 4, 4, 0)});
  preview.Round(2000);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[191], 255));
  preview.Round(2001);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[191], 255));
  preview.Round(2002);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRainbow[190], 255));
}

TEST(CustomSequenceTest, ADownloadedEffectPlaysItsSteps) {
  LightingPreview preview(kMouseZoneCount);
  preview.Apply(Info({.mode = 12, .colour = kRed}), {}, {Entry(1, kBlue, 100)});
  preview.Round(0);
  EXPECT_EQ(preview.GetZoneColour(14), At(kBlue, 255));
  // A new list starts again at its first entry.
  preview.Apply(Info({.mode = 12}), {}, {Entry(1, kGreen, 100), Entry(1, kRed, 100)});
  preview.Round(50);
  EXPECT_EQ(preview.GetZoneColour(14), At(kGreen, 255));
}

// ---- per-zone effects --------------------------------------------------------------

TEST(ZoneEffectsTest, ZonesWithAValidRecordOverrideTheEffect) {
  LightingPreview preview(kMouseZoneCount);
  std::vector<LIGHT_INFO> records(kMouseZoneCount);
  records[3] = ZoneRecord(1, kGreen, 2);  // steady
  records[5] = ZoneRecord(4, kGreen);     // off
  records[7] = ZoneRecord(1, kGreen);
  records[7].present = 0;                 // not valid: follows the effect
  records[9] = ZoneRecord(2, kBlue, 4, 4);  // flashing every 200 ms
  records[11] = ZoneRecord(3, kBlue, 4, 0);  // spectrum, its own speed
  records[12] = ZoneRecord(17, kBlue);      // a mode of no per-zone effect: follows the effect
  preview.Apply(Info({.mode = 0, .colour = kRed}), records, {});
  preview.ResetTicks(0);
  preview.Round(2);
  EXPECT_EQ(preview.GetZoneColour(0), At(kRed, 255));
  EXPECT_EQ(preview.GetZoneColour(3), At(kGreen, 135));
  EXPECT_EQ(preview.GetZoneColour(5), At(kBlack, 0));
  EXPECT_EQ(preview.GetZoneColour(7), At(kRed, 255));
  EXPECT_EQ(preview.GetZoneColour(9), At(kBlack, 0));
  EXPECT_EQ(preview.GetZoneColour(11), At(kRainbow[0], 255));
  EXPECT_EQ(preview.GetZoneColour(12), At(kRed, 255));
  for (uint64_t t = 4; t <= 200; t += 2) preview.Round(t);
  EXPECT_EQ(preview.GetZoneColour(9), At(kBlue, 255));
  EXPECT_EQ(preview.GetZoneColour(11), At(kRainbow[180], 255));  // 100 ticks, a step down every 8
  EXPECT_EQ(preview.ZoneRecords()[3], records[3]);
}

TEST(ZoneEffectsTest, ZoneBreathingFollowsItsOwnSpeed) {
  LightingPreview preview(kMouseZoneCount);
  std::vector<LIGHT_INFO> records(2);
  records[1] = ZoneRecord(0, kBlue, 4, 4);
  records[1].effectOption = 1;
  preview.Apply(Info({.mode = 0, .speed = 0, .colour = kRed}), records, {});
  preview.ResetTicks(0);
  for (uint64_t t = 2; t <= 128; t += 2) preview.Round(t);  // 64 ticks
  EXPECT_EQ(preview.GetZoneColour(1), At(kBlue, 254));
}

// ---- foreign values ----------------------------------------------------------------

TEST(ForeignValuesTest, LevelsAndFlagsAreClampedBeforeUse) {
  LIGHT_INFO info = Info({.mode = 0, .colour = kBlue});
  info.brightness = 200;
  info.speed = 99;
  info.effectOption = 7;
  info.multiColor = 5;
  const PreviewSettings s = SettingsOf(info);
  EXPECT_EQ(s.brightness, 4);
  EXPECT_EQ(s.speed, 4);
  EXPECT_TRUE(s.direction);
  EXPECT_TRUE(s.multiColour);
  LightingPreview preview(kMouseZoneCount);
  preview.SetEffect(info);
  preview.StepEffect(0);
  EXPECT_EQ(preview.GetZoneColour(0), At(kBlue, 255));
}

// Every mode number with out-of-range levels, per-zone records and sequence
// entries: the sanitizers watch every table read.
TEST(ForeignValuesTest, NoModeOrLevelReadsOutsideATable) {
  std::vector<LIGHT_INFO> records(kMouseZoneCount);
  for (size_t z = 0; z < records.size(); ++z) {
    records[z] = ZoneRecord(uint8_t(z % 6), kGreen, uint8_t(250 - z), uint8_t(200 + z));
    records[z].effectOption = uint8_t(z);
  }
  std::vector<LIGHT_EFFECT_STEP> sequence;
  for (uint8_t sub = 0; sub < 8; ++sub) sequence.push_back(Entry(sub, kRed, sub % 2 ? -5 : 3, 99, 77, 9));
  LightingPreview preview(kMouseZoneCount);
  uint64_t now = 0;
  for (int mode = 0; mode < 256; ++mode) {
    LIGHT_INFO info = Info({.mode = uint8_t(mode), .brightness = uint8_t(mode), .speed = uint8_t(255 - mode),
                            .direction = uint8_t(mode % 3), .multiColour = uint8_t(mode % 5)});
    preview.Apply(info, records, sequence);
    preview.TriggerReactive();
    for (int i = 0; i < 300; ++i) {
      now += 2;
      preview.Round(now);
    }
    preview.StepEffect(now);
    EXPECT_LE(preview.Settings().brightness, kMaxLevel);
    EXPECT_LE(preview.Settings().speed, kMaxLevel);
  }
}

// ---- zone colours and the frame ----------------------------------------------------

TEST(ZoneFrameTest, HoldsEachZoneLitByItsIntensityAndLeavesZone170Out) {
  LightingPreview preview(171);
  preview.SetZoneColour(0, {255, 128, 10, 255});
  preview.SetZoneColour(1, {200, 100, 50, 128});
  preview.SetZoneColour(170, {255, 255, 255, 255});
  preview.SetZoneColour(171, {1, 2, 3, 4});  // outside: ignored
  EXPECT_EQ(preview.GetZoneColour(171), ZoneColour{});
  const std::vector<uint8_t> frame = preview.ZoneFrame();
  ASSERT_EQ(frame.size(), 171u * 3);
  EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 6), (std::vector<uint8_t>{254, 127, 9, 100, 50, 25}));
  EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 510, frame.end()), (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(PaintedArgb({200, 100, 50, 128}), 0xFF643219u);
}

TEST(ZoneFrameTest, AShortFrameTakesTheZonesThatFit) {
  const std::vector<ZoneColour> zones(4, ZoneColour{255, 255, 255, 255});
  std::vector<uint8_t> frame(7, 1);
  ComputeZoneFrame(zones, frame);
  EXPECT_EQ(frame, (std::vector<uint8_t>{254, 254, 254, 254, 254, 254, 1}));
}

}  // namespace
}  // namespace zintor::lighting

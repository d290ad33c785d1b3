// How often each mode steps on the injected clock, and when the preview can
// sleep.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "keyboard_test_util.h"

namespace zintor::lighting::keyboard {
namespace {

using test::At;
using test::KeyboardInfo;

struct TimingCase {
  const char* name;
  uint8_t mode;
  uint8_t speed;
  std::optional<uint64_t> dueAfter;  // ms after the first round; none: still
};

void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class ModeTiming : public ::testing::TestWithParam<TimingCase> {};

// Ticks of 2 ms: speeds 8, 5, 3, 1, 0 for most modes (0: every round, 1 ms),
// 12, 8, 5, 0, 0 for the column sweep, every second tick for the audio
// visualiser at any speed.
TEST_P(ModeTiming, StepsWhenDue) {
  const TimingCase& c = GetParam();
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = c.mode, .speed = c.speed, .multiColour = 1}));
  std::array<int32_t, kAudioLevelCount> loud{};
  loud.fill(2000);
  preview.SetAudioLevels(loud);
  constexpr uint64_t kStart = 100;
  EXPECT_EQ(preview.NextRoundDue(kStart), kStart) << "a new mode draws at once";
  const bool drew = preview.Round(kStart);
  const auto due = preview.NextRoundDue(kStart);
  if (!c.dueAfter) {
    EXPECT_EQ(due, std::nullopt);
    EXPECT_FALSE(preview.Round(kStart + 50));
    return;
  }
  EXPECT_TRUE(drew);
  ASSERT_EQ(due, kStart + *c.dueAfter);
  if (*c.dueAfter > 1) {
    EXPECT_FALSE(preview.Round(*due - 1)) << "stepped early";
  }
  EXPECT_TRUE(preview.Round(*due)) << "no step when due";
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ModeTiming,
    ::testing::Values(TimingCase{"wave_speed0", 1, 0, 16}, TimingCase{"wave_speed2", 1, 2, 6},
                      TimingCase{"wave_speed3", 1, 3, 2}, TimingCase{"wave_speed4", 1, 4, 1},
                      TimingCase{"sweep_speed0", 2, 0, 24}, TimingCase{"sweep_speed3", 2, 3, 1},
                      TimingCase{"spectrum_speed1", 4, 1, 10}, TimingCase{"audio_speed0", 29, 0, 4},
                      TimingCase{"audio_speed4", 29, 4, 4}, TimingCase{"key_rainbow_speed1", 11, 1, 10},
                      TimingCase{"steady", 6, 4, std::nullopt}, TimingCase{"fixed_hue", 17, 0, std::nullopt},
                      TimingCase{"off", 28, 4, std::nullopt}, TimingCase{"dark_reactive", 9, 4, std::nullopt}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST(KeyboardTiming, ALateRoundStepsOnceAndCountsFromTheTicks) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 12, .speed = 0, .direction = 1, .multiColour = 1}));
  preview.Round(0);
  EXPECT_EQ(preview.KeyColour(42), At(RainbowAt(50), 255));  // row 2 at phase 1
  preview.Round(100);  // fifty ticks late: one step only
  EXPECT_EQ(preview.KeyColour(42), At(RainbowAt(51), 255));
  EXPECT_EQ(preview.NextRoundDue(100), 116u);
}

// The page's preview sleeps a frame between rounds (ten milliseconds while
// the keyboard takes its light frames on the cable, fifty for the picture):
// a round runs every step due since the last, so that its colours are those
// of the keyboard's thread, which passes every millisecond.
TEST(KeyboardTiming, RoundsAFrameApartShowWhatAPassEveryMillisecondShows) {
  struct Case {
    const char* name;
    uint8_t mode;
    uint8_t speed;
  };
  std::array<int32_t, kAudioLevelCount> loud{};
  loud.fill(2000);
  for (const Case c : {Case{"wave_speed0", 1, 0}, Case{"wave_speed4", 1, 4}, Case{"sweep_speed0", 2, 0},
                       Case{"spectrum_speed1", 4, 1}, Case{"audio", 29, 2}, Case{"key_rainbow_speed1", 11, 1}}) {
    for (const uint64_t frameMs : {10, 50}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(frameMs) + " ms");
      KeyboardLightingPreview everyPass;
      KeyboardLightingPreview sleeper;
      sleeper.SetCatchUp(frameMs);
      for (KeyboardLightingPreview* p : {&everyPass, &sleeper}) {
        p->SetEffect(KeyboardInfo({.mode = c.mode, .speed = c.speed, .multiColour = 1}));
        p->SetAudioLevels(loud);
        p->ResetTicks(0);
      }
      uint64_t pass = 0, now = 0;
      std::optional<uint64_t> due = 0;
      for (; due && *due <= 1000; due = sleeper.NextRoundDue(now)) {
        ASSERT_TRUE(now == 0 || *due >= now + frameMs) << "due " << *due << " at " << now;
        now = *due;
        sleeper.Round(now);
        for (; pass <= now; ++pass) everyPass.Round(pass);
        ASSERT_EQ(everyPass.KeyColours(), sleeper.KeyColours()) << "at " << now << " ms";
      }
      if (!due) {
        // Still (the audio faded out): so is the picture of every pass.
        for (; pass <= 1000; ++pass) everyPass.Round(pass);
        EXPECT_EQ(everyPass.KeyColours(), sleeper.KeyColours());
      } else {
        EXPECT_GT(now, 1000 - 2 * frameMs);
      }
    }
  }
}

TEST(KeyboardTiming, KeyPressWakesTheSleepingPreview) {
  KeyboardLightingPreview preview;
  int wakes = 0;
  preview.SetHooks([&] { ++wakes; }, {});
  preview.SetEffect(KeyboardInfo({.mode = 9, .speed = 4}));
  preview.Round(0);
  ASSERT_EQ(preview.NextRoundDue(0), std::nullopt);
  wakes = 0;
  preview.TriggerKeyEffect(51, kKeyPressed);
  EXPECT_EQ(wakes, 1);
  ASSERT_TRUE(preview.NextRoundDue(0).has_value());
  EXPECT_TRUE(preview.Round(*preview.NextRoundDue(0)));
}

TEST(KeyboardTiming, CustomSequenceRunsEveryRound) {
  KeyboardLightingPreview preview;
  profiles::LIGHT_INFO info = KeyboardInfo({.mode = 19});
  preview.Apply(info, {}, {lighting::test::Entry(1, {9, 8, 7}, 1000)});
  preview.Round(0);
  EXPECT_EQ(preview.KeyColour(99), At({9, 8, 7}, 255));
  EXPECT_EQ(preview.NextRoundDue(0), 1u);
}

}  // namespace
}  // namespace zintor::lighting::keyboard

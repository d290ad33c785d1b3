// The audio visualisers fed known band levels, and the audio colour.
#include <gtest/gtest.h>

#include <array>

#include "keyboard_test_util.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

using test::At;
using test::KeyboardInfo;

constexpr Rgb kForeground = {0, 0, 255};
constexpr Rgb kBackground = {10, 0, 0};

class AudioVisualiser : public ::testing::Test {
 protected:
  void Start(uint8_t audioMode, uint8_t sevenColour = 0) {
    profiles::AUDIO_LIGHT_INFO audio;
    audio.mode = audioMode;
    audio.backgroundRed = kBackground.red;
    audio.foregroundBlue = kForeground.blue;
    audio.sevenColor = sevenColour;
    preview.SetAudioLighting(audio);
    preview.SetEffect(KeyboardInfo({.mode = 29}));
  }
  void Feed(std::array<int32_t, kAudioLevelCount> levels) {
    preview.SetAudioLevels(levels);
    test::StepTimes(preview, 1, now);
  }
  ZoneColour Cell(int column, int row) const { return preview.KeyColour(KeyAt(column, row)); }
  ZoneColour Lit(uint8_t level = 255) const { return At(kForeground, uint8_t(level * 255 / 256)); }
  ZoneColour Dark() const { return At(kBackground, 255); }

  KeyboardLightingPreview preview;
  uint64_t now = 0;
};

// Column c takes level c; rows r >= (t + 100) * 6 / 600 are lit, with
// t = 600 - level * 600 / 2000.
TEST_F(AudioVisualiser, ColumnsRiseWithTheirBandsThenFall) {
  Start(0);
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[10] = 2000;  // t = 0: rows 1 to 5
  levels[3] = 1000;   // t = 300: rows 4 and 5
  levels[5] = 3000;   // past full scale: as full scale
  levels[7] = -500;   // below silence: nothing
  Feed(levels);
  EXPECT_EQ(Cell(10, 0), Dark());
  for (int r = 1; r < 6; ++r) EXPECT_EQ(Cell(10, r), Lit()) << r;
  EXPECT_EQ(Cell(3, 3), Dark());
  EXPECT_EQ(Cell(3, 4), Lit());
  EXPECT_EQ(Cell(3, 5), Lit());
  EXPECT_EQ(Cell(5, 1), Lit());
  EXPECT_EQ(Cell(7, 5), Dark());
  EXPECT_EQ(Cell(0, 5), Dark());
  // The levels were taken: the next step lets the lit keys fall.
  test::StepTimes(preview, 1, now);
  EXPECT_EQ(Cell(10, 3), Lit(215));
  EXPECT_EQ(Cell(10, 0), Dark());
}

TEST_F(AudioVisualiser, SevenColoursMoveARainbowAlongTheColumns) {
  Start(0, 1);
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[0] = levels[4] = 2000;
  Feed(levels);
  // Phase 1 after the first step, 10 further per column.
  EXPECT_EQ(Cell(0, 5), At(RainbowAt(1), 254));
  EXPECT_EQ(Cell(4, 5), At(RainbowAt(41), 254));
}

// Rows fill from the left: row r takes level 4r; 1000 fills 11 of 23.
TEST_F(AudioVisualiser, RowsFillFromTheLeft) {
  Start(3);
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[8] = 1000;
  Feed(levels);
  EXPECT_EQ(Cell(0, 2), Lit());
  EXPECT_EQ(Cell(10, 2), Lit());
  EXPECT_EQ(Cell(11, 2), Dark());
  EXPECT_EQ(Cell(0, 1), Dark());
}

// Band averages: the first two levels summed and divided by 3; 600 fills 6
// of 23 columns, from the right.
TEST_F(AudioVisualiser, BandRowsFillFromTheRight) {
  Start(5);
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[0] = levels[1] = 900;
  Feed(levels);
  EXPECT_EQ(Cell(17, 0), Lit());
  EXPECT_EQ(Cell(18, 0), Lit());
  EXPECT_EQ(Cell(16, 0), Dark());
  EXPECT_EQ(Cell(22, 1), Dark());
}

TEST_F(AudioVisualiser, MirroredAndMiddleBars) {
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[0] = 1000;   // row 0 from the left: 12 * 300 / 600 = 6 columns
  levels[23] = 2000;  // row 1 from the right: all 12 columns of its half
  Start(1);
  Feed(levels);
  EXPECT_EQ(Cell(5, 0), Lit());
  EXPECT_EQ(Cell(6, 0), Dark());
  EXPECT_EQ(Cell(11, 1), Lit());
  EXPECT_EQ(Cell(10, 1), Dark());

  levels = {};
  levels[2] = 1000;  // row 0 from the middle: 6 columns either way
  Start(2);
  Feed(levels);
  EXPECT_EQ(Cell(6, 0), Lit());
  EXPECT_EQ(Cell(16, 0), Lit());
  EXPECT_EQ(Cell(17, 0), Dark());
  EXPECT_EQ(Cell(5, 0), Dark());
}

TEST_F(AudioVisualiser, StandsStillInSilenceAndWakesForLevels) {
  int wakes = 0;
  preview.SetHooks([&] { ++wakes; }, {});
  Start(0);
  preview.Round(now);
  EXPECT_EQ(preview.NextRoundDue(now), std::nullopt);
  wakes = 0;
  std::array<int32_t, kAudioLevelCount> levels{};
  levels[0] = 2000;
  preview.SetAudioLevels(levels);
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(preview.NextRoundDue(now), now + 2 * kKeyboardTickMs) << "every second tick";
}

TEST(AudioColour, ShowsTheLowBytesOfTheFirstThreeValues) {
  KeyboardLightingPreview preview;
  preview.SetEffect(KeyboardInfo({.mode = 30, .brightness = 2}));
  const int32_t values[] = {-1, 0x101, 0x7F, 99, 99, 99};
  preview.SetAudioValues(values);
  preview.Round(0);
  EXPECT_EQ(preview.KeyColour(60), At({0xFF, 0x01, 0x7F}, 135));
  EXPECT_EQ(preview.NextRoundDue(0), std::nullopt);
  const int32_t next[] = {1, 2, 3};
  preview.SetAudioValues(next);
  EXPECT_EQ(preview.NextRoundDue(0), 0u) << "new values are drawn at once";
  preview.Round(0);
  EXPECT_EQ(preview.KeyColour(60), At({1, 2, 3}, 135));
}

}  // namespace
}  // namespace zintor::lighting::keyboard

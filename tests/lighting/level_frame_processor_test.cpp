// Level frames from the audio recorder folded into the keyboards' 25 band
// levels: a recording stand-in takes the keyboard's place.

#include <gtest/gtest.h>

#include <vector>

#include "lighting/level_frame_processor.h"

namespace zintor::lighting {
namespace {

class RecordingKeyboard : public AudioLevelInput {
 public:
  void TakeAudioLevels(std::span<const int32_t> levels, int count) override {
    blocks.emplace_back(levels.begin(), levels.end());
    counts.push_back(count);
  }
  std::vector<std::vector<int32_t>> blocks;
  std::vector<int> counts;
};

std::vector<int32_t> Frame(int32_t value) { return std::vector<int32_t>(kLevelFrameValues, value); }

TEST(LevelFrameProcessor, AKeyboardIsFedOnEveryThirdFrameWithItsBandLevels) {
  RecordingKeyboard keyboard;
  const LevelFrameEntry entries[] = {{true, 1, &keyboard}};
  LevelFrameProcessor processor;
  processor.ProcessLevelFrame(Frame(100), entries);
  processor.ProcessLevelFrame(Frame(100), entries);
  EXPECT_TRUE(keyboard.blocks.empty());
  processor.ProcessLevelFrame(Frame(100), entries);
  ASSERT_EQ(keyboard.blocks.size(), 1u);
  EXPECT_EQ(keyboard.counts[0], 500);
  // Frame 1: (0 + 4 × 100) / 4 = 100; frames 2 and 3 change nothing, so 100 / 4 = 25, then 25 / 4 = 6.
  const std::vector<int32_t>& block = keyboard.blocks[0];
  ASSERT_EQ(block.size(), 500u);
  for (int b = 0; b < kKeyboardBands; ++b) EXPECT_EQ(block[size_t(b)], 6) << b;
  for (size_t i = kKeyboardBands; i < block.size(); ++i) ASSERT_EQ(block[i], 0) << i;
  EXPECT_EQ(processor.FrameCounter(), 0);
}

TEST(LevelFrameProcessor, TheFifthValueOfEachGroupIsNotUsedAndChangesCountBothWays) {
  RecordingKeyboard keyboard;
  const LevelFrameEntry entries[] = {{true, 9, &keyboard}};
  LevelFrameProcessor processor;
  std::vector<int32_t> frame(kLevelFrameValues, 0);
  frame[0] = 8;
  frame[4] = 1000;  // the fifth of band 0
  frame[5] = -40;   // band 1: a fall counts as much as a rise
  processor.ProcessLevelFrame(frame, entries);
  EXPECT_EQ(processor.Bands()[0], 2u);
  EXPECT_EQ(processor.Bands()[1], 10u);
  // Back to 0: the same differences again, with the previous band level kept in part.
  processor.ProcessLevelFrame(Frame(0), entries);
  EXPECT_EQ(processor.Bands()[0], (2u + 8u) / 4);
  EXPECT_EQ(processor.Bands()[1], (10u + 40u) / 4);
}

TEST(LevelFrameProcessor, OnlyBoundKeyboardsCountAndAKeyboardWithTwoEntriesIsUpdatedTwice) {
  RecordingKeyboard keyboard, mouse, unbound;
  const LevelFrameEntry entries[] = {{true, 2, &mouse}, {false, 1, &unbound}, {true, 1, &keyboard}, {true, 1, &keyboard}};
  LevelFrameProcessor processor;
  processor.ProcessLevelFrame(Frame(400), entries);
  // (0 + 1600) / 4 = 400, then (400 + 1600) / 4 = 500.
  EXPECT_EQ(processor.Bands()[7], 500u);
  processor.ProcessLevelFrame(Frame(400), entries);
  processor.ProcessLevelFrame(Frame(400), entries);
  EXPECT_EQ(keyboard.blocks.size(), 1u);
  EXPECT_TRUE(mouse.blocks.empty());
  EXPECT_TRUE(unbound.blocks.empty());
}

TEST(LevelFrameProcessor, AShortFrameCountsAsZerosAndHugeValuesDoNotOverflow) {
  RecordingKeyboard keyboard;
  const LevelFrameEntry entries[] = {{true, 1, &keyboard}};
  LevelFrameProcessor processor;
  const std::vector<int32_t> extremes = {INT32_MIN, INT32_MAX};
  processor.ProcessLevelFrame(extremes, entries);
  processor.ProcessLevelFrame(std::vector<int32_t>{INT32_MAX, INT32_MIN}, entries);
  processor.ProcessLevelFrame({}, entries);
  EXPECT_EQ(keyboard.blocks.size(), 1u);
  EXPECT_EQ(processor.Bands()[1], 0u);
}

}  // namespace
}  // namespace zintor::lighting

#include "lighting/audio_light_rules.h"

namespace zintor::lighting {
namespace {

TEST(AudioLightRules, TheColourTargetFollowsTheOptionsAndWhatWasEditedBefore) {
  struct Case {
    uint8_t previous;
    bool background, foreground;
    uint8_t next;
  };
  for (const Case& c : {Case{1, true, false, 0}, Case{1, true, true, 0}, Case{0, true, false, 0},
                        Case{0, true, true, 1}, Case{0, false, false, 1}, Case{1, false, true, 1}}) {
    EXPECT_EQ(NextColourTarget(c.previous, c.background, c.foreground), c.next)
        << int(c.previous) << c.background << c.foreground;
  }
}

}  // namespace
}  // namespace zintor::lighting

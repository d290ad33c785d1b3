// The preview stepped on one thread while key presses, audio and new
// lighting arrive on others.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "keyboard_test_util.h"

namespace zintor::lighting::keyboard {
namespace {

using test::KeyboardInfo;

TEST(KeyboardThreads, HandInsDuringStepsKeepThePreviewWhole) {
  KeyboardLightingPreview preview;
  std::atomic<int> wakes{0};
  std::atomic<int> repaints{0};
  preview.SetHooks([&] { ++wakes; }, [&] { ++repaints; });
  preview.SetEffect(KeyboardInfo({.mode = 8, .speed = 4, .colour = test::kWhite}));
  std::atomic<bool> done{false};
  std::atomic<int> rounds{0};
  std::thread stepper([&] {
    uint64_t now = 0;
    while (!done.load()) {
      preview.Round(now += 2);
      ++rounds;
    }
  });
  std::thread keys([&] {
    for (int i = 0; i < 2000; ++i) preview.TriggerKeyEffect(size_t(i % 170), uint8_t(1 + i % 2));
  });
  std::array<int32_t, kAudioLevelCount> levels{};
  levels.fill(1500);
  for (int i = 0; i < 200; ++i) {
    preview.SetEffect(KeyboardInfo({.mode = uint8_t(i % 2 ? 8 : 29), .speed = 4, .colour = test::kWhite}));
    preview.SetAudioLevels(levels);
    (void)preview.KeyFrame();
  }
  keys.join();
  // Let the stepper have its share before it is stopped.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (rounds.load() < 200 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  done = true;
  stepper.join();
  EXPECT_GT(wakes.load(), 0);
  EXPECT_GT(repaints.load(), 0);
  // Still answering afterwards.
  preview.SetEffect(KeyboardInfo({.mode = 9, .colour = test::kWhite}));
  preview.TriggerKeyEffect(51, kKeyPressed);
  preview.StepEffect(1000);
  EXPECT_EQ(preview.KeyColour(51), test::WhiteAt(215));
}

}  // namespace
}  // namespace zintor::lighting::keyboard

#pragma once
// The main window's handling of the audio recorder's level frames: each
// frame's change from the one before is folded into 25 band levels, and
// every third frame the first bound keyboard gets them through its audio
// level input. Mice get nothing from it.

#include <array>
#include <cstdint>
#include <span>

namespace zintor::lighting {

inline constexpr int kLevelFrameValues = 500;
inline constexpr int kKeyboardBands = 25;

// A keyboard's audio level input: a block of `count` values whose first 25
// are the band levels and the rest 0.
class AudioLevelInput {
 public:
  virtual ~AudioLevelInput() = default;
  virtual void TakeAudioLevels(std::span<const int32_t> levels, int count) = 0;
  // Up to six audio values (the audio colour reads the first three).
  virtual void TakeAudioValues(std::span<const int32_t> values, int count) { (void)values, (void)count; }
};

// One entry of the device list as the frames see it. A keyboard bound with
// both its interfaces is two entries.
struct LevelFrameEntry {
  bool bound = false;
  int familyKind = 0;               // 1 and 9 are keyboards
  AudioLevelInput* input = nullptr;  // the entry's device object
};

class LevelFrameProcessor {
 public:
  // `frame`: the block as it arrived; values past its end count as 0 and
  // values past 500 are not read.
  void ProcessLevelFrame(std::span<const int32_t> frame, std::span<const LevelFrameEntry> entries);

  const std::array<uint32_t, kKeyboardBands>& Bands() const { return bands_; }
  int FrameCounter() const { return frameCounter_; }

 private:
  std::array<int32_t, kLevelFrameValues> previous_{};
  std::array<uint32_t, kKeyboardBands> bands_{};
  int frameCounter_ = 0;
};

}  // namespace zintor::lighting

#include "devices/keyboard_audio_beat.h"

#include <algorithm>

namespace zintor::devices {
namespace {

constexpr int64_t kQuiet = 600;       // the value of a silent band
constexpr int64_t kFullLevel = 2000;  // the level at which a band counts as loudest
constexpr int64_t kOverdriven = 500;  // what a band past the full level counts as
constexpr int kBeatThreshold = 70;

}  // namespace

int AudioBeat::Loudness(std::span<const int32_t> levels) {
  int64_t sum = 0;
  for (size_t i = 0; i < kAudioLevelCount; ++i) {
    const int64_t level = i < levels.size() ? levels[i] : 0;
    // 64-bit: a level near the 32-bit limit must not overflow the product.
    int64_t t = kQuiet - level * kQuiet / kFullLevel;
    if (t < 0) t = kOverdriven;
    sum += t;
  }
  const int64_t average = sum / static_cast<int64_t>(kAudioLevelCount);
  return static_cast<int>(static_cast<int64_t>(kAudioLevelCount) - average * static_cast<int64_t>(kAudioLevelCount) / kQuiet);
}

bool AudioBeat::Add(std::span<const int32_t> levels) {
  accumulated_ += Loudness(levels);
  if (accumulated_ <= kBeatThreshold) return false;
  accumulated_ = 0;
  return true;
}

}  // namespace zintor::devices

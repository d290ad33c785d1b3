#include "lighting/level_frame_processor.h"

#include <algorithm>

namespace zintor::lighting {
namespace {

bool IsKeyboard(const LevelFrameEntry& entry) { return entry.bound && (entry.familyKind == 1 || entry.familyKind == 9); }

}  // namespace

void LevelFrameProcessor::ProcessLevelFrame(std::span<const int32_t> frame, std::span<const LevelFrameEntry> entries) {
  std::array<uint32_t, kLevelFrameValues> difference;
  for (size_t i = 0; i < difference.size(); ++i) {
    const int32_t now = i < frame.size() ? frame[i] : 0;
    // In 64 bits: a foreign frame may hold any values.
    const int64_t change = int64_t(now) - int64_t(previous_[i]);
    difference[i] = static_cast<uint32_t>(change < 0 ? -change : change);
    previous_[i] = now;
  }
  ++frameCounter_;

  AudioLevelInput* firstKeyboard = nullptr;
  for (const LevelFrameEntry& entry : entries) {
    if (!IsKeyboard(entry)) continue;
    if (firstKeyboard == nullptr) firstKeyboard = entry.input;
    // The band keeps a part of its previous level; the fifth value of each
    // group of five is not used. Unsigned arithmetic, as the keyboard reads it.
    for (size_t b = 0; b < bands_.size(); ++b) {
      const size_t at = 5 * b;
      bands_[b] = (bands_[b] + difference[at] + difference[at + 1] + difference[at + 2] + difference[at + 3]) / 4;
    }
    if (frameCounter_ > 2) {
      if (firstKeyboard != nullptr) {
        std::array<int32_t, kLevelFrameValues> block{};
        std::transform(bands_.begin(), bands_.end(), block.begin(), [](uint32_t band) { return int32_t(band); });
        firstKeyboard->TakeAudioLevels(block, kLevelFrameValues);
      }
      frameCounter_ = 0;
    }
  }
}

}  // namespace zintor::lighting

// The seven audio visualisers: each turns the stored audio levels into a lit
// height per column or length per row. Lit keys take level 255; the others
// fade as the ripples do; a key shows the foreground colour (or, with the
// seven-colour flag, a rainbow moving along the columns) at its level, and
// the background colour once it has gone dark.
#include <algorithm>
#include <numeric>

#include "lighting/keyboard/keyboard_effect_steps.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

constexpr int64_t kFullScale = 2000;  // the level that fills a column
constexpr int64_t kHeightScale = 600;
constexpr uint8_t kRainbowColumnSpacing = 10;
constexpr size_t kMiddleColumn = kGridColumns / 2;
constexpr size_t kHalfBar = kMiddleColumn + 1;
constexpr std::array<size_t, kGridRows> kBandGroups = {2, 3, 3, 4, 5, 7};
constexpr int64_t kBandDivisor = 3;

enum AudioMode : uint8_t {
  kColumns,
  kMirroredBars,
  kMiddleBars,
  kRowsFromLeft,
  kBreathing,
  kBandRowsFromRight,
  kBandRowsFromLeft
};

// How far up a level reaches: 0 (silence, or less) to 600 (full scale or
// more). A level beyond full scale counts as full scale.
int64_t FillOf(int64_t level) {
  const int64_t t = std::clamp<int64_t>(kHeightScale - level * kHeightScale / kFullScale, 0, kHeightScale);
  return kHeightScale - t;
}

// The share of `cells` a level lights.
size_t LengthOf(int64_t level, size_t cells) { return size_t(FillOf(level) * int64_t(cells) / kHeightScale); }

std::array<int64_t, kGridRows> BandAverages(const std::array<int32_t, kAudioLevelCount>& levels) {
  std::array<int64_t, kGridRows> averages{};
  size_t at = 0;
  for (size_t g = 0; g < kBandGroups.size(); ++g) {
    averages[g] = std::accumulate(levels.begin() + long(at), levels.begin() + long(at + kBandGroups[g]), int64_t{0}) /
                  kBandDivisor;
    at += kBandGroups[g];
  }
  return averages;
}

}  // namespace

void StepAudioVisualiser(const StepInput& input, KeyboardEffectState& state, KeyColourArray& out) {
  const KeyboardEffectSettings& s = input.settings;
  const auto levels = state.audioLevels;
  state.audioLevels.fill(0);
  const auto bands = BandAverages(levels);
  const int64_t overall = std::accumulate(levels.begin(), levels.end(), int64_t{0}) / int64_t(levels.size());
  state.effectPhase = uint8_t((state.effectPhase + 1) % kRainbowSize);

  // The level 0..255 each cell is driven to this step.
  auto targetOf = [&](size_t c, size_t r) -> uint8_t {
    auto lit = [](bool on) { return on ? uint8_t(255) : uint8_t(0); };
    switch (s.audio.mode) {
      case kColumns: {
        // Row r (from the top) is lit when r >= (t + 100) * 6 / 600.
        const int64_t t = kHeightScale - FillOf(levels[c]);
        return lit(int64_t(r) >= (t + 100) * int64_t(kGridRows) / kHeightScale);
      }
      case kMirroredBars:
        return lit(c < LengthOf(levels[r], kHalfBar) ||
                   kGridColumns - 1 - c < LengthOf(levels[kAudioLevelCount - 1 - r], kHalfBar));
      case kMiddleBars: {
        const size_t distance = c > kMiddleColumn ? c - kMiddleColumn : kMiddleColumn - c;
        return lit(distance < LengthOf(levels[4 * r + 2], kHalfBar));
      }
      case kRowsFromLeft: return lit(c < LengthOf(levels[4 * r], kGridColumns));
      case kBreathing: return uint8_t(FillOf(overall) * 255 / kHeightScale);
      case kBandRowsFromRight: return lit(kGridColumns - 1 - c < LengthOf(bands[r], kGridColumns));
      case kBandRowsFromLeft: return lit(c < LengthOf(bands[r], kGridColumns));
      default: return 0;
    }
  };

  const uint8_t bright = BrightnessOf(s.brightness);
  const Rgb background = {s.audio.backgroundRed, s.audio.backgroundGreen, s.audio.backgroundBlue};
  const Rgb foreground = {s.audio.foregroundRed, s.audio.foregroundGreen, s.audio.foregroundBlue};
  out.fill({});
  for (size_t r = 0; r < kGridRows; ++r) {
    for (size_t c = 0; c < kGridColumns; ++c) {
      const uint8_t key = kKeyGrid[r][c];
      if (key == kNoKey) continue;
      uint8_t& level = state.keyLevels[key];
      const uint8_t target = targetOf(c, r);
      level = RippleDecay(level);
      if (target != 0 && target >= level) {
        level = target;
        state.keyColourIndex[key] = uint8_t((state.effectPhase + kRainbowColumnSpacing * c) % kRainbowSize);
      }
      if (level == 0) {
        out[key] = {background.red, background.green, background.blue, bright};
        continue;
      }
      const Rgb lit = s.audio.sevenColor ? RainbowAt(state.keyColourIndex[key]) : foreground;
      out[key] = {lit.red, lit.green, lit.blue, uint8_t(level * bright / 256)};
    }
  }
}

}  // namespace zintor::lighting::keyboard

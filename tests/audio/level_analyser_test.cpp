// The level frames: a tone lifts its own band to its loudness in decibels
// and leaves distant bands at the floor; silence is 0 everywhere.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/level_analyser.h"

namespace zintor::audio {
namespace {

std::vector<float> Tone(double hz, double amplitude, int rate, int samples) {
  std::vector<float> out(size_t(samples), 0.0f);
  for (int i = 0; i < samples; ++i) out[size_t(i)] = float(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
  return out;
}

TEST(LevelAnalyser, BandsDivideTheRangeInEqualRatios) {
  EXPECT_EQ(BandOf(20.0), 0);
  EXPECT_EQ(BandOf(19.9), -1);
  EXPECT_EQ(BandOf(20000.0), -1);
  EXPECT_EQ(BandOf(19999.0), kLevelCount - 1);
  EXPECT_EQ(BandOf(std::sqrt(20.0 * 20000.0)), kLevelCount / 2);  // the geometric middle
}

TEST(LevelAnalyser, AToneLiftsItsBandToItsLoudness) {
  struct Case {
    double hz;
    double amplitude;
    int32_t level;  // (dB + 80) / 80 * 8192
  };
  for (const Case& c : {Case{1000, 1.0, kFullLevel}, Case{1000, 0.5, 7575}, Case{100, 0.1, 6144},
                        Case{8000, 0.01, 4096}}) {
    LevelAnalyser analyser(48000);
    const LevelFrame frame = analyser.Analyse(Tone(c.hz, c.amplitude, 48000, LevelAnalyser::kWindow));
    const int band = BandOf(c.hz);
    // The window's main lobe may put the peak in the neighbouring band.
    const int32_t peak = std::max({frame[size_t(band - 1)], frame[size_t(band)], frame[size_t(band + 1)]});
    EXPECT_NEAR(peak, c.level, 200) << c.hz << " Hz at " << c.amplitude;
    // Two octaves away the window has let almost nothing through.
    for (const double away : {c.hz / 4, c.hz * 4}) {
      if (BandOf(away) >= 0) EXPECT_LT(frame[size_t(BandOf(away))], peak - 4000) << away << " Hz";
    }
  }
}

TEST(LevelAnalyser, SilenceAfterAToneFallsToZeroOnceTheWindowHasPassed) {
  LevelAnalyser analyser(48000);
  analyser.Analyse(Tone(440, 0.8, 48000, 1600));
  const std::vector<float> silence(1600, 0.0f);
  analyser.Analyse(silence);  // the window still holds part of the tone
  const LevelFrame frame = analyser.Analyse(silence);
  for (const int32_t level : frame) ASSERT_EQ(level, 0);
}

}  // namespace
}  // namespace zintor::audio

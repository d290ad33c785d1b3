#pragma once
// Turns blocks of sound into frames of 500 levels for the audio-reactive
// lighting.
//
// Level i is the loudness of one frequency band: the bands divide 20 Hz to
// 20 kHz into 500 steps of equal ratio (band 0 starts at 20 Hz, each band is
// about 1.4 % higher than the one before). A band's loudness is the
// strongest spectrum component in it, over the last kWindow samples (a Hann
// window), in decibels relative to a full-scale sine, mapped linearly so
// that -80 dB and below is 0 and 0 dB is kFullLevel (8192). Silence is 0 in
// every band; a full-scale sine makes its band 8192.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zintor::audio {

inline constexpr int kLevelCount = 500;
inline constexpr int32_t kFullLevel = 8192;
inline constexpr double kFloorDb = -80.0;
inline constexpr double kLowestHz = 20.0;
inline constexpr double kHighestHz = 20000.0;

using LevelFrame = std::array<int32_t, kLevelCount>;

// The band that `hz` falls in, or -1 outside 20 Hz to 20 kHz.
int BandOf(double hz);

class LevelAnalyser {
 public:
  static constexpr int kWindow = 2048;

  explicit LevelAnalyser(int sampleRate);
  ~LevelAnalyser();
  LevelAnalyser(const LevelAnalyser&) = delete;
  LevelAnalyser& operator=(const LevelAnalyser&) = delete;

  // Adds mono samples (-1 to 1) and gives the levels of the newest window.
  LevelFrame Analyse(std::span<const float> samples);

 private:
  struct Fft;
  int sampleRate_;
  std::vector<float> history_;  // the last kWindow samples, oldest first
  std::vector<float> window_;   // the Hann window
  float windowSum_ = 0;
  // For each band, the spectrum bins it takes its level from.
  std::array<int, kLevelCount> firstBin_{};
  std::array<int, kLevelCount> lastBin_{};
  std::unique_ptr<Fft> fft_;
};

}  // namespace zintor::audio

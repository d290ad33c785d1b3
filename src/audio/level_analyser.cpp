#include "audio/level_analyser.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace zintor::audio {
namespace {

// FFTW's planner is not thread-safe; plans are made and freed under this.
std::mutex& PlannerLock() {
  static std::mutex lock;
  return lock;
}

const double kBandRatio = std::pow(kHighestHz / kLowestHz, 1.0 / kLevelCount);

double BandStart(int band) { return kLowestHz * std::pow(kBandRatio, band); }

}  // namespace

int BandOf(double hz) {
  if (!(hz >= kLowestHz) || hz >= kHighestHz) return -1;
  // The small allowance keeps a band's own start frequency in that band
  // despite rounding.
  const int band = static_cast<int>(std::log(hz / kLowestHz) / std::log(kBandRatio) + 1e-9);
  return std::clamp(band, 0, kLevelCount - 1);
}

struct LevelAnalyser::Fft {
  float* input = nullptr;
  fftwf_complex* output = nullptr;
  fftwf_plan plan = nullptr;

  Fft() {
    input = fftwf_alloc_real(kWindow);
    output = fftwf_alloc_complex(kWindow / 2 + 1);
    std::lock_guard lock(PlannerLock());
    plan = fftwf_plan_dft_r2c_1d(kWindow, input, output, FFTW_ESTIMATE);
  }
  ~Fft() {
    {
      std::lock_guard lock(PlannerLock());
      fftwf_destroy_plan(plan);
    }
    fftwf_free(input);
    fftwf_free(output);
  }
};

LevelAnalyser::LevelAnalyser(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), history_(kWindow, 0.0f), window_(kWindow),
      fft_(std::make_unique<Fft>()) {
  for (int i = 0; i < kWindow; ++i) {
    window_[size_t(i)] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kWindow - 1)));
    windowSum_ += window_[size_t(i)];
  }
  const double binHz = double(sampleRate_) / kWindow;
  const int lastUsable = kWindow / 2;
  for (int band = 0; band < kLevelCount; ++band) {
    const double low = BandStart(band);
    const double high = BandStart(band + 1);
    int first = static_cast<int>(std::ceil(low / binHz));
    int last = static_cast<int>(std::ceil(high / binHz)) - 1;
    // A band narrower than a bin takes the bin nearest its middle.
    if (last < first) first = last = static_cast<int>(std::lround(std::sqrt(low * high) / binHz));
    firstBin_[size_t(band)] = std::clamp(first, 0, lastUsable);
    lastBin_[size_t(band)] = std::clamp(last, 0, lastUsable);
  }
}

LevelAnalyser::~LevelAnalyser() = default;

LevelFrame LevelAnalyser::Analyse(std::span<const float> samples) {
  if (samples.size() >= history_.size()) {
    std::copy(samples.end() - std::ptrdiff_t(history_.size()), samples.end(), history_.begin());
  } else {
    std::shift_left(history_.begin(), history_.end(), std::ptrdiff_t(samples.size()));
    std::copy(samples.begin(), samples.end(), history_.end() - std::ptrdiff_t(samples.size()));
  }
  for (int i = 0; i < kWindow; ++i) fft_->input[i] = history_[size_t(i)] * window_[size_t(i)];
  fftwf_execute(fft_->plan);

  // A full-scale sine gives a peak of windowSum / 2.
  const float fullScale = windowSum_ / 2;
  std::array<float, kWindow / 2 + 1> magnitude;
  for (int k = 0; k <= kWindow / 2; ++k) {
    magnitude[size_t(k)] = std::hypot(fft_->output[k][0], fft_->output[k][1]) / fullScale;
  }
  LevelFrame frame;
  for (int band = 0; band < kLevelCount; ++band) {
    float strongest = 0;
    for (int k = firstBin_[size_t(band)]; k <= lastBin_[size_t(band)]; ++k) strongest = std::max(strongest, magnitude[size_t(k)]);
    const double db = strongest > 0 ? 20 * std::log10(double(strongest)) : kFloorDb;
    const double level = (db - kFloorDb) / -kFloorDb * kFullLevel;
    frame[size_t(band)] = static_cast<int32_t>(std::clamp(level, 0.0, double(kFullLevel)));
  }
  return frame;
}

}  // namespace zintor::audio

// The audio recorder's work per second of sound (30 blocks of 1600 samples
// through the spectrum into level frames), and the main window's work per
// level frame (ProcessLevelFrame with one keyboard). The recorder's capture
// itself is the sound server's; what it costs beyond this is waiting.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/level_analyser.h"
#include "audio/monitor_capture.h"
#include "lighting/level_frame_processor.h"

namespace {

using namespace zintor;

// One second of a chord, in blocks as the capture delivers them.
void BM_AnalyseOneSecond(benchmark::State& state) {
  audio::LevelAnalyser analyser(audio::kCaptureRate);
  std::vector<float> second(size_t(audio::kCaptureRate));
  for (size_t i = 0; i < second.size(); ++i) {
    const double t = double(i) / audio::kCaptureRate;
    second[i] = float(0.3 * std::sin(2 * std::numbers::pi * 220 * t) + 0.2 * std::sin(2 * std::numbers::pi * 3300 * t));
  }
  const size_t blocks = second.size() / audio::kBlockSamples;
  for (auto _ : state) {
    for (size_t b = 0; b < blocks; ++b) {
      const audio::LevelFrame frame =
          analyser.Analyse(std::span<const float>(second).subspan(b * audio::kBlockSamples, audio::kBlockSamples));
      benchmark::DoNotOptimize(frame);
    }
  }
  // Read as: the share of one core that a second of sound costs, when
  // divided by one second.
  state.counters["blocks"] = double(blocks);
}
BENCHMARK(BM_AnalyseOneSecond)->Unit(benchmark::kMillisecond);

class Keyboard : public lighting::AudioLevelInput {
 public:
  void TakeAudioLevels(std::span<const int32_t> levels, int) override { benchmark::DoNotOptimize(levels.data()); }
};

void BM_ProcessLevelFrame(benchmark::State& state) {
  Keyboard keyboard;
  const lighting::LevelFrameEntry entries[] = {{true, 1, &keyboard}};
  lighting::LevelFrameProcessor processor;
  std::vector<int32_t> a(lighting::kLevelFrameValues), b(lighting::kLevelFrameValues);
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = int32_t(i * 13 % 8192);
    b[i] = int32_t(i * 29 % 8192);
  }
  bool flip = false;
  for (auto _ : state) {
    processor.ProcessLevelFrame(flip ? a : b, entries);
    flip = !flip;
  }
}
BENCHMARK(BM_ProcessLevelFrame);

}  // namespace

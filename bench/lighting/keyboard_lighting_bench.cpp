// Cost of one step of each of the keyboard's lighting modes over its 170
// keys, publishing included. The keyboard's preview steps at most once per
// counted tick (2 ms); the goal is under 20 us a step for every mode. The
// reactive modes are kept busy with key presses, the audio visualiser with
// fresh levels for every step.

#include <benchmark/benchmark.h>

#include <array>

#include "lighting/keyboard/keyboard_preview.h"

namespace {

using zintor::lighting::keyboard::kAudioLevelCount;
using zintor::lighting::keyboard::kKeyPressed;
using zintor::lighting::keyboard::kKeyReleased;
using zintor::lighting::keyboard::KeyboardLightingPreview;
using zintor::profiles::LIGHT_EFFECT_STEP;
using zintor::profiles::LIGHT_INFO;

LIGHT_INFO Effect(int mode) {
  LIGHT_INFO info;
  info.mode = uint8_t(mode);
  info.brightness = 4;
  info.speed = 4;
  info.effectOption = 1;
  info.multiColor = 1;
  info.red = 200;
  return info;
}

bool ReactsToKeys(int mode) { return mode == 7 || mode == 8 || mode == 9 || mode == 25; }

// state.range(0): the mode.
void BM_KeyboardStep(benchmark::State& state) {
  const int mode = int(state.range(0));
  KeyboardLightingPreview preview;
  LIGHT_EFFECT_STEP entry;
  entry.mode = 0;
  entry.brightness = 4;
  entry.duration = 1000;
  preview.Apply(Effect(mode), {}, {entry});
  zintor::profiles::AUDIO_LIGHT_INFO audio;
  audio.sevenColor = 1;
  preview.SetAudioLighting(audio);
  std::array<int32_t, kAudioLevelCount> levels{};
  uint64_t now = 0;
  unsigned step = 0;
  for (auto _ : state) {
    ++step;
    if (ReactsToKeys(mode) && step % 8 == 0) {
      const size_t key = (step * 37) % 132;
      preview.TriggerKeyEffect(key, kKeyPressed);
      preview.TriggerKeyEffect((key + 60) % 132, kKeyReleased);
    }
    if (mode == 29) {
      for (size_t i = 0; i < levels.size(); ++i) levels[i] = int32_t((step * 97 + i * 331) % 2200);
      preview.SetAudioLevels(levels);
    }
    now += 2;
    preview.StepEffect(now);
  }
  benchmark::DoNotOptimize(preview.KeyColour(0));
}
BENCHMARK(BM_KeyboardStep)->ArgName("mode")->DenseRange(0, 30);

// Every audio visualiser, fed fresh levels each step.
void BM_KeyboardAudioVisualiser(benchmark::State& state) {
  KeyboardLightingPreview preview;
  preview.SetEffect(Effect(29));
  zintor::profiles::AUDIO_LIGHT_INFO audio;
  audio.mode = uint8_t(state.range(0));
  preview.SetAudioLighting(audio);
  std::array<int32_t, kAudioLevelCount> levels{};
  uint64_t now = 0;
  unsigned step = 0;
  for (auto _ : state) {
    ++step;
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = int32_t((step * 97 + i * 331) % 2200);
    preview.SetAudioLevels(levels);
    now += 2;
    preview.StepEffect(now);
  }
  benchmark::DoNotOptimize(preview.KeyColour(0));
}
BENCHMARK(BM_KeyboardAudioVisualiser)->ArgName("audio_mode")->DenseRange(0, 6);

}  // namespace

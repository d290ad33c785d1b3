// Cost of one preview step: the mouse's 15 zones and a keyboard's 170, for
// the effects with the most work per zone, with and without per-zone records.
// The preview thread runs at most one step per counted tick (2 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "lighting/preview_engine.h"

namespace {

using zintor::lighting::LightingPreview;
using zintor::profiles::LIGHT_EFFECT_STEP;
using zintor::profiles::LIGHT_INFO;

LIGHT_INFO Effect(int mode) {
  LIGHT_INFO info;
  info.mode = uint8_t(mode);
  info.brightness = 4;
  info.speed = 4;
  info.multiColor = 1;
  info.red = 200;
  return info;
}

// state.range(0): zones; state.range(1): mode; state.range(2): 1 when every
// zone has its own (breathing) record.
void BM_PreviewStep(benchmark::State& state) {
  const auto zones = size_t(state.range(0));
  LightingPreview preview(zones);
  std::vector<LIGHT_INFO> records;
  if (state.range(2)) {
    records.assign(zones, Effect(0));
    for (LIGHT_INFO& r : records) r.present = 1;
  }
  LIGHT_EFFECT_STEP entry;
  entry.mode = 0;
  entry.brightness = 4;
  entry.duration = 1000;
  preview.Apply(Effect(int(state.range(1))), records, {entry});
  preview.TriggerReactive();
  uint64_t now = 0;
  for (auto _ : state) {
    now += 2;
    preview.StepEffect(now);
  }
  benchmark::DoNotOptimize(preview.GetZoneColour(0));
}
// Modes: 1 breathing, 4 ripple, 9 reactive, 7 custom sequence.
BENCHMARK(BM_PreviewStep)
    ->ArgNames({"zones", "mode", "zone_records"})
    ->ArgsProduct({{15, 170}, {1, 4, 9, 7}, {0}})
    ->Args({170, 9, 1});

// A round of the thread in which no tick is counted: the per-zone effects and
// the publishing of the colours only.
void BM_IdleRound(benchmark::State& state) {
  LightingPreview preview(size_t(state.range(0)));
  preview.Apply(Effect(1), {}, {});
  preview.ResetTicks(0);
  for (auto _ : state) preview.Round(1);
}
BENCHMARK(BM_IdleRound)->Arg(15)->Arg(170);

}  // namespace

#include "shell/monitor/sync_effect.h"

#include <algorithm>

#include "lighting/cyclic_step.h"
#include "lighting/lighting_tables.h"

namespace zintor::monitor {

using lighting::kBreathingCurve;
using lighting::kFlashUnitMs;
using lighting::kRainbowSize;
using lighting::RainbowAt;

void SyncEffectState::SetSettings(const SyncSettings& settings, uint64_t nowMs) {
  SyncSettings clamped = settings;
  clamped.brightness = lighting::ClampLevel(settings.brightness);
  clamped.speed = std::min(settings.speed, kMaxSyncSpeed);
  *this = SyncEffectState{};
  settings_ = clamped;
  lastTick_ = nowMs;
  lastToggle_ = nowMs;
}

bool SyncEffectState::TickDue(uint64_t nowMs) {
  if (nowMs > lastTick_ + 1) {
    lastTick_ = nowMs;
    ++ticks_;
  }
  if (settings_.effect > static_cast<uint8_t>(SyncEffect::Off)) return false;
  if (ticks_ < kSyncStepTicks[settings_.speed]) return false;
  ticks_ = 0;
  return true;
}

uint32_t SyncEffectState::Step(uint64_t nowMs) {
  const SyncSettings& s = settings_;
  const uint8_t bright = lighting::BrightnessOf(s.brightness);
  switch (static_cast<SyncEffect>(s.effect)) {
    case SyncEffect::Breathing: {
      phase_ = lighting::Step(s.direction != 0, kBreathingCurve.size(), phase_, 1);
      lighting::Rgb colour{s.red, s.green, s.blue};
      if (s.multicolour != 0) {
        if (phase_ <= 1) breathingColour_ = lighting::Step(true, kRainbowSize, breathingColour_, 16);
        colour = RainbowAt(breathingColour_);
      }
      const auto intensity = static_cast<uint8_t>((bright * kBreathingCurve[phase_]) >> 8);
      return PackZoneColour(colour.red, colour.green, colour.blue, intensity);
    }
    case SyncEffect::Steady:
      return PackZoneColour(s.red, s.green, s.blue, bright);
    case SyncEffect::Flashing: {
      if (nowMs - lastToggle_ >= uint64_t{kSyncStepTicks[s.speed]} * kFlashUnitMs) {
        flashOn_ = !flashOn_;
        lastToggle_ = nowMs;
        flashPosition_ = static_cast<uint8_t>(size_t{flashPosition_} + 14 >= kRainbowSize ? 0 : flashPosition_ + 14);
      }
      if (!flashOn_) return PackZoneColour(0, 0, 0, 0);
      const lighting::Rgb colour = s.multicolour != 0 ? RainbowAt(flashPosition_) : lighting::Rgb{s.red, s.green, s.blue};
      return PackZoneColour(colour.red, colour.green, colour.blue, bright);
    }
    case SyncEffect::Spectrum: {
      spectrumPosition_ = lighting::Step(true, kRainbowSize, spectrumPosition_, 1);
      const lighting::Rgb colour = RainbowAt(spectrumPosition_);
      return PackZoneColour(colour.red, colour.green, colour.blue, bright);
    }
    case SyncEffect::Off:
    default:
      return PackZoneColour(0, 0, 0, 0);
  }
}

SyncSettings SyncSettingsOf(uint8_t effect, const profiles::LIGHT_INFO& light) {
  return SyncSettings{.effect = effect,
                      .brightness = light.brightness,
                      .speed = light.speed,
                      .direction = light.effectOption,
                      .multicolour = light.multiColor,
                      .red = light.red,
                      .green = light.green,
                      .blue = light.blue};
}

}  // namespace zintor::monitor

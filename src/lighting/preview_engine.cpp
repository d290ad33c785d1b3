#include "lighting/preview_engine.h"

#include <algorithm>

namespace zintor::lighting {
namespace {

uint32_t Pack(const ZoneColour& c) {
  return uint32_t(c.red) | uint32_t(c.green) << 8 | uint32_t(c.blue) << 16 | uint32_t(c.intensity) << 24;
}

ZoneColour Unpack(uint32_t packed) {
  return {uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16), uint8_t(packed >> 24)};
}

}  // namespace

PreviewSettings SettingsOf(const profiles::LIGHT_INFO& info) {
  return {info.mode,
          ClampLevel(info.brightness),
          ClampLevel(info.speed),
          info.effectOption != 0,
          info.multiColor != 0,
          {info.red, info.green, info.blue}};
}

LightingPreview::LightingPreview(size_t zoneCount, std::span<const PreviewEffect> modeEffects, uint32_t randomSeed)
    : zoneCount_(zoneCount),
      modeEffects_(modeEffects),
      levels_(std::max(zoneCount, kRippleSeededPositions), 0),
      rising_(levels_.size(), 0),
      randomHue_(levels_.size(), 0),
      random_(randomSeed),
      work_(zoneCount),
      zoneRecords_(zoneCount),
      zoneCounters_(zoneCount),
      shown_(std::make_unique<std::atomic<uint32_t>[]>(zoneCount)) {
  for (size_t i = 0; i < zoneCount_; ++i) shown_[i].store(0, std::memory_order_relaxed);
  ring_[0] = 1;
}

PreviewEffect LightingPreview::EffectOfMode(uint8_t mode) const {
  return mode < modeEffects_.size() ? modeEffects_[mode] : PreviewEffect::CustomSequence;
}

// ---- handing in the lighting ------------------------------------------------------

void LightingPreview::Apply(const profiles::LIGHT_INFO& info, std::span<const profiles::LIGHT_INFO> zoneRecords,
                            std::vector<profiles::LIGHT_EFFECT_STEP> sequence) {
  std::lock_guard zone(zoneLock_);
  SetEffectLocked(info);
  std::lock_guard effect(effectLock_);
  SetZoneRecordsLocked(zoneRecords);
  sequence_ = std::move(sequence);
  sequenceState_ = {};
}

void LightingPreview::SetEffect(const profiles::LIGHT_INFO& info) {
  std::lock_guard zone(zoneLock_);
  SetEffectLocked(info);
}

void LightingPreview::SetEffectLocked(const profiles::LIGHT_INFO& info) {
  const PreviewSettings next = SettingsOf(info);
  const bool newMode = !effectSet_ || next.mode != settings_.mode;
  settings_ = next;
  effectSet_ = true;
  if (newMode) {
    ClearReactiveLocked();
    RestartEffect();
  }
}

PreviewSettings LightingPreview::Settings() const {
  std::lock_guard zone(zoneLock_);
  return settings_;
}

void LightingPreview::SetZoneRecords(std::span<const profiles::LIGHT_INFO> records) {
  std::lock_guard zone(zoneLock_);
  std::lock_guard effect(effectLock_);
  SetZoneRecordsLocked(records);
}

void LightingPreview::SetZoneRecordsLocked(std::span<const profiles::LIGHT_INFO> records) {
  std::fill(zoneRecords_.begin(), zoneRecords_.end(), profiles::LIGHT_INFO{});
  std::copy_n(records.begin(), std::min(records.size(), zoneRecords_.size()), zoneRecords_.begin());
  std::fill(zoneCounters_.begin(), zoneCounters_.end(), ZoneCounter{});
}

std::vector<profiles::LIGHT_INFO> LightingPreview::ZoneRecords() const {
  std::lock_guard effect(effectLock_);
  return zoneRecords_;
}

void LightingPreview::SetCustomSequence(std::vector<profiles::LIGHT_EFFECT_STEP> entries) {
  std::lock_guard zone(zoneLock_);
  sequence_ = std::move(entries);
  sequenceState_ = {};
}

void LightingPreview::ClearReactive() {
  std::lock_guard zone(zoneLock_);
  ClearReactiveLocked();
}

void LightingPreview::Restart() {
  std::lock_guard zone(zoneLock_);
  ClearReactiveLocked();
  RestartEffect();
}

bool LightingPreview::TriggerReactive() {
  std::lock_guard zone(zoneLock_);
  if (EffectOfMode(settings_.mode) != PreviewEffect::Reactive) return false;
  std::uniform_int_distribution<unsigned> hue(0, kRainbowSize - 1);
  for (size_t z = 0; z < zoneCount_; ++z) {
    levels_[z] = 255;
    rising_[z] = 1;
    randomHue_[z] = uint8_t(hue(random_));
  }
  return true;
}

void LightingPreview::ClearReactiveLocked() {
  std::fill(levels_.begin(), levels_.end(), 0);
  std::fill(rising_.begin(), rising_.end(), 0);
  ring_.fill(0);
  ring_[0] = 1;
}

void LightingPreview::RestartEffect() {
  effectPhase_ = 0;
  effectColour_ = 0;
  flashOn_ = false;
  lastToggleMs_ = 0;
  ticks_ = 0;
  padSteps_ = 0;
  sequenceState_ = {};
}

// ---- stepping ---------------------------------------------------------------------

void LightingPreview::ResetTicks(uint64_t nowMs) {
  std::lock_guard zone(zoneLock_);
  ticking_ = true;
  lastTickMs_ = nowMs;
  ticks_ = 0;
}

void LightingPreview::SetTickEveryRound(bool everyRound) {
  std::lock_guard zone(zoneLock_);
  tickEveryRound_ = everyRound;
}

void LightingPreview::Round(uint64_t nowMs) {
  std::lock_guard zone(zoneLock_);
  if (!ticking_) {
    ticking_ = true;
    lastTickMs_ = nowMs;
  }
  bool counted = false;
  if (tickEveryRound_ || nowMs > lastTickMs_ + 1) {
    lastTickMs_ = nowMs;
    counted = true;
    if (ticks_ < UINT32_MAX) ++ticks_;
  }
  const PreviewEffect effect = EffectOfMode(settings_.mode);
  if (effect == PreviewEffect::CustomSequence) {
    SequenceRound(nowMs, counted);
    ticks_ = 0;
  } else if (ticks_ >= SpeedTicksOf(settings_.speed)) {
    RunEffect(effect, nowMs);
    ticks_ = 0;
  }
  {
    std::lock_guard records(effectLock_);
    ZoneEffects(nowMs, counted);
  }
  Publish();
}

void LightingPreview::StepEffect(uint64_t nowMs) {
  std::lock_guard zone(zoneLock_);
  const PreviewEffect effect = EffectOfMode(settings_.mode);
  if (effect == PreviewEffect::CustomSequence) SequenceRound(nowMs, true);
  else RunEffect(effect, nowMs);
  {
    std::lock_guard records(effectLock_);
    ZoneEffects(nowMs, true);
  }
  Publish();
}

void LightingPreview::Publish() {
  for (size_t z = 0; z < zoneCount_; ++z) shown_[z].store(Pack(work_[z]), std::memory_order_relaxed);
}

// ---- the zone colours -------------------------------------------------------------

ZoneColour LightingPreview::GetZoneColour(size_t zone) const {
  return zone < zoneCount_ ? Unpack(shown_[zone].load(std::memory_order_relaxed)) : ZoneColour{};
}

void LightingPreview::SetZoneColour(size_t zone, const ZoneColour& colour) {
  if (zone >= zoneCount_) return;
  std::lock_guard lock(zoneLock_);
  work_[zone] = colour;
  shown_[zone].store(Pack(colour), std::memory_order_relaxed);
}

std::vector<ZoneColour> LightingPreview::ZoneColours() const {
  std::vector<ZoneColour> colours(zoneCount_);
  for (size_t z = 0; z < zoneCount_; ++z) colours[z] = Unpack(shown_[z].load(std::memory_order_relaxed));
  return colours;
}

std::vector<uint8_t> LightingPreview::ZoneFrame() const {
  std::vector<uint8_t> frame(zoneCount_ * kFrameBytesPerZone, 0);
  ComputeZoneFrame(ZoneColours(), frame);
  return frame;
}

}  // namespace zintor::lighting

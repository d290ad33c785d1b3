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

void LightingPreview::SetHooks(std::function<void()> handedIn, std::function<void()> coloursChanged) {
  handedIn_ = std::move(handedIn);
  coloursChanged_ = std::move(coloursChanged);
}

void LightingPreview::HandedIn() {
  if (handedIn_) handedIn_();
}

PreviewEffect LightingPreview::EffectOfMode(uint8_t mode) const {
  return mode < modeEffects_.size() ? modeEffects_[mode] : PreviewEffect::CustomSequence;
}

// ---- handing in the lighting ------------------------------------------------------

void LightingPreview::Apply(const profiles::LIGHT_INFO& info, std::span<const profiles::LIGHT_INFO> zoneRecords,
                            std::vector<profiles::LIGHT_EFFECT_STEP> sequence) {
  {
    std::lock_guard zone(zoneLock_);
    SetEffectLocked(info);
    std::lock_guard effect(effectLock_);
    SetZoneRecordsLocked(zoneRecords);
    sequence_ = std::move(sequence);
    sequenceState_ = {};
  }
  HandedIn();
}

void LightingPreview::SetEffect(const profiles::LIGHT_INFO& info) {
  {
    std::lock_guard zone(zoneLock_);
    SetEffectLocked(info);
  }
  HandedIn();
}

void LightingPreview::SetEffectLocked(const profiles::LIGHT_INFO& info) {
  const PreviewSettings next = SettingsOf(info);
  const bool newMode = !effectSet_ || next.mode != settings_.mode;
  settings_ = next;
  effectSet_ = true;
  pending_ = true;
  drawn_ = false;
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
  {
    std::lock_guard zone(zoneLock_);
    std::lock_guard effect(effectLock_);
    SetZoneRecordsLocked(records);
    pending_ = true;
  }
  HandedIn();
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
  {
    std::lock_guard zone(zoneLock_);
    sequence_ = std::move(entries);
    sequenceState_ = {};
    pending_ = true;
  }
  HandedIn();
}

void LightingPreview::ClearReactive() {
  {
    std::lock_guard zone(zoneLock_);
    ClearReactiveLocked();
    pending_ = true;
  }
  HandedIn();
}

void LightingPreview::Restart() {
  {
    std::lock_guard zone(zoneLock_);
    ClearReactiveLocked();
    RestartEffect();
  }
  HandedIn();
}

bool LightingPreview::TriggerReactive() {
  {
    std::lock_guard zone(zoneLock_);
    if (EffectOfMode(settings_.mode) != PreviewEffect::Reactive) return false;
    std::uniform_int_distribution<unsigned> hue(0, kRainbowSize - 1);
    for (size_t z = 0; z < zoneCount_; ++z) {
      levels_[z] = 255;
      rising_[z] = 1;
      randomHue_[z] = uint8_t(hue(random_));
    }
    pending_ = true;
  }
  HandedIn();
  return true;
}

bool LightingPreview::AnyReactiveLevel() const {
  for (size_t z = 0; z < zoneCount_; ++z) {
    if (levels_[z] != 0 || rising_[z] != 0) return true;
  }
  return false;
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
  pending_ = true;
  drawn_ = false;
}

// ---- stepping ---------------------------------------------------------------------

void LightingPreview::ResetTicks(uint64_t nowMs) {
  {
    std::lock_guard zone(zoneLock_);
    ticking_ = true;
    lastTickMs_ = nowMs;
    ticks_ = 0;
    pending_ = true;
  }
  HandedIn();
}

void LightingPreview::SetTickEveryRound(bool everyRound) {
  std::lock_guard zone(zoneLock_);
  tickEveryRound_ = everyRound;
}

void LightingPreview::SetCatchUp(uint64_t frameMs) {
  std::lock_guard zone(zoneLock_);
  catchUpFrameMs_ = frameMs;
}

uint64_t LightingPreview::TickMs() const { return tickEveryRound_ ? 1 : kTickMs; }

uint32_t LightingPreview::TakeSteps(uint32_t& ticks, uint32_t stepTicks) const {
  if (ticks < stepTicks) return 0;
  if (!CatchingUp() || stepTicks == 0) {
    ticks = 0;
    return 1;
  }
  const uint32_t due = ticks / stepTicks;
  if (due > kMaxCatchUpSteps) {
    ticks = 0;
    return kMaxCatchUpSteps;
  }
  ticks %= stepTicks;
  return due;
}

uint32_t LightingPreview::TakeToggles(uint64_t nowMs, uint64_t& lastToggleMs, uint64_t periodMs) const {
  if (nowMs < lastToggleMs + periodMs) return 0;
  const uint64_t due = periodMs == 0 ? 1 : (nowMs - lastToggleMs) / periodMs;
  if (!CatchingUp() || due == 1 || due > kMaxCatchUpSteps) {
    lastToggleMs = nowMs;
    return 1;
  }
  lastToggleMs += due * periodMs;
  return uint32_t(due);
}

bool LightingPreview::Round(uint64_t nowMs) {
  bool changed = false;
  {
    std::lock_guard zone(zoneLock_);
    if (!ticking_) {
      ticking_ = true;
      lastTickMs_ = nowMs;
    }
    // A round that comes late counts every tick it missed, so that a
    // stepper may sleep until a step is due; the effect steps once, or
    // catches up.
    uint32_t elapsed = 0;
    if (tickEveryRound_ && !CatchingUp()) {
      lastTickMs_ = nowMs;
      elapsed = 1;
      if (ticks_ < UINT32_MAX) ++ticks_;
    } else if (nowMs >= lastTickMs_ + TickMs()) {
      const uint64_t ticks = (nowMs - lastTickMs_) / TickMs();
      lastTickMs_ += ticks * TickMs();
      elapsed = uint32_t(std::min<uint64_t>(ticks, UINT32_MAX));
      ticks_ = ticks_ > UINT32_MAX - elapsed ? UINT32_MAX : ticks_ + elapsed;
    }
    pending_ = false;
    const PreviewEffect effect = EffectOfMode(settings_.mode);
    if (effect == PreviewEffect::CustomSequence) {
      SequenceRound(nowMs, elapsed);
      ticks_ = 0;
      drawn_ = true;
    } else if (const uint32_t steps = TakeSteps(ticks_, SpeedTicksOf(settings_.speed)); steps > 0) {
      for (uint32_t i = 0; i < steps; ++i) RunEffect(effect, nowMs);
      drawn_ = true;
    }
    {
      std::lock_guard records(effectLock_);
      ZoneEffects(nowMs, elapsed);
    }
    changed = Publish();
  }
  if (changed && coloursChanged_) coloursChanged_();
  return changed;
}

void LightingPreview::StepEffect(uint64_t nowMs) {
  bool changed = false;
  {
    std::lock_guard zone(zoneLock_);
    const PreviewEffect effect = EffectOfMode(settings_.mode);
    if (effect == PreviewEffect::CustomSequence) SequenceRound(nowMs, 1);
    else RunEffect(effect, nowMs);
    {
      std::lock_guard records(effectLock_);
      ZoneEffects(nowMs, 1);
    }
    changed = Publish();
  }
  if (changed && coloursChanged_) coloursChanged_();
}

uint64_t LightingPreview::AfterTicks(uint32_t counted, uint32_t needed) const {
  return lastTickMs_ + uint64_t(needed > counted ? needed - counted : 1) * TickMs();
}

std::optional<uint64_t> LightingPreview::NextRoundDue(uint64_t nowMs) const {
  std::lock_guard zone(zoneLock_);
  if (pending_ || !ticking_) return nowMs;
  std::optional<uint64_t> due;
  const uint32_t stepTicks = SpeedTicksOf(settings_.speed);
  switch (EffectOfMode(settings_.mode)) {
    case PreviewEffect::Steady:
    case PreviewEffect::Off:
      if (!drawn_) due = AfterTicks(ticks_, stepTicks);
      break;
    case PreviewEffect::Reactive:
      if (!drawn_ || AnyReactiveLevel()) due = AfterTicks(ticks_, stepTicks);
      break;
    case PreviewEffect::Flashing:
    case PreviewEffect::FourColourFlashing:
      // Steps between two toggles draw the same colour again.
      due = std::max(AfterTicks(ticks_, stepTicks), lastToggleMs_ + FlashPeriodMs(settings_.speed));
      break;
    case PreviewEffect::CustomSequence: SequenceDue(nowMs, due); break;
    default: due = AfterTicks(ticks_, stepTicks); break;
  }
  {
    std::lock_guard records(effectLock_);
    ZoneEffectsDue(due);
  }
  // Steps between two rounds a frame apart are caught up by the second.
  if (due && *due > nowMs && CatchingUp() && EffectOfMode(settings_.mode) != PreviewEffect::CustomSequence) {
    due = std::max(*due, nowMs + catchUpFrameMs_);
  }
  return due;
}

bool LightingPreview::Publish() {
  bool changed = false;
  for (size_t z = 0; z < zoneCount_; ++z) {
    const uint32_t packed = Pack(work_[z]);
    if (shown_[z].exchange(packed, std::memory_order_relaxed) != packed) changed = true;
  }
  return changed;
}

// ---- the zone colours -------------------------------------------------------------

ZoneColour LightingPreview::GetZoneColour(size_t zone) const {
  return zone < zoneCount_ ? Unpack(shown_[zone].load(std::memory_order_relaxed)) : ZoneColour{};
}

void LightingPreview::SetZoneColour(size_t zone, const ZoneColour& colour) {
  if (zone >= zoneCount_) return;
  bool changed = false;
  {
    std::lock_guard lock(zoneLock_);
    work_[zone] = colour;
    changed = shown_[zone].exchange(Pack(colour), std::memory_order_relaxed) != Pack(colour);
  }
  if (changed && coloursChanged_) coloursChanged_();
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

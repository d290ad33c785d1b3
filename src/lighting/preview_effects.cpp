// The effects of the lighting preview: one step of each recomputes every zone
// once. Every table read goes through a clamped level or an index kept inside
// its table, whatever a record held.
#include <algorithm>

#include "lighting/cyclic_step.h"
#include "lighting/preview_engine.h"

namespace zintor::lighting {
namespace {

constexpr uint8_t kColourAdvance = 16;      // rainbow entries between two breaths or flashes
constexpr uint8_t kRipplePhaseAdvance = 12;  // rainbow entries between two ripple groups
constexpr uint8_t kReactiveChange = 15;

uint8_t Scaled(uint8_t value, uint8_t bright) { return uint8_t(value * bright / 256); }

uint8_t BreathingAt(uint8_t phase) { return kBreathingCurve[phase % kBreathingSteps]; }

// The next rainbow entry of a colour that moves on by 16 at a time.
uint8_t NextColour(uint8_t index) {
  const unsigned next = unsigned(index) + kColourAdvance;
  return next < kRainbowSize ? uint8_t(next) : uint8_t(0);
}

// A ripple level after one step.
uint8_t Decay(uint8_t level) {
  if (level >= 128) return uint8_t(level - 40);
  if (level >= 64) return uint8_t(level - 30);
  if (level >= 32) return uint8_t(level - 10);
  if (level >= 17) return uint8_t(level - 8);
  if (level >= 1) return uint8_t(level - 1);
  return 0;
}

bool Elapsed(uint64_t nowMs, uint64_t sinceMs, uint64_t periodMs) { return nowMs >= sinceMs + periodMs; }

Rgb FixedColour(const profiles::LIGHT_INFO& r) { return {r.red, r.green, r.blue}; }
Rgb FixedColour(const profiles::LIGHT_EFFECT_STEP& s) { return {s.red, s.green, s.blue}; }

// Sub-effects of a custom sequence entry.
enum SequenceEffect : uint8_t { kSeqBreathing = 0, kSeqSteady = 1, kSeqFlashing = 2, kSeqSpectrum = 4, kSeqCycle = 5 };

// Per-zone record modes.
enum ZoneEffect : uint8_t { kZoneBreathing = 0, kZoneSteady = 1, kZoneFlashing = 2, kZoneSpectrum = 3, kZoneOff = 4 };

}  // namespace

void LightingPreview::Fill(const Rgb& colour, uint8_t intensity) {
  for (size_t z = 0; z < zoneCount_; ++z) FillZone(z, colour, intensity);
}

void LightingPreview::FillZone(size_t zone, const Rgb& colour, uint8_t intensity) {
  if (zone < zoneCount_) work_[zone] = {colour.red, colour.green, colour.blue, intensity};
}

Rgb LightingPreview::ColourOf(uint8_t rainbowIndex) const {
  return settings_.multiColour ? RainbowAt(rainbowIndex) : settings_.colour;
}

void LightingPreview::RunEffect(PreviewEffect effect, uint64_t nowMs) {
  const uint8_t bright = BrightnessOf(settings_.brightness);
  switch (effect) {
    case PreviewEffect::Steady: Fill(settings_.colour, bright); break;
    case PreviewEffect::Breathing: Breathe(false); break;
    case PreviewEffect::FourColourBreathing: Breathe(true); break;
    case PreviewEffect::Spectrum:
      effectPhase_ = Step(settings_.direction, kRainbowSize, effectPhase_, 1);
      Fill(RainbowAt(effectPhase_), bright);
      break;
    case PreviewEffect::Off: Fill({}, 0); break;
    case PreviewEffect::Flashing: Flash(false, nowMs); break;
    case PreviewEffect::FourColourFlashing: Flash(true, nowMs); break;
    case PreviewEffect::Wave: Wave(); break;
    case PreviewEffect::Ripple: Ripple(); break;
    case PreviewEffect::Reactive: React(); break;
    case PreviewEffect::PadWave: PadWave(); break;
    case PreviewEffect::PadGroupRipple: PadRipple(false); break;
    case PreviewEffect::PadReactiveWave: PadRipple(true); break;
    case PreviewEffect::CustomSequence: SequenceRound(nowMs, 1); break;
  }
}

void LightingPreview::Breathe(bool fourColours) {
  effectPhase_ = Step(settings_.direction, kBreathingSteps, effectPhase_, 1);
  if (effectPhase_ == 0) {
    effectColour_ = fourColours ? uint8_t((effectColour_ + 1) % kFourColours.size()) : NextColour(effectColour_);
  }
  const Rgb colour = fourColours ? FourColourAt(effectColour_) : ColourOf(effectColour_);
  Fill(colour, Scaled(BreathingAt(effectPhase_), BrightnessOf(settings_.brightness)));
}

// The four colours move on as a flash goes out, so that each flash shows the
// next of the four; the rainbow colour moves on with every toggle.
void LightingPreview::Flash(bool fourColours, uint64_t nowMs) {
  for (uint32_t n = TakeToggles(nowMs, lastToggleMs_, FlashPeriodMs(settings_.speed)); n > 0; --n) {
    flashOn_ = !flashOn_;
    if (!fourColours) effectPhase_ = NextColour(effectPhase_);
    else if (!flashOn_) effectColour_ = uint8_t((effectColour_ + 1) % kFourColours.size());
  }
  if (!flashOn_) {
    Fill({}, 0);
    return;
  }
  Fill(fourColours ? FourColourAt(effectColour_) : ColourOf(effectPhase_), BrightnessOf(settings_.brightness));
}

void LightingPreview::Wave() {
  effectPhase_ = Step(settings_.direction, kRainbowSize, effectPhase_, 1);
  const uint8_t bright = BrightnessOf(settings_.brightness);
  for (size_t g = 0; g < kMouseZoneGroups.size(); ++g) {
    const Rgb& colour = RainbowAt(effectPhase_ + 1 + 7 * g);
    for (size_t i = 0; i < kMouseZoneGroups[g].count; ++i) FillZone(kMouseZoneGroups[g].zones[i], colour, bright);
  }
}

// Pulses run along the groups: a seed in one of the first ring positions
// lights that position's level, the ring turns by one position each step,
// and the levels die away. While a pulse sits at the end where pulses enter,
// the groups keep their colours; otherwise they take colours 12 entries apart.
void LightingPreview::Ripple() {
  const bool forward = settings_.direction;
  effectPhase_ = Step(!forward, kRainbowSize, effectPhase_, 1);
  for (size_t i = 0; i < kRippleSeededPositions; ++i) {
    if (ring_[i]) levels_[i] = 255;
  }
  if (forward) std::rotate(ring_.rbegin(), ring_.rbegin() + 1, ring_.rend());
  else std::rotate(ring_.begin(), ring_.begin() + 1, ring_.end());
  const size_t nearEnd = forward ? 0 : kMouseZoneGroups.size() - 1;
  const uint8_t bright = BrightnessOf(settings_.brightness);
  for (size_t g = 0; g < kMouseZoneGroups.size(); ++g) {
    const ZoneGroup& group = kMouseZoneGroups[g];
    levels_[g] = Decay(levels_[g]);
    effectPhase_ = uint8_t(effectPhase_ + kRipplePhaseAdvance);
    Rgb colour = kRainbow[effectPhase_ >= kRainbowSize ? effectPhase_ - kRainbowSize : effectPhase_];
    if (levels_[nearEnd] != 0 && group.zones[0] < zoneCount_) {
      const ZoneColour& first = work_[group.zones[0]];
      colour = {first.red, first.green, first.blue};
    }
    for (size_t i = 0; i < group.count; ++i) FillZone(group.zones[i], colour, Scaled(levels_[g], bright));
  }
}

void LightingPreview::React() {
  const uint8_t bright = BrightnessOf(settings_.brightness);
  for (size_t z = 0; z < zoneCount_; ++z) {
    uint8_t& level = levels_[z];
    if (rising_[z]) {
      level = uint8_t(std::min(255, level + kReactiveChange));
      if (level == 255) rising_[z] = 0;
    } else {
      level = uint8_t(std::max(0, level - kReactiveChange));
    }
    FillZone(z, ColourOf(randomHue_[z]), Scaled(level, bright));
  }
}

// ---- the mouse pad's effects ------------------------------------------------------

// With multicolour each zone shows the rainbow 7 entries on from its
// neighbour; in one colour an intensity wave runs round the zones instead.
void LightingPreview::PadWave() {
  const uint8_t bright = BrightnessOf(settings_.brightness);
  if (settings_.multiColour) {
    effectPhase_ = Step(settings_.direction, kRainbowSize, effectPhase_, 1);
    for (size_t z = 0; z < zoneCount_; ++z) FillZone(z, RainbowAt(effectPhase_ + 1 + kPadWaveZoneOffset * z), bright);
    return;
  }
  effectPhase_ = Step(settings_.direction, kPadWaveSteps, effectPhase_, 1);
  for (size_t z = 0; z < zoneCount_; ++z) {
    const uint8_t wave = kPadWaveCurve[(effectPhase_ + 1 + kPadWaveZoneOffset * z) % kPadWaveSteps];
    FillZone(z, settings_.colour, Scaled(wave, bright));
  }
}

// Pulses run along the pad: on every second step each ring position that
// holds a seed lights its level, and the ring turns by one position (the
// group ripple turns only its first 8 positions, one per group and one off
// the pad). Every unit (a pair of zones, or a zone) then lets its level die
// away and takes a colour 12 rainbow entries on from the one before; while
// a pulse sits at the near end (the last unit, or the first while the
// direction flag is set) the units keep their colours.
void LightingPreview::PadRipple(bool perZone) {
  const bool flag = settings_.direction;
  effectPhase_ = Step(flag, kRainbowSize, effectPhase_, 1);
  if (padSteps_++ % 2 == 0) {
    for (size_t i = 0; i < ring_.size() && i < levels_.size(); ++i) {
      if (ring_[i]) levels_[i] = 255;
    }
    const auto end = perZone ? ring_.end() : ring_.begin() + kPadGroupCount + 1;
    // The group ripple moves towards higher positions while the flag is
    // clear, the reactive wave while it is set.
    if (perZone == flag) std::rotate(ring_.begin(), end - 1, end);
    else std::rotate(ring_.begin(), ring_.begin() + 1, end);
  }
  const size_t units = perZone ? zoneCount_ : kPadGroupCount;
  const size_t nearEnd = flag ? 0 : units - 1;
  const uint8_t bright = BrightnessOf(settings_.brightness);
  for (size_t u = 0; u < units; ++u) {
    const std::array<uint8_t, 2> zones = perZone ? std::array<uint8_t, 2>{uint8_t(u), uint8_t(u)} : PadGroupZones(u);
    levels_[u] = Decay(levels_[u]);
    Rgb colour = settings_.colour;
    if (settings_.multiColour) {
      effectPhase_ = uint8_t(effectPhase_ + kRipplePhaseAdvance);
      colour = kRainbow[effectPhase_ >= kRainbowSize ? effectPhase_ - kRainbowSize : effectPhase_];
      if (levels_[nearEnd] != 0 && zones[0] < zoneCount_) {
        const ZoneColour& first = work_[zones[0]];
        colour = {first.red, first.green, first.blue};
      }
    }
    for (const uint8_t zone : zones) FillZone(zone, colour, Scaled(levels_[u], bright));
  }
}

// ---- the custom sequence ----------------------------------------------------------

// Plays the entries in turn, wrapping at the end; an entry shows at once when
// it starts, then steps at its own speed until its duration has passed.
void LightingPreview::SequenceRound(uint64_t nowMs, uint32_t elapsedTicks) {
  if (sequence_.empty()) {
    Fill({}, 0);
    return;
  }
  SequenceState& s = sequenceState_;
  if (s.index >= sequence_.size()) s = {};
  if (s.entryStartMs) {
    const auto duration = uint64_t(std::max(0, sequence_[s.index].duration));
    if (!Elapsed(nowMs, *s.entryStartMs, duration)) {
      const profiles::LIGHT_EFFECT_STEP& entry = sequence_[s.index];
      const auto& table = entry.mode == kSeqCycle ? kCycleSpeedTicks : kSpeedTicks;
      s.ticks = s.ticks > UINT32_MAX - elapsedTicks ? UINT32_MAX : s.ticks + elapsedTicks;
      for (uint32_t steps = TakeSteps(s.ticks, table[ClampLevel(entry.speed)]); steps > 0; --steps) {
        SequenceStep(entry, nowMs);
      }
      return;
    }
    const size_t next = (s.index + 1) % sequence_.size();
    s = {};
    s.index = next;
  }
  s.entryStartMs = nowMs;
  s.flashOn = true;
  s.lastToggleMs = nowMs;
  SequenceStep(sequence_[s.index], nowMs);
}

void LightingPreview::SequenceStep(const profiles::LIGHT_EFFECT_STEP& entry, uint64_t nowMs) {
  SequenceState& s = sequenceState_;
  const uint8_t bright = BrightnessOf(entry.brightness);
  const bool up = entry.direction != 0;
  const bool multi = entry.multiColor != 0;
  switch (entry.mode) {
    case kSeqBreathing:
      s.phase = Step(up, kBreathingSteps, s.phase, 1);
      if (s.phase == 0) s.colour = NextColour(s.colour);
      Fill(multi ? RainbowAt(s.colour) : FixedColour(entry), Scaled(BreathingAt(s.phase), bright));
      break;
    case kSeqFlashing:
      if (Elapsed(nowMs, s.lastToggleMs, FlashPeriodMs(entry.speed))) {
        s.flashOn = !s.flashOn;
        s.lastToggleMs = nowMs;
        if (s.flashOn) s.colour = NextColour(s.colour);
      }
      if (s.flashOn) Fill(multi ? RainbowAt(s.colour) : FixedColour(entry), bright);
      else Fill({}, 0);
      break;
    case kSeqSpectrum:
    case kSeqCycle:
      s.phase = Step(up, kRainbowSize, s.phase, 1);
      Fill(RainbowAt(s.phase), bright);
      break;
    case kSeqSteady:
    default:  // a sub-effect this preview does not know shows its colour
      Fill(FixedColour(entry), bright);
      break;
  }
}

// ---- per-zone effects -------------------------------------------------------------

void LightingPreview::ZoneEffects(uint64_t nowMs, uint32_t elapsedTicks) {
  for (size_t z = 0; z < zoneCount_; ++z) {
    const profiles::LIGHT_INFO& record = zoneRecords_[z];
    if (!record.present) continue;
    ZoneCounter& c = zoneCounters_[z];
    const uint8_t bright = BrightnessOf(record.brightness);
    const bool up = record.effectOption != 0;
    const bool multi = record.multiColor != 0;
    uint32_t steps = 0;
    if (elapsedTicks != 0) {
      uint32_t ticks = std::min<uint32_t>(255, c.ticks + elapsedTicks);
      steps = TakeSteps(ticks, SpeedTicksOf(record.speed));
      c.ticks = uint8_t(ticks);
    }
    switch (record.mode) {
      case kZoneBreathing:
        for (uint32_t i = 0; i < steps; ++i) {
          c.phase = Step(up, kBreathingSteps, c.phase, 1);
          if (c.phase == 0) c.colour = NextColour(c.colour);
        }
        FillZone(z, multi ? RainbowAt(c.colour) : FixedColour(record), Scaled(BreathingAt(c.phase), bright));
        break;
      case kZoneSteady: FillZone(z, FixedColour(record), bright); break;
      case kZoneFlashing:
        if (TakeToggles(nowMs, c.lastToggleMs, FlashPeriodMs(record.speed)) % 2 == 1) c.flashOn = !c.flashOn;
        FillZone(z, c.flashOn ? FixedColour(record) : Rgb{}, c.flashOn ? bright : 0);
        break;
      case kZoneSpectrum:
        for (uint32_t i = 0; i < steps; ++i) c.phase = Step(up, kRainbowSize, c.phase, 1);
        FillZone(z, RainbowAt(c.phase), bright);
        break;
      case kZoneOff: FillZone(z, {}, 0); break;
      default: break;  // the zone keeps the effect's colour
    }
  }
}

// ---- when the next round is due ---------------------------------------------------

void LightingPreview::SequenceDue(uint64_t nowMs, std::optional<uint64_t>& due) const {
  if (sequence_.empty()) return;  // drawn black once
  const SequenceState& s = sequenceState_;
  if (s.index >= sequence_.size() || !s.entryStartMs) {
    due = nowMs;
    return;
  }
  const profiles::LIGHT_EFFECT_STEP& entry = sequence_[s.index];
  due = *s.entryStartMs + uint64_t(std::max(0, entry.duration));
  const auto& table = entry.mode == kSeqCycle ? kCycleSpeedTicks : kSpeedTicks;
  const uint64_t step = AfterTicks(s.ticks, table[ClampLevel(entry.speed)]);
  switch (entry.mode) {
    case kSeqBreathing:
    case kSeqSpectrum:
    case kSeqCycle: due = std::min(*due, step); break;
    case kSeqFlashing: due = std::min(*due, std::max(step, s.lastToggleMs + FlashPeriodMs(entry.speed))); break;
    default: break;  // a steady colour until the entry ends
  }
}

void LightingPreview::ZoneEffectsDue(std::optional<uint64_t>& due) const {
  auto consider = [&due](uint64_t at) { due = due ? std::min(*due, at) : at; };
  for (size_t z = 0; z < zoneCount_; ++z) {
    const profiles::LIGHT_INFO& record = zoneRecords_[z];
    if (!record.present) continue;
    const ZoneCounter& c = zoneCounters_[z];
    switch (record.mode) {
      case kZoneBreathing:
      case kZoneSpectrum: consider(AfterTicks(c.ticks, SpeedTicksOf(record.speed))); break;
      case kZoneFlashing: consider(c.lastToggleMs + FlashPeriodMs(record.speed)); break;
      default: break;
    }
  }
}

}  // namespace zintor::lighting

#include "lighting/keyboard/keyboard_preview.h"

#include <algorithm>

#include "lighting/keyboard/keyboard_fronts.h"

namespace zintor::lighting::keyboard {
namespace {

// What the shared preview inside draws for each keyboard mode; the modes the
// keyboard draws itself never reach it.
constexpr std::array<PreviewEffect, kKeyboardModeCount> MakeSharedEffects() {
  std::array<PreviewEffect, kKeyboardModeCount> effects{};
  effects.fill(PreviewEffect::CustomSequence);
  effects[4] = PreviewEffect::Spectrum;
  effects[23] = PreviewEffect::Flashing;
  effects[26] = PreviewEffect::FourColourBreathing;
  effects[27] = PreviewEffect::FourColourFlashing;
  effects[28] = PreviewEffect::Off;
  return effects;
}
constexpr std::array<PreviewEffect, kKeyboardModeCount> kSharedEffects = MakeSharedEffects();

uint32_t Pack(const ZoneColour& c) {
  return uint32_t(c.red) | uint32_t(c.green) << 8 | uint32_t(c.blue) << 16 | uint32_t(c.intensity) << 24;
}

ZoneColour Unpack(uint32_t packed) {
  return {uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16), uint8_t(packed >> 24)};
}

KeyboardEffectSettings SettingsOf(const profiles::LIGHT_INFO& info, const profiles::AUDIO_LIGHT_INFO& audio) {
  return {ClampLevel(info.brightness),       info.effectOption != 0, info.multiColor != 0,
          {info.red, info.green, info.blue}, info.zzccLedMode,       audio};
}

bool ReactsToKeys(KeyboardEffect e) {
  return e == KeyboardEffect::HoldFade || e == KeyboardEffect::NeighbourGlow || e == KeyboardEffect::Ripple ||
         e == KeyboardEffect::ReactiveKeys;
}

template <typename T, size_t N>
bool AllZero(const std::array<T, N>& values) {
  return std::all_of(values.begin(), values.end(), [](T v) { return v == 0; });
}

}  // namespace

KeyboardLightingPreview::KeyboardLightingPreview(uint32_t randomSeed)
    : random_(randomSeed), shared_(kKeyCount, kSharedEffects, randomSeed) {
  for (auto& shown : shown_) shown.store(0, std::memory_order_relaxed);
  InitialiseMode(state_, info_.mode);
}

void KeyboardLightingPreview::SetHooks(std::function<void()> handedIn, std::function<void()> coloursChanged) {
  std::lock_guard guard(lock_);
  handedIn_ = std::move(handedIn);
  coloursChanged_ = std::move(coloursChanged);
}

void KeyboardLightingPreview::HandedIn() {
  std::function<void()> hook;
  {
    std::lock_guard guard(lock_);
    hook = handedIn_;
  }
  if (hook) hook();
}

// ---- handing in the lighting ------------------------------------------------------

void KeyboardLightingPreview::Apply(const profiles::LIGHT_INFO& info, std::span<const profiles::LIGHT_INFO> keyRecords,
                                    std::vector<profiles::LIGHT_EFFECT_STEP> sequence) {
  {
    std::lock_guard guard(lock_);
    SetEffectLocked(info);
    shared_.SetZoneRecords(keyRecords);
    shared_.SetCustomSequence(std::move(sequence));
  }
  HandedIn();
}

void KeyboardLightingPreview::SetEffect(const profiles::LIGHT_INFO& info) {
  {
    std::lock_guard guard(lock_);
    SetEffectLocked(info);
  }
  HandedIn();
}

void KeyboardLightingPreview::SetEffectLocked(const profiles::LIGHT_INFO& info) {
  const bool newMode = !effectSet_ || info.mode != info_.mode;
  info_ = info;
  effectSet_ = true;
  settings_ = SettingsOf(info, settings_.audio);
  speed_ = ClampLevel(info.speed);
  shared_.SetEffect(info);
  if (newMode || KeyboardModeOf(info.mode).effect == KeyboardEffect::CustomColours) ResetLocked();
  if (KeyboardModeOf(info.mode).effect == KeyboardEffect::PathSweep) state_.keyColourIndex.fill(0);
  pending_ = true;
}

uint8_t KeyboardLightingPreview::Mode() const {
  std::lock_guard guard(lock_);
  return info_.mode;
}

void KeyboardLightingPreview::SetAudioLighting(const profiles::AUDIO_LIGHT_INFO& info) {
  {
    std::lock_guard guard(lock_);
    // Another visualiser starts from a dark board.
    const bool newVisualiser = info.mode != settings_.audio.mode;
    settings_.audio = info;
    if (newVisualiser && KeyboardModeOf(info_.mode).effect == KeyboardEffect::AudioVisualiser) ResetLocked();
    pending_ = true;
  }
  HandedIn();
}

void KeyboardLightingPreview::SetCustomColours(std::span<const Rgb> colours) {
  {
    std::lock_guard guard(lock_);
    customColours_.fill({});
    std::copy_n(colours.begin(), std::min(colours.size(), customColours_.size()), customColours_.begin());
    pending_ = true;
  }
  HandedIn();
}

void KeyboardLightingPreview::SetCustomColour(size_t key, const Rgb& colour) {
  if (key >= kKeyCount) return;
  {
    std::lock_guard guard(lock_);
    customColours_[key] = colour;
    pending_ = true;
  }
  HandedIn();
}

std::array<Rgb, kKeyCount> KeyboardLightingPreview::CustomColours() const {
  std::lock_guard guard(lock_);
  return customColours_;
}

void KeyboardLightingPreview::ResetEffects() {
  {
    std::lock_guard guard(lock_);
    ResetLocked();
    pending_ = true;
  }
  HandedIn();
}

void KeyboardLightingPreview::ResetLocked() {
  keyboard::ResetEffects(state_);
  InitialiseMode(state_, info_.mode);
  shared_.Restart();
  ticks_ = 0;
}

// ---- what the keyboard reports ----------------------------------------------------

void KeyboardLightingPreview::TriggerKeyEffect(size_t key, uint8_t type) {
  {
    std::lock_guard guard(lock_);
    const KeyboardEffect effect = KeyboardModeOf(info_.mode).effect;
    if (!ReactsToKeys(effect)) return;
    KeyEvent(effect, key, type, state_, random_);
  }
  HandedIn();
}

void KeyboardLightingPreview::SetAudioLevels(std::span<const int32_t> levels) {
  {
    std::lock_guard guard(lock_);
    state_.audioLevels.fill(0);
    std::copy_n(levels.begin(), std::min(levels.size(), state_.audioLevels.size()), state_.audioLevels.begin());
    if (KeyboardModeOf(info_.mode).effect != KeyboardEffect::AudioVisualiser) return;
  }
  HandedIn();
}

void KeyboardLightingPreview::SetAudioValues(std::span<const int32_t> values) {
  {
    std::lock_guard guard(lock_);
    std::copy_n(values.begin(), std::min(values.size(), state_.audioValues.size()), state_.audioValues.begin());
    if (KeyboardModeOf(info_.mode).effect != KeyboardEffect::AudioColour) return;
    pending_ = true;
  }
  HandedIn();
}

// ---- stepping ---------------------------------------------------------------------

void KeyboardLightingPreview::ResetTicks(uint64_t nowMs) {
  std::lock_guard guard(lock_);
  ticking_ = true;
  lastTickMs_ = nowMs;
  lastRoundMs_ = nowMs;
  ticks_ = 0;
}

void KeyboardLightingPreview::SetCatchUp(uint64_t frameMs) {
  std::lock_guard guard(lock_);
  catchUpFrameMs_ = frameMs;
}

uint32_t KeyboardLightingPreview::StepsDue(uint32_t stepTicks, uint64_t nowMs) const {
  // A mode of speed 0 steps on every pass, a millisecond apart.
  const uint64_t due = stepTicks == 0 ? nowMs - std::min(nowMs, lastRoundMs_) : ticks_ / stepTicks;
  return uint32_t(std::min<uint64_t>(due, kMaxCatchUpSteps));
}

bool KeyboardLightingPreview::Round(uint64_t nowMs) {
  bool changed = false;
  std::function<void()> hook;
  {
    std::lock_guard guard(lock_);
    if (!ticking_) {
      ticking_ = true;
      lastTickMs_ = nowMs;
      lastRoundMs_ = nowMs;
    }
    if (nowMs >= lastTickMs_ + kKeyboardTickMs) {
      const uint64_t elapsed = (nowMs - lastTickMs_) / kKeyboardTickMs;
      lastTickMs_ += elapsed * kKeyboardTickMs;
      ticks_ = uint32_t(std::min<uint64_t>(UINT32_MAX, ticks_ + elapsed));
    }
    const KeyboardMode& mode = KeyboardModeOf(info_.mode);
    if (mode.effect == KeyboardEffect::SharedCustomSequence) {
      shared_.Round(nowMs);
      for (size_t k = 0; k < kKeyCount; ++k) work_[k] = shared_.GetZoneColour(k);
      changed = Publish(work_);
      pending_ = false;
    } else if (const uint32_t stepTicks = mode.ticks[speed_]; pending_ || ticks_ >= stepTicks) {
      uint32_t steps = 1;
      uint32_t left = 0;  // ticks short of a further step, towards the next one
      if (catchUpFrameMs_ != 0) {
        const uint32_t due = StepsDue(stepTicks, nowMs);
        // A hand-in steps at once, as it would between two ticks, and
        // starts the count again.
        steps = stepTicks == 0 ? std::max<uint32_t>(due, 1) : due + (pending_ ? 1 : 0);
        if (!pending_ && stepTicks != 0 && due < kMaxCatchUpSteps) left = ticks_ % stepTicks;
      }
      for (uint32_t i = 0; i < steps; ++i) StepLocked(nowMs);
      ticks_ = left;
      changed = Publish(work_);
    }
    lastRoundMs_ = nowMs;
    if (changed) hook = coloursChanged_;
  }
  if (hook) hook();
  return changed;
}

void KeyboardLightingPreview::StepEffect(uint64_t nowMs) {
  std::function<void()> hook;
  {
    std::lock_guard guard(lock_);
    StepLocked(nowMs);
    if (Publish(work_)) hook = coloursChanged_;
  }
  if (hook) hook();
}

void KeyboardLightingPreview::StepLocked(uint64_t nowMs) {
  ticks_ = 0;
  pending_ = false;
  const KeyboardEffect effect = KeyboardModeOf(info_.mode).effect;
  if (IsShared(effect)) {
    shared_.StepEffect(nowMs);
    for (size_t k = 0; k < kKeyCount; ++k) work_[k] = shared_.GetZoneColour(k);
    return;
  }
  StepKeyboardEffect(effect, {settings_, customColours_}, state_, random_, work_);
}

bool KeyboardLightingPreview::Publish(std::span<const ZoneColour> colours) {
  bool changed = false;
  for (size_t k = 0; k < kKeyCount && k < colours.size(); ++k) {
    const uint32_t packed = Pack(colours[k]);
    if (shown_[k].exchange(packed, std::memory_order_relaxed) != packed) changed = true;
  }
  return changed;
}

// Whether stepping on would change nothing until something is handed in.
bool KeyboardLightingPreview::Still() const {
  using E = KeyboardEffect;
  switch (KeyboardModeOf(info_.mode).effect) {
    case E::Steady:
    case E::FixedHue:
    case E::CustomColours:
    case E::AudioColour:
    case E::SharedOff: return true;
    case E::HoldFade:
    case E::NeighbourGlow:
      for (size_t k = 0; k < kKeyCount; ++k) {
        const uint8_t level = state_.keyLevels[k];
        if ((state_.holdState[k] == kHoldPressed && level < 255) ||
            (state_.holdState[k] == kHoldReleased && level > 0)) {
          return false;
        }
      }
      return true;
    case E::Ripple:
    case E::ReactiveKeys: return !AnyFront(state_.fronts) && AllZero(state_.keyLevels);
    case E::AudioVisualiser: return AllZero(state_.keyLevels) && AllZero(state_.audioLevels);
    default: return false;
  }
}

std::optional<uint64_t> KeyboardLightingPreview::NextRoundDue(uint64_t nowMs) const {
  std::lock_guard guard(lock_);
  if (pending_) return nowMs;
  if (Still()) return std::nullopt;
  const KeyboardMode& mode = KeyboardModeOf(info_.mode);
  const uint32_t needed = mode.effect == KeyboardEffect::SharedCustomSequence ? 0 : mode.ticks[speed_];
  const uint64_t due = needed == 0 ? std::max(nowMs, lastTickMs_) + 1  // every round
                                   : lastTickMs_ + uint64_t(needed > ticks_ ? needed - ticks_ : 1) * kKeyboardTickMs;
  // Steps between two rounds a frame apart are caught up by the second.
  return catchUpFrameMs_ != 0 ? std::max(due, nowMs + catchUpFrameMs_) : due;
}

// ---- the key colours --------------------------------------------------------------

ZoneColour KeyboardLightingPreview::KeyColour(size_t key) const {
  return key < kKeyCount ? Unpack(shown_[key].load(std::memory_order_relaxed)) : ZoneColour{};
}

std::vector<ZoneColour> KeyboardLightingPreview::KeyColours() const {
  std::vector<ZoneColour> colours(kKeyCount);
  for (size_t k = 0; k < kKeyCount; ++k) colours[k] = KeyColour(k);
  return colours;
}

std::vector<uint8_t> KeyboardLightingPreview::KeyFrame() const {
  std::vector<uint8_t> frame(kKeyCount * kFrameBytesPerZone, 0);
  ComputeZoneFrame(KeyColours(), frame);
  return frame;
}

}  // namespace zintor::lighting::keyboard

#include "lighting/keyboard/keyboard_effect_steps.h"

#include <algorithm>

#include "lighting/cyclic_step.h"
#include "lighting/keyboard/keyboard_curves.h"
#include "lighting/keyboard/keyboard_fronts.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

constexpr uint8_t kColumnSpacing = 7;    // rainbow (or wave) entries between two columns
constexpr uint8_t kKeyOrderSpacing = 5;  // between two keys of the key order
constexpr uint8_t kRowSpacing = 24;      // between two rows
constexpr uint8_t kRippleColourDrift = 7;
constexpr uint8_t kSweepSpacing = 2;
constexpr uint8_t kHoldRise = 15;
constexpr uint8_t kHoldFall = 5;
constexpr size_t kSparklesPerStep = 6;
constexpr uint8_t kSparkleFall = 8;
constexpr uint8_t kTrailLevel = 254;
constexpr uint8_t kTrailFall = 12;  // a tail of about twenty keys
constexpr uint8_t kPathFall = 5;
constexpr uint8_t kPathColourDrift = 3;
constexpr uint8_t kPathLastIndex = 255;
constexpr uint8_t kPulseRise = 2;
constexpr uint8_t kSteadyRingBase = 138;
constexpr uint8_t kSteadyRingSpacing = 12;
constexpr std::array<uint8_t, 4> kFixedHues = {174, 25, 70, 95};  // by choice 0 (and others), 1, 2, 3

// The scripted show's stages and landmarks.
constexpr size_t kScriptPairSteps = 30;
constexpr uint8_t kScriptPairsEndKey = 72;
constexpr uint8_t kScriptRippleKey = 52;
constexpr uint8_t kScriptRippleEndKey = 124;
enum ScriptStage : uint8_t { kLines, kPairs, kRippleStart, kRippleRun, kRippleFade };

// The corner wave runs between these cells.
constexpr GridCell kCornerStart = {1, 0};
constexpr GridCell kCornerEnd = {21, 5};
constexpr uint8_t kSpreadingColumn = 9;
constexpr unsigned kBelowGrid = 6;

uint8_t Scaled(uint8_t value, uint8_t bright) { return uint8_t(value * bright / 256); }
uint8_t Fall(uint8_t level, uint8_t amount) { return level > amount ? uint8_t(level - amount) : uint8_t(0); }
uint8_t Rise(uint8_t level, uint8_t amount) { return uint8_t(std::min(255, level + amount)); }
uint8_t RandomIndex(std::minstd_rand& random) { return uint8_t(random() % kRainbowSize); }

class Painter {
 public:
  Painter(const StepInput& input, KeyboardEffectState& state, std::minstd_rand& random, KeyColourArray& out)
      : s(input.settings),
        custom(input.customColours),
        st(state),
        random(random),
        out(out),
        bright(BrightnessOf(input.settings.brightness)) {}

  void Paint(size_t key, const Rgb& c, uint8_t intensity) {
    if (key < kKeyCount) out[key] = {c.red, c.green, c.blue, intensity};
  }
  void PaintAll(const Rgb& c, uint8_t intensity) {
    for (size_t k = 0; k < kKeyCount; ++k) Paint(k, c, intensity);
  }
  // A key's own colour: its rainbow entry with the multicolour flag, else the
  // fixed colour.
  Rgb ColourOf(size_t key) const { return s.multiColour ? RainbowAt(st.keyColourIndex[key]) : s.colour; }
  // Every key in its own colour at its reactive level.
  void PaintLevels() {
    for (size_t k = 0; k < kKeyCount; ++k) Paint(k, ColourOf(k), Scaled(st.keyLevels[k], bright));
  }
  template <typename Fn>
  void ForEachOrdered(Fn fn) {
    for (size_t i = 0; i < kKeyOrder.size(); ++i) {
      if (kKeyOrder[i] != kNoKey) fn(kKeyOrder[i], i);
    }
  }
  template <typename Fn>
  void ForEachRingKey(Fn fn) {
    for (size_t r = 0; r < kRingCount; ++r) {
      for (uint8_t key : kRings[r]) {
        if (key != kNoKey && InKeyOrder(key)) fn(key, r);
      }
    }
  }

  void ColumnWave();
  void ColumnSweep();
  void KeyOrderWave();
  void Breathing();
  void Steady();
  void HoldFade();
  void Ripple(bool spread);
  void Sparkle();
  void KeyRainbow();
  void RowWave();
  void SpreadingWave();
  void ScriptedShow();
  void RandomPulses(bool slow);
  void CornerWave();
  void FixedHue();
  void Rings();
  void CustomColours();
  void Trail();
  void PathSweep();
  void AudioColour();

  const KeyboardEffectSettings& s;
  const std::array<Rgb, kKeyCount>& custom;
  KeyboardEffectState& st;
  std::minstd_rand& random;
  KeyColourArray& out;
  const uint8_t bright;
};

void Painter::ColumnWave() {
  const size_t limit = s.multiColour ? kRainbowSize : kWaveSteps;
  st.effectPhase = Step(s.direction, uint8_t(limit), st.effectPhase, 1);
  ForEachGridKey([&](uint8_t key, size_t c, size_t) {
    const size_t at = (st.effectPhase + 1 + kColumnSpacing * c) % limit;
    if (s.multiColour) Paint(key, kRainbow[at], bright);
    else Paint(key, s.colour, Scaled(kWaveCurve[at], bright));
  });
}

void Painter::ColumnSweep() {
  constexpr size_t kPulseWindow = 128;
  const size_t limit = s.multiColour ? kRainbowSize : kPulseWindow;
  st.effectPhase = Step(s.direction, uint8_t(limit), st.effectPhase, 1);
  ForEachGridKey([&](uint8_t key, size_t c, size_t) {
    if (s.multiColour) Paint(key, RainbowAt(st.effectPhase + kSweepSpacing * c), bright);
    else Paint(key, s.colour, Scaled(kPulseCurve[(st.effectPhase + kColumnSpacing * c) % kPulseWindow], bright));
  });
}

void Painter::KeyOrderWave() {
  const size_t limit = s.multiColour ? kRainbowSize : kWaveSteps;
  st.effectPhase = Step(s.direction, uint8_t(limit), st.effectPhase, 1);
  ForEachOrdered([&](uint8_t key, size_t i) {
    const size_t at = (st.effectPhase + kKeyOrderSpacing * i) % limit;
    if (s.multiColour) Paint(key, kRainbow[at], bright);
    else Paint(key, s.colour, Scaled(kWaveCurve[at], bright));
  });
}

void Painter::Breathing() {
  st.effectPhase = uint8_t((st.effectPhase + 1) % kBreathingSteps);
  const uint8_t intensity = Scaled(kBreathingCurve[st.effectPhase], bright);
  ForEachGridKey([&](uint8_t key, size_t c, size_t) {
    Paint(key, s.multiColour ? RainbowAt(kColumnSpacing * c) : s.colour, intensity);
  });
}

void Painter::Steady() {
  if (!s.multiColour) {
    PaintAll(s.colour, bright);
    return;
  }
  ForEachRingKey(
      [&](uint8_t key, size_t r) { Paint(key, kRainbow[kSteadyRingBase - kSteadyRingSpacing * r], bright); });
}

void Painter::HoldFade() {
  for (size_t k = 0; k < kKeyCount; ++k) {
    uint8_t& level = st.keyLevels[k];
    if (st.holdState[k] == kHoldPressed) level = Rise(level, kHoldRise);
    else if (st.holdState[k] == kHoldReleased) level = Fall(level, kHoldFall);
  }
  PaintLevels();
}

// The ripple (spread: the fronts move on) and the reactive keys (they light
// where they were started and no further).
void Painter::Ripple(bool spread) {
  SeedFromFronts(st, s.multiColour, random);
  if (spread) AdvanceFronts(st.fronts);
  else ClearFronts(st.fronts);
  for (size_t k = 0; k < kKeyCount; ++k) {
    st.keyLevels[k] = RippleDecay(st.keyLevels[k]);
    if (spread) st.keyColourIndex[k] = uint8_t((st.keyColourIndex[k] + kRippleColourDrift) % kRainbowSize);
  }
  PaintLevels();
}

void Painter::Sparkle() {
  for (size_t i = 0; i < kSparklesPerStep; ++i) {
    const uint8_t key = kSparkleKeys[random() % kSparkleKeys.size()];
    st.keyLevels[key] = 255;
    st.keyColourIndex[key] = RandomIndex(random);
  }
  for (uint8_t& level : st.keyLevels) level = Fall(level, kSparkleFall);
  PaintLevels();
}

void Painter::KeyRainbow() {
  for (size_t k = 0; k < kKeyCount; ++k) {
    st.keyColourIndex[k] = uint8_t((st.keyColourIndex[k] + 1) % kRainbowSize);
    Paint(k, RainbowAt(st.keyColourIndex[k]), bright);
  }
}

void Painter::RowWave() {
  st.effectPhase = Step(s.direction, kRainbowSize, st.effectPhase, 1);
  ForEachGridKey(
      [&](uint8_t key, size_t, size_t r) { Paint(key, RainbowAt(st.effectPhase + 1 + kRowSpacing * r), bright); });
}

void Painter::SpreadingWave() {
  if (!AnyFront(st.fronts)) SeedCell(st.fronts, kSpreadingColumn, kBelowGrid);
  Ripple(true);
}

void Painter::CornerWave() {
  if (!AnyFront(st.fronts)) SeedCell(st.fronts, kCornerStart.column, kCornerStart.row);
  SeedFromFronts(st, s.multiColour, random);
  AdvanceFronts(st.fronts);
  const GridCell target = st.stage == 0 ? kCornerEnd : kCornerStart;
  if (FrontAt(st.fronts, target.column, target.row)) {
    ClearFronts(st.fronts);
    SeedCell(st.fronts, target.column, target.row);
    st.stage = st.stage == 0 ? 1 : 0;
  }
  for (size_t k = 0; k < kKeyCount; ++k) {
    st.keyLevels[k] = RippleDecay(st.keyLevels[k]);
    st.keyColourIndex[k] = uint8_t((st.keyColourIndex[k] + kRippleColourDrift) % kRainbowSize);
  }
  PaintLevels();
}

void Painter::ScriptedShow() {
  auto light = [&](uint8_t key) {
    if (key != kNoKey) st.keyLevels[key] = 255;
  };
  switch (st.stage) {
    case kLines:
      for (uint8_t key : kScriptLinesTable[st.stageSteps % kScriptLines]) light(key);
      if (++st.stageSteps >= kScriptLines) {
        st.stage = kPairs;
        st.stageSteps = 0;
      }
      break;
    case kPairs:
      if (st.stageSteps < kScriptPairSteps) {
        for (uint8_t key : kScriptPairsTable[st.stageSteps % kScriptPairs]) light(key);
        ++st.stageSteps;
      } else if (st.keyLevels[kScriptPairsEndKey] == 0) {
        st.stage = kRippleStart;
      }
      break;
    case kRippleStart:
      ClearFronts(st.fronts);
      StartRipple(st.fronts, kScriptRippleKey);
      st.stage = kRippleRun;
      break;
    case kRippleRun:
      SeedFromFronts(st, s.multiColour, random);
      AdvanceFronts(st.fronts);
      if (st.keyLevels[kScriptRippleEndKey] != 0 || !AnyFront(st.fronts)) {
        ClearFronts(st.fronts);
        st.stage = kRippleFade;
      }
      break;
    default:
      if (st.keyLevels[kScriptRippleEndKey] == 0) {
        st.stage = kLines;
        st.stageSteps = 0;
      }
      break;
  }
  for (uint8_t& level : st.keyLevels) level = RippleDecay(level);
  PaintLevels();
}

// The fast pulses count the key's level, the slow ones its second phase.
void Painter::RandomPulses(bool slow) {
  ForEachOrdered([&](uint8_t key, size_t) {
    uint8_t& at = slow ? st.keyPhase[key] : st.keyLevels[key];
    at = uint8_t(at + (slow ? 1 : kPulseRise));
    if (at >= kPulseSteps) {
      at = 0;
      st.keyColourIndex[key] = RandomIndex(random);
    }
    Paint(key, ColourOf(key), Scaled(kPulseCurve[at], bright));
  });
}

void Painter::FixedHue() { PaintAll(kRainbow[kFixedHues[s.hueChoice < kFixedHues.size() ? s.hueChoice : 0]], bright); }

void Painter::Rings() {
  st.effectPhase = Step(s.direction, kRainbowSize, st.effectPhase, 1);
  ForEachRingKey(
      [&](uint8_t key, size_t r) { Paint(key, RainbowAt(st.effectPhase + kColumnSpacing * (r + 1)), bright); });
}

void Painter::CustomColours() {
  for (size_t k = 0; k < kKeyCount; ++k) Paint(k, custom[k], bright);
}

void Painter::Trail() {
  constexpr int kLast = int(kSnakeLength) - 1;
  int& at = st.trailPosition;
  if (s.direction) at = at >= kLast ? 0 : at + 1;
  else at = at <= 0 ? kLast : at - 1;
  const uint8_t key = kSnakeOrder[size_t(at)];
  if (key != kNoKey) st.keyLevels[key] = kTrailLevel;
  for (uint8_t& level : st.keyLevels) level = Fall(level, kTrailFall);
  PaintLevels();
}

// A key's colour index runs on past the rainbow up to 255; a key whose index
// has left the rainbow is dark, so the multicolour trail ends there.
void Painter::PathSweep() {
  st.effectPhase = Step(s.direction, kPathSteps, st.effectPhase, 1);
  for (uint8_t key : kPath[st.effectPhase % kPathSteps]) {
    if (key == kNoKey) continue;
    st.keyLevels[key] = 255;
    st.keyColourIndex[key] = 0;
  }
  for (size_t k = 0; k < kKeyCount; ++k) {
    st.keyLevels[k] = Fall(st.keyLevels[k], kPathFall);
    uint8_t& index = st.keyColourIndex[k];
    if (index < kPathLastIndex) index = uint8_t(std::min<int>(kPathLastIndex, index + kPathColourDrift));
    if (!s.multiColour) Paint(k, s.colour, Scaled(st.keyLevels[k], bright));
    else if (index < kRainbowSize) Paint(k, kRainbow[index], bright);
    else Paint(k, {}, 0);
  }
}

void Painter::AudioColour() {
  PaintAll({uint8_t(st.audioValues[0]), uint8_t(st.audioValues[1]), uint8_t(st.audioValues[2])}, bright);
}

}  // namespace

uint8_t RippleDecay(uint8_t level) {
  if (level >= 128) return uint8_t(level - 40);
  if (level >= 64) return uint8_t(level - 30);
  if (level >= 32) return uint8_t(level - 10);
  if (level >= 17) return uint8_t(level - 8);
  if (level >= 1) return uint8_t(level - 1);
  return 0;
}

void StepKeyboardEffect(KeyboardEffect effect, const StepInput& input, KeyboardEffectState& state,
                        std::minstd_rand& random, KeyColourArray& out) {
  out.fill({});
  Painter p(input, state, random, out);
  using E = KeyboardEffect;
  switch (effect) {
    case E::ColumnWave: p.ColumnWave(); break;
    case E::ColumnSweep: p.ColumnSweep(); break;
    case E::KeyOrderWave: p.KeyOrderWave(); break;
    case E::Breathing: p.Breathing(); break;
    case E::Steady: p.Steady(); break;
    case E::HoldFade:
    case E::NeighbourGlow: p.HoldFade(); break;
    case E::Ripple: p.Ripple(true); break;
    case E::ReactiveKeys: p.Ripple(false); break;
    case E::Sparkle: p.Sparkle(); break;
    case E::KeyRainbow: p.KeyRainbow(); break;
    case E::RowWave: p.RowWave(); break;
    case E::SpreadingWave: p.SpreadingWave(); break;
    case E::ScriptedShow: p.ScriptedShow(); break;
    case E::RandomPulses: p.RandomPulses(false); break;
    case E::CornerWave: p.CornerWave(); break;
    case E::FixedHue: p.FixedHue(); break;
    case E::Rings: p.Rings(); break;
    case E::CustomColours: p.CustomColours(); break;
    case E::Trail: p.Trail(); break;
    case E::SlowPulses: p.RandomPulses(true); break;
    case E::PathSweep: p.PathSweep(); break;
    case E::AudioVisualiser: StepAudioVisualiser(input, state, out); break;
    case E::AudioColour: p.AudioColour(); break;
    default: break;  // the shared effects are drawn by the shared preview
  }
}

}  // namespace zintor::lighting::keyboard

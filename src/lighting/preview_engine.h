#pragma once
// The lighting preview of one device: it steps the selected effect and keeps
// one colour and intensity per lighting zone, so that the page can paint what
// the device's lights do (and a keyboard can send the same colours as its
// light frame).
//
// Threads. One thread steps the engine (Round, StepEffect; the preview
// thread). The interface thread hands in the lighting (Apply and its parts)
// and reads the zone colours; a notification thread may trigger the reactive
// effect. The effect settings, the engine state, the reactive levels and the
// custom sequence are guarded by the zone lock; the per-zone records and
// their counters by the effect lock, taken inside the zone lock. The zone
// colours are published after every round and can be read at any time
// without waiting for a step.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "lighting/lighting_tables.h"
#include "lighting/zone_colour.h"
#include "profiles/profile_records.h"

namespace zintor::lighting {

// What a mode number draws.
enum class PreviewEffect : uint8_t {
  Steady,
  Breathing,
  Wave,
  Spectrum,
  Ripple,
  FourColourBreathing,
  Off,
  CustomSequence,
  Flashing,
  Reactive,
  FourColourFlashing,
  PadWave,          // the pad's zones, 7 rainbow entries apart
  PadGroupRipple,   // pulses along the pad's seven pairs of zones
  PadReactiveWave,  // pulses along the pad's zones one by one
};

// The mouse's built-in modes. The audio-reactive mode 11 and every mode past
// the table (the downloaded effects) play the custom sequence.
inline constexpr std::array<PreviewEffect, 12> kMouseModeEffects = {
    PreviewEffect::Steady,   PreviewEffect::Breathing,          PreviewEffect::Wave,
    PreviewEffect::Spectrum, PreviewEffect::Ripple,             PreviewEffect::FourColourBreathing,
    PreviewEffect::Off,      PreviewEffect::CustomSequence,     PreviewEffect::Flashing,
    PreviewEffect::Reactive, PreviewEffect::FourColourFlashing, PreviewEffect::CustomSequence,
};

// The mouse pad's modes 0 to 8. Mode 5 and every mode past the table play
// the custom sequence.
inline constexpr std::array<PreviewEffect, 9> kPadModeEffects = {
    PreviewEffect::PadWave,  PreviewEffect::Spectrum,       PreviewEffect::Breathing,
    PreviewEffect::Steady,   PreviewEffect::Flashing,       PreviewEffect::CustomSequence,
    PreviewEffect::PadReactiveWave, PreviewEffect::PadGroupRipple, PreviewEffect::Off,
};

// The effect settings of a lighting record, made safe to use: brightness and
// speed are clamped to their tables, the flags are 0 or 1.
struct PreviewSettings {
  uint8_t mode = 0;
  uint8_t brightness = 0;  // level 0..4
  uint8_t speed = 0;       // level 0..4
  bool direction = false;  // true counts the phase up
  bool multiColour = false;
  Rgb colour;
  friend bool operator==(const PreviewSettings&, const PreviewSettings&) = default;
};
PreviewSettings SettingsOf(const profiles::LIGHT_INFO& info);

// The clock moves the effects on in ticks of this many milliseconds.
inline constexpr uint64_t kTickMs = 2;

// The most steps a catching-up round runs; a longer gap (a suspended
// machine) starts the effect's pace afresh.
inline constexpr uint32_t kMaxCatchUpSteps = 64;

// Positions of the ripple's seed ring, and how many of them light a level.
inline constexpr size_t kRippleRingSize = 23;
inline constexpr size_t kRippleSeededPositions = 9;

class LightingPreview {
 public:
  // `modeEffects` names the drawing of each mode of the device kind; it must
  // outlive the engine (a constant table). `randomSeed` seeds the reactive
  // effect's colours.
  explicit LightingPreview(size_t zoneCount, std::span<const PreviewEffect> modeEffects = kMouseModeEffects,
                           uint32_t randomSeed = 1);
  LightingPreview(const LightingPreview&) = delete;
  LightingPreview& operator=(const LightingPreview&) = delete;

  size_t ZoneCount() const { return zoneCount_; }
  PreviewEffect EffectOfMode(uint8_t mode) const;

  // Who must hear of changes; set before any other thread uses the engine.
  // `handedIn` runs after every hand-in below (so a sleeping stepper can
  // look again); `coloursChanged` whenever the published colours changed
  // (so a painter can repaint). Both may run on any thread, with no lock held.
  void SetHooks(std::function<void()> handedIn, std::function<void()> coloursChanged);

  // ---- handing in the lighting (interface thread) ---------------------------

  // Everything a device's lighting consists of: the effect record, the
  // per-zone records (zone i follows record i when its present flag is set)
  // and the custom sequence (the mode 7 list, or a downloaded effect's steps).
  void Apply(const profiles::LIGHT_INFO& info, std::span<const profiles::LIGHT_INFO> zoneRecords,
             std::vector<profiles::LIGHT_EFFECT_STEP> sequence);
  // The effect record alone. A new mode clears the reactive levels, seeds the
  // ripple ring again and starts the effect from its beginning.
  void SetEffect(const profiles::LIGHT_INFO& info);
  PreviewSettings Settings() const;
  // Replaces the per-zone records; records past the zone count are ignored.
  void SetZoneRecords(std::span<const profiles::LIGHT_INFO> records);
  std::vector<profiles::LIGHT_INFO> ZoneRecords() const;
  // Replaces the custom sequence and restarts it at its first entry.
  void SetCustomSequence(std::vector<profiles::LIGHT_EFFECT_STEP> entries);
  // Clears the reactive levels and seeds the ripple ring again.
  void ClearReactive();
  // Starts the effect again from its beginning, as a new mode does: the
  // still picture of an effect is then always the same number of steps in.
  void Restart();
  // While the effect is the reactive one, lights every zone, each with a new
  // random rainbow colour (shown when multicolour is set); false otherwise.
  bool TriggerReactive();

  // ---- stepping (the preview thread; one caller at a time) ------------------

  // Restarts the tick counter at `nowMs`.
  void ResetTicks(uint64_t nowMs);
  // Every round counts a tick, whatever the clock says (the mouse pad's
  // thread counts its passes, a millisecond apart); by default a tick needs
  // the clock to move. Counted every round, a tick is taken as a millisecond
  // when the next round is due; catching up (below), a millisecond of the
  // clock is a tick.
  void SetTickEveryRound(bool everyRound);
  // Rounds may come a frame apart (`frameMs`; 0, the default: whenever a
  // step is due): NextRoundDue then asks for none sooner than a frame on,
  // and a late round runs every step and every flash it missed (at most
  // kMaxCatchUpSteps), not one, so that the colours at each round are those
  // of a round on every tick. For a stepper that only paints. While the
  // custom sequence plays, rounds stay at each step.
  void SetCatchUp(uint64_t frameMs);
  // One round of the preview thread: counts the ticks of kTickMs the clock
  // has moved since the last one, steps the effect (once, or every step due
  // when catching up) when the ticks reach its speed (the custom sequence
  // every round), then applies the per-zone effects and publishes the zone
  // colours. True when a published colour changed.
  bool Round(uint64_t nowMs);
  // Runs the effect's step once regardless of the ticks, then the per-zone
  // effects, and publishes.
  void StepEffect(uint64_t nowMs);
  // When the next Round can change a colour: `nowMs` after a hand-in, the
  // time of the nearest step of the effect or of a zone's effect, or nothing
  // while the picture stands still (a steady colour, a reactive effect with
  // every level out) until something is handed in.
  std::optional<uint64_t> NextRoundDue(uint64_t nowMs) const;

  // ---- the zone colours (any thread) ----------------------------------------

  // Zero outside the zones.
  ZoneColour GetZoneColour(size_t zone) const;
  // Ignored outside the zones; the next step paints over it.
  void SetZoneColour(size_t zone, const ZoneColour& colour);
  std::vector<ZoneColour> ZoneColours() const;
  // The light frame of the current colours (ComputeZoneFrame): 3 bytes a zone.
  std::vector<uint8_t> ZoneFrame() const;

 private:
  struct ZoneCounter {
    uint8_t ticks = 0;
    uint8_t phase = 0;
    uint8_t colour = 0;
    bool flashOn = false;
    uint64_t lastToggleMs = 0;
  };
  // The state of one running sub-effect of the custom sequence.
  struct SequenceState {
    size_t index = 0;
    std::optional<uint64_t> entryStartMs;  // set by the first round of the entry
    uint32_t ticks = 0;
    uint8_t phase = 0;
    uint8_t colour = 0;
    bool flashOn = false;
    uint64_t lastToggleMs = 0;
  };

  // All below: the zone lock held.
  void SetEffectLocked(const profiles::LIGHT_INFO& info);
  void RestartEffect();
  void ClearReactiveLocked();
  void RunEffect(PreviewEffect effect, uint64_t nowMs);
  void Fill(const Rgb& colour, uint8_t intensity);
  void FillZone(size_t zone, const Rgb& colour, uint8_t intensity);
  Rgb ColourOf(uint8_t rainbowIndex) const;
  void Breathe(bool fourColours);
  void Flash(bool fourColours, uint64_t nowMs);
  void Wave();
  void Ripple();
  void React();
  void PadWave();
  // The pad's ripples: seven groups of two zones, or every zone alone.
  void PadRipple(bool perZone);
  void SequenceRound(uint64_t nowMs, uint32_t elapsedTicks);
  void SequenceStep(const profiles::LIGHT_EFFECT_STEP& entry, uint64_t nowMs);
  bool Publish();  // true when a colour changed
  void HandedIn();  // no lock held
  bool AnyReactiveLevel() const;
  uint64_t AfterTicks(uint32_t counted, uint32_t needed) const;
  uint64_t TickMs() const;  // the length of a tick when the next round is due
  // How many steps `ticks` counted towards steps of `stepTicks` make, taking
  // them from `ticks`: one at most unless catching up.
  uint32_t TakeSteps(uint32_t& ticks, uint32_t stepTicks) const;
  // How many flash periods of `periodMs` have passed since `lastToggleMs`,
  // moving it on by them (catching up) or to `nowMs` (a single toggle).
  uint32_t TakeToggles(uint64_t nowMs, uint64_t& lastToggleMs, uint64_t periodMs) const;
  bool CatchingUp() const { return catchUpFrameMs_ != 0; }
  void SequenceDue(uint64_t nowMs, std::optional<uint64_t>& due) const;
  // The effect lock held as well.
  void SetZoneRecordsLocked(std::span<const profiles::LIGHT_INFO> records);
  void ZoneEffects(uint64_t nowMs, uint32_t elapsedTicks);
  void ZoneEffectsDue(std::optional<uint64_t>& due) const;

  const size_t zoneCount_;
  const std::span<const PreviewEffect> modeEffects_;

  mutable std::mutex zoneLock_;
  PreviewSettings settings_;
  bool effectSet_ = false;
  uint8_t effectPhase_ = 0;
  uint8_t effectColour_ = 0;
  bool flashOn_ = false;
  uint64_t lastToggleMs_ = 0;
  bool ticking_ = false;
  bool tickEveryRound_ = false;
  uint64_t catchUpFrameMs_ = 0;
  uint32_t padSteps_ = 0;  // the pad's ripples seed on every second step
  uint64_t lastTickMs_ = 0;
  uint32_t ticks_ = 0;
  bool pending_ = true;  // something was handed in that no round has drawn yet
  bool drawn_ = false;   // the effect has drawn since it was last set
  std::vector<uint8_t> levels_;      // reactive levels: per zone, and per ripple ring position
  std::vector<uint8_t> rising_;      // reactive: the level is still growing
  std::vector<uint8_t> randomHue_;   // reactive: the rainbow entry chosen at the trigger
  std::array<uint8_t, kRippleRingSize> ring_{};
  std::minstd_rand random_;
  std::vector<profiles::LIGHT_EFFECT_STEP> sequence_;
  SequenceState sequenceState_;
  std::vector<ZoneColour> work_;  // the colours being computed

  mutable std::mutex effectLock_;
  std::vector<profiles::LIGHT_INFO> zoneRecords_;
  std::vector<ZoneCounter> zoneCounters_;

  std::function<void()> handedIn_;
  std::function<void()> coloursChanged_;

  // Published colours, packed r | g << 8 | b << 16 | intensity << 24.
  std::unique_ptr<std::atomic<uint32_t>[]> shown_;
};

}  // namespace zintor::lighting

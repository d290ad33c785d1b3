#pragma once
// The lighting preview of the keyboard: per key rather than per zone. It
// steps the keyboard's 30 lighting modes on the clock it is given, answers
// the key presses and audio the keyboard device hands in, and keeps one
// colour and intensity per logical key for the page to paint and the device
// to send as its light frame.
//
// The modes that every device kind shares (spectrum, flashing, the four-colour
// effects, off and the custom sequence) are drawn by a LightingPreview inside,
// at the keyboard's speeds; the per-key records only apply in those modes.
//
// Threads. One thread steps the preview (Round, StepEffect): a
// LightingPreviewThread whose round calls Round and sleeps until
// NextRoundDue. The interface thread hands in the lighting; the keyboard's
// notification thread hands in key presses; the audio arrives on the
// interface thread. All of it is guarded by one lock; the key colours are
// published after every round and can be read at any time without waiting
// for a step.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "lighting/keyboard/keyboard_effect_state.h"
#include "lighting/keyboard/keyboard_effect_steps.h"
#include "lighting/keyboard/keyboard_modes.h"
#include "lighting/preview_engine.h"
#include "profiles/profile_records.h"

namespace zintor::lighting::keyboard {

// The clock moves the keyboard's effects on in ticks of this many ms.
inline constexpr uint64_t kKeyboardTickMs = 2;

// Key press types the keyboard reports.
inline constexpr uint8_t kKeyPressed = 1;
inline constexpr uint8_t kKeyReleased = 2;

class KeyboardLightingPreview {
 public:
  // `randomSeed` seeds the colours the reactive effects pick.
  explicit KeyboardLightingPreview(uint32_t randomSeed = 1);
  KeyboardLightingPreview(const KeyboardLightingPreview&) = delete;
  KeyboardLightingPreview& operator=(const KeyboardLightingPreview&) = delete;

  // Who must hear of changes; set before any other thread uses the preview.
  // `handedIn` runs after every hand-in that needs a round (so a sleeping
  // stepper can look again); `coloursChanged` whenever the published colours
  // changed. Both may run on any thread, with no lock held.
  void SetHooks(std::function<void()> handedIn, std::function<void()> coloursChanged);

  // ---- handing in the lighting (interface thread) ---------------------------

  // The effect record, the per-key records (shared modes only) and the custom
  // sequence.
  void Apply(const profiles::LIGHT_INFO& info, std::span<const profiles::LIGHT_INFO> keyRecords,
             std::vector<profiles::LIGHT_EFFECT_STEP> sequence);
  // The effect record alone. A new mode, or the custom colours' mode again,
  // clears the effect state (ResetEffects) and sets the mode's start; the
  // path sweep's keys start their colours from the rainbow's first entry at
  // every record handed in.
  void SetEffect(const profiles::LIGHT_INFO& info);
  uint8_t Mode() const;
  // The audio lighting; another audio mode while the visualiser runs clears
  // the effect state.
  void SetAudioLighting(const profiles::AUDIO_LIGHT_INFO& info);
  // The custom colours of the keys (mode 20), one per logical key; keys past
  // the span stay black.
  void SetCustomColours(std::span<const Rgb> colours);
  // One key's custom colour (a key painted on the page); ignored past the
  // 170 keys.
  void SetCustomColour(size_t key, const Rgb& colour);
  std::array<Rgb, kKeyCount> CustomColours() const;
  // Clears the effect state and sets the current mode's start again.
  void ResetEffects();

  // ---- what the keyboard reports (any thread) -------------------------------

  // A key press (kKeyPressed) or release (kKeyReleased) of a logical key, for
  // the modes that answer key presses (7, 8, 9 and 25); nothing otherwise.
  void TriggerKeyEffect(size_t key, uint8_t type);
  // The 25 audio band levels (as the audio recorder's frames are folded into
  // them); the audio visualiser takes them at its next step. Levels past 25
  // are ignored, missing ones count as 0.
  void SetAudioLevels(std::span<const int32_t> levels);
  // Up to six audio values; the audio colour shows the low bytes of the first
  // three as red, green and blue.
  void SetAudioValues(std::span<const int32_t> values);

  // ---- stepping (the preview thread; one caller at a time) ------------------

  // Restarts the tick counter at `nowMs`.
  void ResetTicks(uint64_t nowMs);
  // Rounds may come a frame apart (`frameMs`; 0, the default: whenever a
  // step is due): NextRoundDue then asks for none sooner than a frame on
  // (a hand-in still at once), and a round runs every step due since the
  // last one (at most kMaxCatchUpSteps), so that the colours at each round
  // are those of a thread that steps on every tick.
  void SetCatchUp(uint64_t frameMs);
  // One round: counts the ticks of kKeyboardTickMs the clock has moved, and
  // steps the mode (once, or every step due when catching up) when they
  // reach its speed, or at once after a hand-in; the custom sequence runs
  // every round. True when a published colour changed.
  bool Round(uint64_t nowMs);
  // Runs the mode's step once regardless of the ticks, and publishes.
  void StepEffect(uint64_t nowMs);
  // When the next Round can change a colour: `nowMs` after a hand-in, the
  // time of the mode's next step, or nothing while the picture stands still
  // (a steady picture, a reactive mode with every key out) until something is
  // handed in.
  std::optional<uint64_t> NextRoundDue(uint64_t nowMs) const;

  // ---- the key colours (any thread) -----------------------------------------

  // Zero past the 170 keys.
  ZoneColour KeyColour(size_t key) const;
  std::vector<ZoneColour> KeyColours() const;
  // The light frame of the current colours: 3 bytes a key.
  std::vector<uint8_t> KeyFrame() const;

 private:
  // All below: lock_ held.
  void SetEffectLocked(const profiles::LIGHT_INFO& info);
  void ResetLocked();
  void StepLocked(uint64_t nowMs);
  // Catching up: the steps of `stepTicks` ticks due at `nowMs` since the
  // last round, kMaxCatchUpSteps at most.
  uint32_t StepsDue(uint32_t stepTicks, uint64_t nowMs) const;
  bool Still() const;
  bool Publish(std::span<const ZoneColour> colours);
  void HandedIn();  // no lock held

  mutable std::mutex lock_;
  profiles::LIGHT_INFO info_;
  bool effectSet_ = false;
  KeyboardEffectSettings settings_;
  uint8_t speed_ = 0;
  KeyboardEffectState state_;
  std::array<Rgb, kKeyCount> customColours_{};
  std::minstd_rand random_;
  bool ticking_ = false;
  uint64_t catchUpFrameMs_ = 0;
  uint64_t lastRoundMs_ = 0;  // a mode of speed 0 steps every millisecond
  uint64_t lastTickMs_ = 0;
  uint32_t ticks_ = 0;
  bool pending_ = true;  // something was handed in that no round has drawn yet
  KeyColourArray work_{};
  LightingPreview shared_;

  std::function<void()> handedIn_;
  std::function<void()> coloursChanged_;

  // Published colours, packed r | g << 8 | b << 16 | intensity << 24.
  std::array<std::atomic<uint32_t>, kKeyCount> shown_{};
};

}  // namespace zintor::lighting::keyboard

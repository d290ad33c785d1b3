#pragma once
// One step of each of the keyboard's own effects, and the key presses that
// start its reactive ones. A step recomputes the colour of every key once.
// These run under the keyboard preview's lock; they only touch what they are
// given.

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "lighting/keyboard/keyboard_effect_state.h"
#include "lighting/keyboard/keyboard_modes.h"
#include "lighting/lighting_tables.h"
#include "lighting/zone_colour.h"
#include "profiles/profile_records.h"

namespace zintor::lighting::keyboard {

// The lighting the effects draw with, made safe to use.
struct KeyboardEffectSettings {
  uint8_t brightness = 0;  // level 0..4
  bool direction = false;  // true counts the phase up
  bool multiColour = false;
  Rgb colour;
  uint8_t hueChoice = 0;  // the fixed hue's choice (lighting field 11)
  profiles::AUDIO_LIGHT_INFO audio;
};

using KeyColourArray = std::array<ZoneColour, kKeyCount>;

struct StepInput {
  const KeyboardEffectSettings& settings;
  const std::array<Rgb, kKeyCount>& customColours;
};

// One step of a keyboard effect (not a shared one: those draw nothing here).
// Keys the effect does not draw are dark.
void StepKeyboardEffect(KeyboardEffect effect, const StepInput& input, KeyboardEffectState& state,
                        std::minstd_rand& random, KeyColourArray& out);

// The audio visualisers: one step of the audio mode's visualiser, taking the
// stored audio levels (and clearing them).
void StepAudioVisualiser(const StepInput& input, KeyboardEffectState& state, KeyColourArray& out);

// A key press (type 1) or release (type 2) reported by the keyboard, for the
// effect of the current mode; effects without key-press reactions, other
// types and keys past the 170 leave no trace.
void KeyEvent(KeyboardEffect effect, size_t key, uint8_t type, KeyboardEffectState& state, std::minstd_rand& random);

// A reactive level after one step of the ripples.
uint8_t RippleDecay(uint8_t level);

}  // namespace zintor::lighting::keyboard

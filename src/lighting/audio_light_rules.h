#pragma once
// The rules of the audio lighting record (AUDIO_LIGHT_INFO) as its colour
// page edits it: which colour the controls edit (the colour target: the
// foreground when colorType is 1, the background when 0), and the changes
// each edit makes.

#include <cstdint>

#include "lighting/lighting_tables.h"
#include "profiles/profile_records.h"

namespace zintor::lighting {

using profiles::AUDIO_LIGHT_INFO;

// The audio mode that brings its own colours: the colour areas are disabled.
inline constexpr uint8_t kAudioModeOwnColours = 3;

// The new colour target from the two target options and the previous one:
// a selected background option wins over the foreground while the target
// was the foreground, and loses to a selected foreground option otherwise;
// without the background option the target is the foreground.
uint8_t NextColourTarget(uint8_t previous, bool backgroundSelected, bool foregroundSelected);

bool EditsForeground(const AUDIO_LIGHT_INFO& info);
// The colour the controls edit.
Rgb TargetColour(const AUDIO_LIGHT_INFO& info);
AUDIO_LIGHT_INFO WithTargetColour(AUDIO_LIGHT_INFO info, Rgb colour);

}  // namespace zintor::lighting

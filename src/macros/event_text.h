#pragma once
// How an event is shown: its text identifier (turned into words by the
// language layer), whether it is a keyboard or a mouse event, and the event
// a captured keystroke makes.

#include <cstdint>
#include <optional>

#include "macros/macro_event.h"

namespace zintor::macros {

// The text identifier of the event, or nullptr when it has none (kinds 2
// and 3, keys and buttons outside the tables).
const char* EventTextId(const MacroEvent& event);

// Modifier and key events are shown in the keyboard style, every other kind
// in the mouse style.
bool IsKeyboardEvent(const MacroEvent& event);

// Move events show their distance beside the direction.
bool IsMoveEvent(const MacroEvent& event);

// The event of a keystroke given as set-1 scan code and extended flag, with
// no pause; nullopt for a key the keyboard table does not hold.
std::optional<MacroEvent> EventOfKeystroke(uint8_t scanCode, bool extended, bool isDown);

}  // namespace zintor::macros

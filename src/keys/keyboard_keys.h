#pragma once
// The keyboard table: every key the system can name, as a value pattern with
// the identifier of its text and the platform's virtual-key code of the key.

#include <array>
#include <cstddef>
#include <cstdint>

#include "keys/key_assignment.h"

namespace zintor::keys {

struct KeyboardKeyRow {
  const char* textId;
  // Virtual-key code; pseudo-codes 0x101 for keypad Enter and 0x103 to 0x105
  // for the power keys, 0 where the key has none.
  uint16_t virtualKey;
  uint8_t type;
  uint8_t param1;
  uint8_t param2;

  constexpr KeyAssignment Pattern() const { return MakeAssignment(type, param1, param2); }
};

// Rows 0-7 are the modifiers (param2 0), 8-113 the keys (param1 0), 114-131
// consumer keys, 132-134 system keys, 135-141 keyboard specials.
inline constexpr size_t kKeyboardKeyCount = 142;
inline constexpr int kModifierRowCount = 8;
extern const std::array<KeyboardKeyRow, kKeyboardKeyCount> kKeyboardKeys;

// A text of the keyboard page that names no key of the table.
inline constexpr const char* kKeyboardColourTextId = "keyboard_key_COLOR";

// The first row whose param1 and param2 both equal these (the row's type is
// not compared), or -1.
int FindKeyboardRow(uint8_t param1, uint8_t param2);

}  // namespace zintor::keys

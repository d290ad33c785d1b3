#pragma once
// The small function tables: the functions the assignment panel offers in its
// lists, and the rows that name mouse and special functions. Each row is a
// full value pattern with the identifier of its text in the language files.

#include <array>
#include <cstddef>
#include <cstdint>

#include "keys/key_assignment.h"

namespace zintor::keys {

struct FunctionRow {
  const char* textId;
  uint8_t type;
  uint8_t param1;
  uint8_t param2;

  constexpr KeyAssignment Pattern() const { return MakeAssignment(type, param1, param2); }
};

// Modifier bit of the combination keys: right Ctrl held.
inline constexpr uint8_t kComboModifierBit = 0x10;

extern const std::array<FunctionRow, 5> kMouseButtons;
extern const std::array<FunctionRow, 3> kDpiFunctions;     // up, down, cycle
extern const std::array<FunctionRow, 18> kMediaFunctions;  // HID consumer usage = param1 + 256 * param2
extern const std::array<FunctionRow, 3> kSystemFunctions;
extern const std::array<FunctionRow, 11> kComboKeys;
extern const std::array<FunctionRow, 9> kShortcuts;  // param2 = shortcut number
extern const std::array<FunctionRow, 10> kMouseFunctions;
extern const std::array<const char*, 4> kGunKeyTexts;  // by gun number

}  // namespace zintor::keys

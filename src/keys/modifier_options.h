#pragma once
// The panel's five exclusive modifier options: 0 none, 1 Ctrl, 2 Shift,
// 3 Alt, 4 Win. An option always stands for the left-hand modifier bit, so
// a right-hand modifier is stored as its left-hand bit once the panel
// composes the value.

#include <cstdint>

namespace zintor::keys {

inline constexpr int kModifierOptionNone = 0;
inline constexpr int kModifierOptionCount = 5;

// The option of modifier row 0-7 of the keyboard table (left and right Ctrl
// both give 1, and so on), or -1 for any other row.
int ModifierOption(int row);

// The param1 bit of option 1-4 (1 shifted left by option - 1); 0 for option
// 0 and for numbers outside 0-4.
uint8_t ModifierBit(int option);

}  // namespace zintor::keys

#include "keys/modifier_options.h"

#include "keys/keyboard_keys.h"

namespace zintor::keys {

int ModifierOption(int row) {
  if (row < 0 || row >= kModifierRowCount) return -1;
  // Rows run left Ctrl, Shift, Alt, Win, then the same four on the right.
  constexpr int kModifiersPerHand = kModifierOptionCount - 1;
  return row % kModifiersPerHand + 1;
}

uint8_t ModifierBit(int option) {
  if (option < 1 || option >= kModifierOptionCount) return 0;
  return static_cast<uint8_t>(1u << (option - 1));
}

}  // namespace zintor::keys

#include "macros/event_text.h"

#include "keys/key_assignment.h"
#include "keys/keyboard_keys.h"
#include "keys/scan_codes.h"
#include "macros/mouse_event_table.h"

namespace zintor::macros {

const char* EventTextId(const MacroEvent& event) {
  switch (event.type) {
    case kEventKey:
      for (const keys::KeyboardKeyRow& row : keys::kKeyboardKeys) {
        if (row.type == keys::TypeByte(keys::AssignmentType::Keyboard) && row.param1 == 0 &&
            row.param2 == event.button) {
          return row.textId;
        }
      }
      return nullptr;
    case kEventModifierKey:
      for (int row = 0; row < keys::kModifierRowCount; ++row) {
        const keys::KeyboardKeyRow& r = keys::kKeyboardKeys[static_cast<size_t>(row)];
        if (r.param1 == event.button && r.param2 == 0) return r.textId;
      }
      return nullptr;
    case kEventMouseButton: {
      const char* text = nullptr;  // the last matching row names it
      for (int row = 0; row < kFirstMoveRow; ++row) {
        if (kMouseEventTable[static_cast<size_t>(row)].button == event.button) {
          text = kMouseEventTable[static_cast<size_t>(row)].textId;
        }
      }
      return text;
    }
    case kEventHorizontalMove:
    case kEventVerticalMove:
      for (int row = kFirstMoveRow; row < kWheelRow; ++row) {
        if (kMouseEventTable[static_cast<size_t>(row)].kindByte == event.KindByte()) {
          return kMouseEventTable[static_cast<size_t>(row)].textId;
        }
      }
      return nullptr;
    default:
      return nullptr;
  }
}

bool IsKeyboardEvent(const MacroEvent& event) {
  return event.type == kEventKey || event.type == kEventModifierKey;
}

bool IsMoveEvent(const MacroEvent& event) {
  return event.type == kEventHorizontalMove || event.type == kEventVerticalMove;
}

std::optional<MacroEvent> EventOfKeystroke(uint8_t scanCode, bool extended, bool isDown) {
  const int row = keys::FindKeyRowByScanCode(scanCode, extended ? keys::kKeystrokeExtended : 0);
  if (row < 0) return std::nullopt;
  const keys::KeyboardKeyRow& key = keys::kKeyboardKeys[static_cast<size_t>(row)];
  MacroEvent event;
  event.isDown = isDown;
  if (key.param2 != 0) {
    event.type = kEventKey;
    event.button = key.param2;
  } else {
    event.type = kEventModifierKey;
    event.button = key.param1;
  }
  return event;
}

}  // namespace zintor::macros

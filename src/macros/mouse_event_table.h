#pragma once
// The mouse event table: how a mouse button message becomes a macro event,
// and which text names a mouse or move event. The messages keep the numbers
// of the desktop's mouse messages, which the capture layer reports.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "keys/key_assignment.h"
#include "macros/macro_event.h"

namespace zintor::macros {

inline constexpr uint32_t kMsgLeftDown = 0x201;
inline constexpr uint32_t kMsgLeftUp = 0x202;
inline constexpr uint32_t kMsgRightDown = 0x204;
inline constexpr uint32_t kMsgRightUp = 0x205;
inline constexpr uint32_t kMsgMiddleDown = 0x207;
inline constexpr uint32_t kMsgMiddleUp = 0x208;
inline constexpr uint32_t kMsgWheel = 0x20A;
inline constexpr uint32_t kMsgXDown = 0x20B;
inline constexpr uint32_t kMsgXUp = 0x20C;
// The pseudo-messages of the move rows: the event kinds themselves.
inline constexpr uint32_t kMsgHorizontalMove = kEventHorizontalMove;
inline constexpr uint32_t kMsgVerticalMove = kEventVerticalMove;

// Which X button a kMsgXDown or kMsgXUp is about.
inline constexpr uint16_t kXButtonBack = 1;
inline constexpr uint16_t kXButtonForward = 2;

struct MouseEventRow {
  uint32_t message;
  uint16_t xButton;         // for the X button rows; 0 elsewhere
  uint8_t assignmentType;   // the row's type as a key assignment pattern
  uint8_t button;           // the event's button (0 for the move rows: the distance is the event's)
  uint8_t kindByte;         // type, with kDownFlag for a press
  const char* textId;

  constexpr keys::KeyAssignment Pattern() const {
    return keys::KeyAssignment{static_cast<uint16_t>(message), assignmentType, button, kindByte, 0};
  }
};

inline constexpr size_t kMouseEventRowCount = 15;
// Rows 0-9 are the buttons, 10-13 the moves (used only for naming), 14 the
// wheel, which no event is made from.
inline constexpr int kFirstMoveRow = 10;
inline constexpr int kWheelRow = 14;
extern const std::array<MouseEventRow, kMouseEventRowCount> kMouseEventTable;

// The button row (0-9) of a mouse message, the X button choosing between
// back and forward; nullopt for any other message.
std::optional<int> MouseEventRowFor(uint32_t message, uint16_t xButton);

// The event of button row 0-9, with no pause.
MacroEvent EventOfMouseRow(int row);

}  // namespace zintor::macros

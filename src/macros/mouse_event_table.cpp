#include "macros/mouse_event_table.h"

namespace zintor::macros {
namespace {
constexpr uint8_t kButtonRowType = 0x10;
constexpr uint8_t kMoveRowType = 0x15;
constexpr uint8_t kWheelRowType = 0x12;
}  // namespace

const std::array<MouseEventRow, kMouseEventRowCount> kMouseEventTable = {{
    {kMsgLeftDown, 0, kButtonRowType, 0x01, 0x81, "mouse_key_left"},
    {kMsgLeftUp, 0, kButtonRowType, 0x01, 0x01, "mouse_key_left"},
    {kMsgRightDown, 0, kButtonRowType, 0x02, 0x81, "mouse_key_right"},
    {kMsgRightUp, 0, kButtonRowType, 0x02, 0x01, "mouse_key_right"},
    {kMsgMiddleDown, 0, kButtonRowType, 0x04, 0x81, "mouse_key_middle"},
    {kMsgMiddleUp, 0, kButtonRowType, 0x04, 0x01, "mouse_key_middle"},
    {kMsgXDown, kXButtonForward, kButtonRowType, 0x10, 0x81, "mouse_key_forward"},
    {kMsgXUp, kXButtonForward, kButtonRowType, 0x10, 0x01, "mouse_key_forward"},
    {kMsgXDown, kXButtonBack, kButtonRowType, 0x08, 0x81, "mouse_key_back"},
    {kMsgXUp, kXButtonBack, kButtonRowType, 0x08, 0x01, "mouse_key_back"},
    {kMsgHorizontalMove, 0, kMoveRowType, 0, 0x84, "mouse_move_to_left_text"},
    {kMsgHorizontalMove, 0, kMoveRowType, 0, 0x04, "mouse_move_to_right_text"},
    {kMsgVerticalMove, 0, kMoveRowType, 0, 0x85, "mouse_move_to_up_text"},
    {kMsgVerticalMove, 0, kMoveRowType, 0, 0x05, "mouse_move_to_down_text"},
    {kMsgWheel, 0, kWheelRowType, 0, 0x00, "mouse_cursor_text"},
}};

std::optional<int> MouseEventRowFor(uint32_t message, uint16_t xButton) {
  for (int row = 0; row < kFirstMoveRow; ++row) {
    const MouseEventRow& r = kMouseEventTable[static_cast<size_t>(row)];
    if (r.message == message && r.xButton == (r.message == kMsgXDown || r.message == kMsgXUp ? xButton : 0)) {
      return row;
    }
  }
  return std::nullopt;
}

MacroEvent EventOfMouseRow(int row) {
  const MouseEventRow& r = kMouseEventTable.at(static_cast<size_t>(row));
  return MacroEvent{static_cast<uint8_t>(r.kindByte & kMaxEventType), (r.kindByte & kDownFlag) != 0, r.button, 0};
}

}  // namespace zintor::macros

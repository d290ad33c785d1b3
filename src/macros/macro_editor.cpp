#include "macros/macro_editor.h"

#include <utility>

#include "macros/mouse_event_table.h"

namespace zintor::macros {

void MacroEditor::SetEvents(std::vector<MacroEvent> events) {
  events_ = std::move(events);
  selected_ = kNoSelection;
}

void MacroEditor::Select(int row) { selected_ = IsRow(row) ? row : kNoSelection; }

void MacroEditor::SetDelay(int row, std::string_view text) {
  if (IsRow(row)) At(row).delayMs = DelayFromText(text);
}

bool MacroEditor::Move(MoveTarget target) {
  if (!IsRow(selected_)) return false;
  const int last = Size() - 1;
  int to = selected_;
  switch (target) {
    case MoveTarget::Up: to = selected_ - 1; break;
    case MoveTarget::Down: to = selected_ + 1; break;
    case MoveTarget::Top: to = 0; break;
    case MoveTarget::Bottom: to = last; break;
  }
  if (to < 0 || to > last || to == selected_) return false;
  const MacroEvent moved = events_[static_cast<size_t>(selected_)];
  events_.erase(events_.begin() + selected_);
  events_.insert(events_.begin() + to, moved);
  selected_ = to;
  return true;
}

bool MacroEditor::DeleteSelected() {
  if (!IsRow(selected_)) return false;
  events_.erase(events_.begin() + selected_);
  if (selected_ >= Size()) selected_ = Size() - 1;
  return true;
}

void MacroEditor::DeleteAll() {
  events_.clear();
  selected_ = kNoSelection;
}

int MacroEditor::InsertPosition() const {
  if (events_.empty()) return 0;
  return IsRow(selected_) ? selected_ + 1 : 1;
}

void MacroEditor::InsertAt(int row, const MacroEvent& event) {
  if (row < 0 || row > Size()) row = Size();
  events_.insert(events_.begin() + row, event);
}

void MacroEditor::InsertSelected(const MacroEvent& event) {
  const int row = InsertPosition();
  InsertAt(row, event);
  selected_ = row;
}

bool MacroEditor::InsertMouseEvent(uint32_t message, uint16_t xButton, bool click, uint16_t pauseMs) {
  const std::optional<int> row = MouseEventRowFor(message, xButton);
  if (!row) return false;
  MacroEvent event = EventOfMouseRow(*row);
  event.delayMs = pauseMs;
  if (click) event.isDown = true;
  InsertSelected(event);
  if (click) {
    event.isDown = false;
    InsertSelected(event);
  }
  return true;
}

void MacroEditor::InsertMoveEvent(MoveDirection direction, std::string_view distanceText, uint16_t pauseMs) {
  MacroEvent event;
  event.type = direction == MoveDirection::Left || direction == MoveDirection::Right ? kEventHorizontalMove
                                                                                     : kEventVerticalMove;
  event.isDown = direction == MoveDirection::Left || direction == MoveDirection::Up;
  uint32_t distance = 0;
  for (const char c : distanceText) {
    if (c < '0' || c > '9') break;
    distance = (distance * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFFFF;
  }
  event.button = static_cast<uint8_t>(distance & 0xFF);
  event.delayMs = pauseMs;
  InsertSelected(event);
}

uint16_t FixedPauseFromText(std::string_view text) { return DelayFromText(text); }

}  // namespace zintor::macros

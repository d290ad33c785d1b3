#pragma once
// The event list of the macro being edited, with its selection, and the
// editing operations of the macro panel. The panel shows one row per event
// and mirrors what these operations did; saving is the panel's (and the
// store's) business.

#include <cstdint>
#include <string_view>
#include <vector>

#include "macros/macro_event.h"

namespace zintor::macros {

inline constexpr int kNoSelection = -1;
// The pause of inserted events when the fixed pause is not chosen.
inline constexpr uint16_t kDefaultInsertPauseMs = 50;

enum class MoveTarget { Up, Down, Top, Bottom };
enum class MoveDirection { Left, Right, Up, Down };

class MacroEditor {
 public:
  const std::vector<MacroEvent>& Events() const { return events_; }
  int Size() const { return static_cast<int>(events_.size()); }
  bool IsRow(int row) const { return row >= 0 && row < Size(); }

  // Takes a macro's events; nothing is selected.
  void SetEvents(std::vector<MacroEvent> events);
  int Selected() const { return selected_; }
  // A row outside the list clears the selection.
  void Select(int row);

  // The pause after the event of `row`, from the text of its edit.
  void SetDelay(int row, std::string_view text);

  // Moves the selected event; false (and nothing changes) without a
  // selection or when it cannot go that way. The moved event stays selected.
  bool Move(MoveTarget target);
  // Removes the selected event; false without one. The event that takes its
  // place, or else the new last one, is selected.
  bool DeleteSelected();
  void DeleteAll();

  // Inserts a mouse button event made from a mouse message (and its X
  // button), or its press and then its release for a click; false for a
  // message that makes no event. See InsertPosition().
  bool InsertMouseEvent(uint32_t message, uint16_t xButton, bool click, uint16_t pauseMs);
  // Inserts a move of the distance in `distanceText` (decimal, low 8 bits kept).
  void InsertMoveEvent(MoveDirection direction, std::string_view distanceText, uint16_t pauseMs);

  // ---- for recording ----------------------------------------------------------
  void InsertAt(int row, const MacroEvent& event);
  MacroEvent& At(int row) { return events_.at(static_cast<size_t>(row)); }

 private:
  // After the selected row; after the first row without a selection; at 0
  // in an empty list.
  int InsertPosition() const;
  void InsertSelected(const MacroEvent& event);

  std::vector<MacroEvent> events_;
  int selected_ = kNoSelection;
};

// The fixed pause edit's text as a pause: an unsigned decimal number held to
// kMaxDelayMs.
uint16_t FixedPauseFromText(std::string_view text);

}  // namespace zintor::macros

#pragma once
// The catalogue of function types: for each `type` byte, the function index
// the key assignment panel shows it under and how its text is found.

#include <array>
#include <cstddef>
#include <cstdint>

#include "keys/key_assignment.h"

namespace zintor::keys {

// How the display text of a value of a type is found (display_text.cpp).
enum class DisplayRule : uint8_t {
  KeyboardTable,     // keyboard table, by both parameters
  MouseButtonTable,  // mouse button table, by param1
  SwingDirection,    // right or left, by bit 7 of param2
  WheelDirection,    // down or up, by bit 7 of param2
  DpiTable,          // DPI table, by param1
  FireKeyText,       // one fixed text
  ReportRateText,    // one fixed text when param1 is 3
  DpiShiftRow,       // the mouse-function row of the type
  ShortcutTable,     // shortcut table, by both parameters
  MouseFunctionRow,  // mouse-function row, by both parameters
  MediaTable,        // media table, by both parameters
  SystemTable,       // system table, by both parameters
  MacroName,         // the macro at position param1
  GunText,           // gun text, by param1
  SpecialKeyRows,    // mouse-function row by param1, then keyboard table by both parameters
  NoText,
};

inline constexpr int kNoPanelFunction = -1;
// Panel function indices that the catalogue alone does not give.
inline constexpr int kPanelRestoreDefault = 0;
inline constexpr int kPanelCombinationKey = 11;

struct FunctionTypeRow {
  uint8_t type;
  int panelIndex;  // kNoPanelFunction: the panel has no page for it
  DisplayRule display;
};

inline constexpr size_t kFunctionTypeCount = 23;
extern const std::array<FunctionTypeRow, kFunctionTypeCount> kFunctionTypes;

// The catalogue row of a type byte, or nullptr for a type outside it.
const FunctionTypeRow* FindFunctionType(uint8_t type);

// The panel function index a key's current value is shown under:
// restore default when it equals the default or has type 0, the combination
// page for a keyboard value with right Ctrl alone, otherwise the catalogue's
// index (kNoPanelFunction where the panel has none).
int PanelFunctionIndex(const KeyRecord& record);

}  // namespace zintor::keys

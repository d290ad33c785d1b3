#include "keys/function_types.h"

#include <algorithm>

#include "keys/function_tables.h"

namespace zintor::keys {
namespace {
using enum AssignmentType;
using enum DisplayRule;
constexpr int kNone = kNoPanelFunction;
constexpr uint8_t T(AssignmentType type) { return TypeByte(type); }
}  // namespace

const std::array<FunctionTypeRow, kFunctionTypeCount> kFunctionTypes = {{
    {T(None), 0, KeyboardTable},
    {T(MouseButton), 1, MouseButtonTable},
    {T(SwingScroll), 2, SwingDirection},
    {T(WheelScroll), 3, WheelDirection},
    {T(DpiControl), 4, DpiTable},
    {T(FireKey), 5, FireKeyText},
    {T(ReportRateCycle), kNone, ReportRateText},
    {T(DpiShift), kNone, DpiShiftRow},
    {T(Keyboard), 6, KeyboardTable},
    {0x21, kNone, NoText},
    {T(Shortcut), kNone, ShortcutTable},
    {T(ShowWindow), kNone, MouseFunctionRow},
    {T(Media), 7, MediaTable},
    {T(SystemPower), 8, SystemTable},
    {0x50, kNone, NoText},
    {0x60, kNone, NoText},
    {T(Macro), 9, MacroName},
    {T(MacroRepeat), 9, MacroName},
    {T(GunKey), 10, GunText},
    {T(SpecialKey), kNone, SpecialKeyRows},
    {0xB0, kPanelCombinationKey, NoText},
    {0xC0, kNone, NoText},
    {T(KeyboardMacroKey), kNone, SpecialKeyRows},
}};

const FunctionTypeRow* FindFunctionType(uint8_t type) {
  const auto row = std::find_if(kFunctionTypes.begin(), kFunctionTypes.end(),
                                [type](const FunctionTypeRow& r) { return r.type == type; });
  return row == kFunctionTypes.end() ? nullptr : &*row;
}

int PanelFunctionIndex(const KeyRecord& record) {
  const KeyAssignment& value = record.current;
  if (!record.IsModified() || value.type == TypeByte(None)) return kPanelRestoreDefault;
  if (value.type == TypeByte(Keyboard) && value.param1 == kComboModifierBit) return kPanelCombinationKey;
  const FunctionTypeRow* row = FindFunctionType(value.type);
  return row ? row->panelIndex : kNoPanelFunction;
}

}  // namespace zintor::keys

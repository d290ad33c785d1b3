#pragma once
// How the lighting panel's edits change a device's lighting record. Each
// rule takes the device's current record and gives the changed one; the
// panel hands it back to the device, which stores, applies and sends it.
//
// Fields (LIGHT_INFO): 0 mode index in the device's mode list, 1 brightness
// 0-4, 2 speed 0-4, 3 direction (1 = the first option "deng_FXL_check"),
// 4 seven-colour flag, 5-7 the single colour, 11 keyboard sub-mode, 12
// keyboard custom group, 13 carried unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profiles/profile_records.h"

namespace zintor::lighting {

using profiles::LIGHT_INFO;

// The record's single colour as the interface shows it (ARGB, alpha 0xFF).
uint32_t ColourOf(const LIGHT_INFO& info);
// True when the first direction option is the record's direction.
bool IsFirstDirection(const LIGHT_INFO& info);

enum class ColourComponent { Red, Green, Blue };

// A colour edit read when it loses the focus: its leading decimal digits
// ("12a" is 12), above 255 taken as 255, empty (or no digits) taken as 0. `shown` is what the edit
// is rewritten with.
struct ColourEditValue {
  uint8_t value = 0;
  std::string shown;
  friend bool operator==(const ColourEditValue&, const ColourEditValue&) = default;
};
ColourEditValue ReadColourEdit(std::string_view text);

// Index edits of the combos; an index that one byte cannot hold (or -1,
// nothing selected) changes nothing and gives nullopt.
std::optional<LIGHT_INFO> WithMode(LIGHT_INFO info, int modeIndex);
std::optional<LIGHT_INFO> WithSubMode(LIGHT_INFO info, int comboIndex);
std::optional<LIGHT_INFO> WithCustomGroup(LIGHT_INFO info, int comboIndex);

// Slider levels, clamped to 0-4.
LIGHT_INFO WithBrightness(LIGHT_INFO info, int level);
LIGHT_INFO WithSpeed(LIGHT_INFO info, int level);

LIGHT_INFO WithDirection(LIGHT_INFO info, bool firstOption);
LIGHT_INFO WithMultiColour(LIGHT_INFO info, bool on);

// A colour picked in the palette: the single colour, seven-colour off.
LIGHT_INFO WithPickedColour(LIGHT_INFO info, uint32_t argb);
// One component from a colour edit, seven-colour off.
LIGHT_INFO WithColourComponent(LIGHT_INFO info, ColourComponent component, uint8_t value);

}  // namespace zintor::lighting

#pragma once
// The key table a device takes (command 0x09): 3 bytes per device position,
// built from the profile's key list. Where each logical key sits is a
// KeyPlacement: the mouse's 12 logical keys, the keyboard's first 126 (its
// others are never sent), each with its device's mark for "no position".
//
// A key assigned a macro names it by its position in the macro list; the
// device knows only the macros sent in its macro block, so the key table
// carries the macro's index among those instead. Both sides use the same
// numbering (MacroNumbering) so that they agree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "keys/key_assignment.h"

namespace zintor::devices {

// The mouse's logical keys and its mark for a key it has no position for.
inline constexpr size_t kLogicalKeyCount = 12;
inline constexpr uint8_t kNoKeyPosition = 170;
using KeyPositionTable = std::array<uint8_t, kLogicalKeyCount>;

// Logical key j sits at device position positions[j], or nowhere when that
// is `noPosition`; only the keys `positions` covers are sent.
struct KeyPlacement {
  std::span<const uint8_t> positions;
  uint8_t noPosition = kNoKeyPosition;
};

// True for a code that assigns a macro (types 0x70 and 0x71).
bool AssignsMacro(const keys::KeyAssignment& code);

// Replaces key `key`'s current assignment by `value`, keeping the key's
// index and reserved byte; false, changing nothing, for a key the list lacks.
bool ReplaceCurrentAssignment(keys::KeyList& keyList, size_t key, keys::KeyAssignment value);

// The macros the keys use, as positions in the macro list, in order of
// first use: keys without a position and macros the list (of `macroCount`
// entries) no longer has take no part.
std::vector<int> MacroNumbering(const keys::KeyList& keyList, KeyPlacement placement, int macroCount);

// The table image: the first 3 × keyCount bytes of `defaultKeyImage` (so
// positions without a logical key keep their default codes), with each
// logical key's code written at its position. A key whose macro is gone
// sends its default code; the key list itself is not changed.
std::vector<uint8_t> BuildKeyTableImage(std::span<const uint8_t> defaultKeyImage, unsigned keyCount,
                                        KeyPlacement placement, const keys::KeyList& keyList, int macroCount);

// What the key table `keyPage` holds at `position`, with a macro named by
// its position in the macro list again (`sentMacros`: the numbering the
// table was sent with). Nothing when the table does not reach the position
// or names a macro the numbering lacks.
std::optional<keys::KeyAssignment> HeldAssignment(std::span<const uint8_t> keyPage, size_t position,
                                                  std::span<const int> sentMacros, uint16_t keyIndex);

}  // namespace zintor::devices

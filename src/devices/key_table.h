#pragma once
// The key table the mouse takes (command 0x09): 3 bytes per device
// position, built from the profile's key list. Logical key j sits at device
// position positions[j] (kNoKeyPosition: the mouse has none for it).
//
// A key assigned a macro names it by its position in the macro list; the
// mouse knows only the macros sent in its macro block, so the key table
// carries the macro's index among those instead. Both sides use the same
// numbering (MacroNumbering) so that they agree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "keys/key_assignment.h"

namespace zintor::devices {

inline constexpr size_t kLogicalKeyCount = 12;
inline constexpr uint8_t kNoKeyPosition = 170;
using KeyPositionTable = std::array<uint8_t, kLogicalKeyCount>;

// True for a code that assigns a macro (types 0x70 and 0x71).
bool AssignsMacro(const keys::KeyAssignment& code);

// The macros the keys use, as positions in the macro list, in order of
// first use: keys without a position and macros the list (of `macroCount`
// entries) no longer has take no part.
std::vector<int> MacroNumbering(const keys::KeyList& keyList, const KeyPositionTable& positions, int macroCount);

// The table image: the first 3 × keyCount bytes of `defaultKeyImage` (so
// positions without a logical key keep their default codes), with each
// logical key's code written at its position. A key whose macro is gone
// sends its default code; the key list itself is not changed.
std::vector<uint8_t> BuildKeyTableImage(std::span<const uint8_t> defaultKeyImage, unsigned keyCount,
                                        const KeyPositionTable& positions, const keys::KeyList& keyList,
                                        int macroCount);

}  // namespace zintor::devices

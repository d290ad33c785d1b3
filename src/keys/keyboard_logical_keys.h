#pragma once
// The keyboard's 170 logical keys and the default code (type, param1,
// param2) by which each is recognised among the keyboard's key positions.
// Keyboard codes carry the HID modifier bits in param1 and the HID usage of
// page 07 in param2. Several logical keys share 0x20 0x00 0x00: they all land
// on the first position holding that code.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zintor::keys {

inline constexpr size_t kLogicalKeyCount = 170;
// Logical keys 126 to 169 are never sent in a key table.
inline constexpr size_t kSentLogicalKeyCount = 126;
// The Fn key, enabled on the first function page only.
inline constexpr size_t kFnLogicalKey = 110;

using KeyCode = std::array<uint8_t, 3>;

const std::array<KeyCode, kLogicalKeyCount>& LogicalKeyCodes();

}  // namespace zintor::keys

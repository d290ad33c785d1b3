#pragma once
// What one key or button does: a function type and two parameter bytes.
// Stored in documents as type * 65536 + param1 * 256 + param2, sent to the
// device as the three bytes type, param1, param2.

#include <array>
#include <cstdint>
#include <vector>

namespace zintor::keys {

struct KeyAssignment {
  uint16_t keyIndex = 0;
  uint8_t type = 0;
  uint8_t param1 = 0;
  uint8_t param2 = 0;
  uint8_t reserved = 0;

  // Equal when type and both parameters are; the key index takes no part.
  friend bool operator==(const KeyAssignment& a, const KeyAssignment& b) {
    return a.type == b.type && a.param1 == b.param1 && a.param2 == b.param2;
  }

  uint32_t ToStoredInteger() const { return uint32_t{type} << 16 | uint32_t{param1} << 8 | param2; }
  // Only the low 24 bits of a stored integer carry the assignment.
  static KeyAssignment FromStoredInteger(uint32_t stored, uint16_t keyIndex) {
    return KeyAssignment{keyIndex, static_cast<uint8_t>(stored >> 16), static_cast<uint8_t>(stored >> 8),
                         static_cast<uint8_t>(stored), 0};
  }

  std::array<uint8_t, 3> ToDeviceBytes() const { return {type, param1, param2}; }
  static KeyAssignment FromDeviceBytes(const uint8_t* bytes, uint16_t keyIndex) {
    return KeyAssignment{keyIndex, bytes[0], bytes[1], bytes[2], 0};
  }
};

// A key's current assignment followed by its default.
struct KeyRecord {
  KeyAssignment current;
  KeyAssignment defaultValue;

  bool IsModified() const { return !(current == defaultValue); }
};

using KeyList = std::vector<KeyRecord>;

}  // namespace zintor::keys

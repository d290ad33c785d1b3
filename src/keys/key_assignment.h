#pragma once
// What one key or button does: a function type and two parameter bytes.
// Stored in documents as type * 65536 + param1 * 256 + param2, sent to the
// device as the three bytes type, param1, param2.

#include <array>
#include <cstdint>
#include <vector>

namespace zintor::keys {

// The function types, as the `type` byte carries them. The types 0x21, 0x50,
// 0x60, 0xB0 and 0xC0 occur in stored values but have no function of ours;
// they are only kept and shown (see function_types.h).
enum class AssignmentType : uint8_t {
  None = 0x00,
  MouseButton = 0x10,      // param1: button bit
  SwingScroll = 0x11,      // horizontal; see scroll_codes.h
  WheelScroll = 0x12,      // vertical; see scroll_codes.h
  DpiControl = 0x13,       // param1: 1 up, 2 down, 3 cycle
  FireKey = 0x14,          // param1: interval, param2: number of shots
  ReportRateCycle = 0x15,  // param1: 3
  DpiShift = 0x16,
  Keyboard = 0x20,  // param1: HID modifier bits, param2: HID keyboard usage
  Shortcut = 0x22,  // param2: shortcut number 0-8
  ShowWindow = 0x23,
  Media = 0x30,             // HID consumer usage, low byte in param1
  SystemPower = 0x40,       // param1: 1 power, 2 sleep, 4 wake
  Macro = 0x70,             // param1: position in the macro list, param2: repeat mode 0-3
  MacroRepeat = 0x71,       // param1: position in the macro list, param2: repeat count
  GunKey = 0x72,            // param1: gun number 0-3
  SpecialKey = 0xA0,        // param1: 00 off, 01 Fn, 02 smart key, 1B GM key
  KeyboardMacroKey = 0xD0,  // param1: A2, param2: macro key 1-5
};

constexpr uint8_t TypeByte(AssignmentType type) { return static_cast<uint8_t>(type); }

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

inline bool AssignmentEquals(const KeyAssignment& a, const KeyAssignment& b) { return a == b; }

// A value as the tables and the assignment panel build it: no key index yet.
constexpr KeyAssignment MakeAssignment(uint8_t type, uint8_t param1, uint8_t param2) {
  return KeyAssignment{0, type, param1, param2, 0};
}
constexpr KeyAssignment MakeAssignment(AssignmentType type, uint8_t param1, uint8_t param2) {
  return MakeAssignment(TypeByte(type), param1, param2);
}

// A key's current assignment followed by its default.
struct KeyRecord {
  KeyAssignment current;
  KeyAssignment defaultValue;

  bool IsModified() const { return !(current == defaultValue); }
};

using KeyList = std::vector<KeyRecord>;

}  // namespace zintor::keys

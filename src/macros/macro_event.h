#pragma once
// One step of a macro: a key, button or pointer move, pressed or released,
// and the pause after it. Its JSON form is the element of a macro document's
// "Events"; its device form is four bytes.

#include <json/value.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace zintor::macros {

// Event kinds (the "Type" member).
inline constexpr uint8_t kEventMouseButton = 1;  // button: 01 left, 02 right, 04 middle, 08 back, 10 forward
inline constexpr uint8_t kEventHorizontalMove = 4;  // down: left, up: right; button: distance
inline constexpr uint8_t kEventVerticalMove = 5;    // down: up, up: down; button: distance
inline constexpr uint8_t kEventModifierKey = 9;     // button: HID modifier bit
inline constexpr uint8_t kEventKey = 10;            // button: HID keyboard usage

// The ranges the device form carries; values from documents are held to them.
inline constexpr uint16_t kMaxDelayMs = 65535;
inline constexpr uint8_t kMaxEventType = 0x7F;
// Set in the device form's kind byte for a press.
inline constexpr uint8_t kDownFlag = 0x80;

inline constexpr std::string_view kActionDown = "down";
inline constexpr std::string_view kActionUp = "up";

struct MacroEvent {
  uint8_t type = 0;
  bool isDown = false;
  uint8_t button = 0;
  uint16_t delayMs = 0;

  // The kind byte of the device form: type, with kDownFlag for a press.
  uint8_t KindByte() const { return static_cast<uint8_t>(type | (isDown ? kDownFlag : 0)); }

  friend bool operator==(const MacroEvent&, const MacroEvent&) = default;
};

// A pause written as text: leading decimal digits (after blanks and a
// sign), anything else ignored; no digits reads as 0. Negative numbers read
// as 0 and numbers above kMaxDelayMs as kMaxDelayMs.
uint16_t DelayFromText(std::string_view text);

// An element of "Events", read leniently: "Action" "down" is a press and any
// other value a release; "Button" and "Type" are integers, "Delay" a decimal
// text or a number. Members that are missing or of another type read as 0;
// numbers out of range are held to the range (never wrapped).
MacroEvent EventFromJson(const Json::Value& element);

// The element as the program writes it ("Delay" always as decimal text).
Json::Value EventToJson(const MacroEvent& event);

// Delay low byte, delay high byte, kind byte, button.
std::array<uint8_t, 4> EncodeForDevice(const MacroEvent& event);

}  // namespace zintor::macros

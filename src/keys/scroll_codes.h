#pragma once
// The parameters of the two scroll functions: param1 holds delay (high
// nibble) and speed (low nibble); param2 holds the count and the direction,
// for the horizontal swing as a direction bit and a 7-bit count, for the
// vertical wheel as a signed 8-bit count (negative: down).

#include <cstdint>
#include <optional>

#include "keys/key_assignment.h"

namespace zintor::keys {

// Numbered as the panel's direction lists number them.
enum class ScrollDirection : uint8_t { LeftOrUp = 0, RightOrDown = 1 };

struct ScrollSettings {
  int delay = 0;
  int speed = 0;
  int count = 0;
  ScrollDirection direction = ScrollDirection::LeftOrUp;

  friend bool operator==(const ScrollSettings&, const ScrollSettings&) = default;
};

// What the encoding carries; larger (or negative) numbers are clamped.
inline constexpr int kMaxScrollDelay = 15;
inline constexpr int kMaxScrollSpeed = 15;
inline constexpr int kMaxSwingCount = 127;
inline constexpr int kMaxWheelUpCount = 127;
inline constexpr int kMaxWheelDownCount = 128;

// The value (no key index) of a SwingScroll or WheelScroll type with these
// settings, clamped; nullopt for any other type. A wheel count of 0 is stored
// as 0 whatever the direction.
std::optional<KeyAssignment> EncodeScroll(AssignmentType type, const ScrollSettings& settings);

// The settings of a SwingScroll or WheelScroll value; nullopt for other types.
std::optional<ScrollSettings> DecodeScroll(const KeyAssignment& value);

}  // namespace zintor::keys

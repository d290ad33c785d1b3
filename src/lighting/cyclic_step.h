#pragma once
// The cyclic counter every effect advances its phase with.

#include <cstdint>

namespace zintor::lighting {

// Counting up: value + amount while that stays below `limit`, else 0.
// Counting down: value - amount (in 8 bits) while that stays below `limit`,
// else limit - amount; so a count down from 0 restarts at the top.
constexpr uint8_t Step(bool up, uint8_t limit, uint8_t value, uint8_t amount) {
  if (up) {
    const unsigned next = unsigned(value) + amount;
    return next < limit ? uint8_t(next) : uint8_t(0);
  }
  const uint8_t next = uint8_t(value - amount);
  return next < limit ? next : uint8_t(limit - amount);
}

}  // namespace zintor::lighting

#pragma once
// The memory of the simulated keyboard: the byte at address 0 is its active
// profile number, and profile p's 33-byte settings record occupies
// 33p + 1 to 33p + 33. Its key positions follow the keyboard's scan matrix,
// not the order of the logical keys; each position has an LED index in the
// light frames, except the macro keys, which carry no LED.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/mouse_config.h"
#include "sim/mouse_memory.h"

namespace zintor::sim {

inline constexpr size_t kKeyboardProfileStride = 33;
inline constexpr size_t kKeyboardRecordSize = 33;
inline constexpr size_t kKeyboardProfileCount = 16;
inline constexpr size_t kKeyboardActiveProfileAddress = 0;
inline constexpr uint8_t kKeyboardNoLed = 0xFF;
inline constexpr uint8_t kKeyboardMacroUnits = 16;

// Offsets from 33p of the record bytes the firmware itself knows.
inline constexpr size_t kKeyboardRecordMode = 1;
inline constexpr size_t kKeyboardRecordBrightness = 2;
inline constexpr size_t kKeyboardRecordSpeed = 3;  // 4 − speed level
inline constexpr size_t kKeyboardRecordRed = 6;
inline constexpr size_t kKeyboardRecordValue = 17;  // the keyboard's second profile value
inline constexpr size_t kKeyboardRecordCustomGroup = 25;

// The default codes of the key positions, 3 bytes each, in matrix order.
std::vector<uint8_t> KeyboardDefaultKeyTable();
// How many key positions the keyboard has.
uint8_t KeyboardKeyPositionCount();
// The LED index of each position (kKeyboardNoLed for none), 512 bytes.
std::vector<uint8_t> KeyboardLedIndexes();

// What the keyboard's information block says, with the battery and state
// options of `base`.
MouseConfig KeyboardConfig(const MouseConfig& base = {});

// Memory as the keyboard leaves the factory.
MouseMemory KeyboardFactoryMemory(const MouseConfig& config);

}  // namespace zintor::sim

#pragma once
// The memory of the simulated mouse pad: the byte at address 0 is its active
// profile number, and profile p's 21-byte lighting record starts at 33 × p
// (so profile 0's record begins with the active profile byte).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zintor::sim {

inline constexpr size_t kPadMemorySize = 1024;
inline constexpr size_t kPadProfileStride = 33;
inline constexpr size_t kPadRecordSize = 21;
inline constexpr size_t kPadProfileCount = 4;
inline constexpr size_t kPadActiveProfileAddress = 0;

// Offsets of the record the firmware itself knows.
inline constexpr size_t kPadRecordMode = 1;
inline constexpr size_t kPadRecordBrightness = 2;
inline constexpr size_t kPadRecordSpeed = 3;  // stored as 4 − speed level
inline constexpr size_t kPadRecordMultiColour = 5;
inline constexpr size_t kPadRecordRed = 6;

// The settings memory as the pad leaves the factory: profile 0 active, each
// profile with its own mode.
std::vector<uint8_t> PadFactorySettings();

}  // namespace zintor::sim

#pragma once
// The event block: the layout the mouse takes its macros (command 0x15) and
// its recoil tables (0x17) in. All numbers are 16-bit little-endian:
//   0   0x55AA
//   2   total length of the block in bytes
//   4   number of tables N
//   6   10 reserved bytes
//   16  N table offsets, each from the start of the block
//   16 + 2N  the tables: event count E, 2 reserved bytes, E events of 4 bytes

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "macros/macro_event.h"

namespace zintor::devices {

inline constexpr uint16_t kEventBlockMagic = 0x55AA;
inline constexpr size_t kEventBlockHeaderSize = 16;
inline constexpr size_t kEventBlockOffsetSize = 2;
inline constexpr size_t kEventTableHeaderSize = 4;
inline constexpr size_t kDeviceEventSize = 4;

namespace event_block {
inline constexpr size_t kMagic = 0;
inline constexpr size_t kTotalLength = 2;
inline constexpr size_t kTableCount = 4;
inline constexpr size_t kOffsets = 16;
}  // namespace event_block

// The length of a block whose tables hold `eventCounts` events.
size_t EventBlockLength(std::span<const size_t> eventCounts);

// The block of `tables`, one table per list, in order. Nothing when it would
// be longer than its 16-bit length field can say.
std::vector<uint8_t> BuildEventBlock(std::span<const std::vector<macros::MacroEvent>> tables);

}  // namespace zintor::devices

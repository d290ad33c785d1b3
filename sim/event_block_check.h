#pragma once
// The simulated firmware's own check of a macro or recoil block as it
// arrived: the mouse refuses a block whose header, table offsets or lengths
// disagree with the bytes it received.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zintor::sim {

enum class BlockCheck {
  NotWritten,  // no block since the session opened
  Valid,
  BadHeader,   // no 0x55AA at the start, or shorter than a header
  BadLength,   // the total length is not the number of bytes received
  BadTables,   // a table offset or event count does not lead to the next table
};

// `area` holds the block from its start; `received` is how many bytes of
// it the host wrote.
BlockCheck CheckEventBlock(std::span<const uint8_t> area, size_t received);

const char* BlockCheckName(BlockCheck check);

}  // namespace zintor::sim

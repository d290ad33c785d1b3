#include "devices/event_block.h"

#include <limits>

namespace zintor::devices {
namespace {

void Put16(std::vector<uint8_t>& block, size_t at, size_t value) {
  block[at] = static_cast<uint8_t>(value & 0xFF);
  block[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

size_t EventBlockLength(std::span<const size_t> eventCounts) {
  size_t length = kEventBlockHeaderSize + kEventBlockOffsetSize * eventCounts.size();
  for (const size_t count : eventCounts) length += kEventTableHeaderSize + kDeviceEventSize * count;
  return length;
}

std::vector<uint8_t> BuildEventBlock(std::span<const std::vector<macros::MacroEvent>> tables) {
  std::vector<size_t> counts;
  for (const auto& table : tables) counts.push_back(table.size());
  const size_t length = EventBlockLength(counts);
  // Every count, offset and the length itself must fit their 16-bit fields.
  if (length > std::numeric_limits<uint16_t>::max()) return {};

  std::vector<uint8_t> block(length, 0);
  Put16(block, event_block::kMagic, kEventBlockMagic);
  Put16(block, event_block::kTotalLength, length);
  Put16(block, event_block::kTableCount, tables.size());
  size_t at = kEventBlockHeaderSize + kEventBlockOffsetSize * tables.size();
  for (size_t t = 0; t < tables.size(); ++t) {
    Put16(block, event_block::kOffsets + kEventBlockOffsetSize * t, at);
    Put16(block, at, tables[t].size());
    at += kEventTableHeaderSize;
    for (const macros::MacroEvent& event : tables[t]) {
      const std::array<uint8_t, kDeviceEventSize> bytes = macros::EncodeForDevice(event);
      std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
      at += kDeviceEventSize;
    }
  }
  return block;
}

}  // namespace zintor::devices

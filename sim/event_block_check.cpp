#include "sim/event_block_check.h"

namespace zintor::sim {
namespace {

constexpr size_t kHeader = 16;
constexpr size_t kLengthAt = 2;
constexpr size_t kCountAt = 4;
constexpr size_t kTableHead = 4;
constexpr size_t kEvent = 4;

size_t Get16(std::span<const uint8_t> area, size_t at) { return area[at] | size_t{area[at + 1]} << 8; }

}  // namespace

BlockCheck CheckEventBlock(std::span<const uint8_t> area, size_t received) {
  if (received < kHeader || area.size() < received) return BlockCheck::BadHeader;
  if (area[0] != 0xAA || area[1] != 0x55) return BlockCheck::BadHeader;
  const size_t total = Get16(area, kLengthAt);
  if (total != received) return BlockCheck::BadLength;
  const size_t tables = Get16(area, kCountAt);
  size_t next = kHeader + 2 * tables;
  if (next > total) return BlockCheck::BadTables;
  for (size_t t = 0; t < tables; ++t) {
    if (Get16(area, kHeader + 2 * t) != next || next + kTableHead > total) return BlockCheck::BadTables;
    next += kTableHead + kEvent * Get16(area, next);
    if (next > total) return BlockCheck::BadTables;
  }
  return next == total ? BlockCheck::Valid : BlockCheck::BadLength;
}

const char* BlockCheckName(BlockCheck check) {
  switch (check) {
    case BlockCheck::NotWritten: return "not written";
    case BlockCheck::Valid: return "valid";
    case BlockCheck::BadHeader: return "bad header";
    case BlockCheck::BadLength: return "bad length";
    case BlockCheck::BadTables: return "bad tables";
  }
  return "";
}

}  // namespace zintor::sim

#pragma once
// The scan-code table: the PC set-1 scan code and extended flag of the first
// 113 rows of the keyboard table, row for row, so that a captured keystroke
// finds its key.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zintor::keys {

struct ScanCodeRow {
  uint16_t virtualKey;  // the same as the keyboard-table row's
  uint8_t scanCode;
  bool extended;
};

inline constexpr size_t kScanCodeCount = 113;
extern const std::array<ScanCodeRow, kScanCodeCount> kScanCodes;

// Bit of the keystroke flags that marks an extended key.
inline constexpr uint32_t kKeystrokeExtended = 0x01;

// The first keyboard-table row (0-112) with this scan code and with the
// extended flag given by bit 0 of `flags`, or -1: keys outside the table
// cannot be captured.
int FindKeyRowByScanCode(uint32_t scanCode, uint32_t flags);

}  // namespace zintor::keys

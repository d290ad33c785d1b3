#pragma once
// Keys captured on Linux arrive as evdev key codes (linux/input-event-codes.h);
// the scan-code table knows keys by PC set-1 scan code and extended flag. This
// map joins the two for every key of the scan-code table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zintor::keys {

struct ScanCodeKey {
  uint8_t scanCode;
  bool extended;

  friend bool operator==(const ScanCodeKey&, const ScanCodeKey&) = default;
};

struct LinuxKeyRow {
  uint16_t linuxCode;  // KEY_* number
  uint8_t scanCode;
  bool extended;
};

inline constexpr size_t kLinuxKeyCount = 113;
extern const std::array<LinuxKeyRow, kLinuxKeyCount> kLinuxKeyCodes;

// The scan code and extended flag of an evdev key code, or nullopt for a key
// the scan-code table does not hold.
std::optional<ScanCodeKey> ScanCodeForLinuxKey(uint16_t linuxCode);

}  // namespace zintor::keys

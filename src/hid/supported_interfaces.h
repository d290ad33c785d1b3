#pragma once
// The table of supported interfaces and the two presentation tables, indexed
// alike, that tell the shell which layouts and counts belong to each device class.

#include <array>
#include <cstdint>

#include "hid/device_identity.h"

namespace zintor::hid {

inline constexpr size_t kSupportedInterfaceCount = 16;
extern const std::array<DEVICE_IDENTITY, kSupportedInterfaceCount> g_supportedInterfaces;

// Table A.
struct DeviceOptionRow {
  const char* selectorLayout;
  const char* tabHeaderName;
  const char* powerSwitchName;
  const char* typeWord;
  int modelIndex;
  uint16_t vendorId;
  uint16_t productId;
  uint16_t kind;
  uint16_t role;
};

// Table B.
// The main window's function pages (1 lighting, 2 keys, 3 macros, 4 system,
// 8 performance, 9 about, …) as bits of a set.
constexpr uint32_t FunctionPageBit(int page) { return page >= 0 && page < 32 ? uint32_t{1} << page : 0; }
inline constexpr uint32_t kEveryFunctionPage = 0xFFFFFFFF;

struct DevicePageRow {
  int lightingZones;
  int keys;
  bool batteryShown;
  int logoZone;  // -1: none
  const char* pageLayout;
  const char* lightingSettingsFile;
  // The function pages the device has something for: the tabs of the others
  // are hidden while it is the current device.
  uint32_t functionPages = kEveryFunctionPage;
};

inline constexpr size_t kPresentationRowCount = 5;
extern const std::array<DeviceOptionRow, kPresentationRowCount> g_deviceOptionTable;
extern const std::array<DevicePageRow, kPresentationRowCount> g_devicePageTable;

// Index of the first interface-table row with these four values, or -1.
int FindRowByKind(uint16_t vendorId, uint16_t productId, uint16_t kind, uint16_t role);
// Index of the first row of table A with these four values, or -1.
int FindPresentationRow(uint16_t vendorId, uint16_t productId, uint16_t kind, uint16_t role);

}  // namespace zintor::hid

#pragma once
// The headset's lighting output: its zones' colours as the twelve 11-byte
// HID output reports it takes on every refresh.

#include <array>
#include <cstdint>
#include <span>

namespace zintor::headset {

inline constexpr size_t kZoneReportSize = 11;
inline constexpr size_t kZoneReportCount = 12;
// Seven value bytes a report; a register pair carries fourteen zones.
inline constexpr size_t kZoneValuesPerReport = 7;
inline constexpr size_t kMaxHeadsetZones = 2 * kZoneValuesPerReport;

using ZoneReport = std::array<uint8_t, kZoneReportSize>;

// `zones`: packed colours, red | green << 8 | blue << 16 | intensity << 24.
// Each value byte is the high byte of colour × intensity, at most 247. For
// each of the two side codes (0x22, 0x44) the registers follow in turn,
// 0xAA with 0xAD (red), 0xAB with 0xAE (green), 0xAC with 0xAF (blue): the
// first of a pair holds zones 0 to 6, the second zones 7 to 13; zones beyond
// the count are 0.
std::array<ZoneReport, kZoneReportCount> EncodeZoneReports(std::span<const uint32_t> zones);

}  // namespace zintor::headset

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

// Where a report's parts lie, and the codes it carries.
inline constexpr uint8_t kZoneReportStart = 0xFF;  // byte 0, the report's identifier
inline constexpr size_t kZoneSideOffset = 1;
inline constexpr size_t kZoneRegisterOffset = 2;
inline constexpr size_t kZoneValuesOffset = 3;
inline constexpr std::array<uint8_t, 2> kZoneSideCodes = {0x22, 0x44};
// Red, green and blue of zones 0 to 6, then of zones 7 to 13.
inline constexpr std::array<uint8_t, 6> kZoneRegisters = {0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

// `zones`: packed colours, red | green << 8 | blue << 16 | intensity << 24.
// Each value byte is the high byte of colour × intensity, at most 247. For
// each of the two side codes (0x22, 0x44) the registers follow in turn,
// 0xAA with 0xAD (red), 0xAB with 0xAE (green), 0xAC with 0xAF (blue): the
// first of a pair holds zones 0 to 6, the second zones 7 to 13; zones beyond
// the count are 0.
std::array<ZoneReport, kZoneReportCount> EncodeZoneReports(std::span<const uint32_t> zones);

}  // namespace zintor::headset

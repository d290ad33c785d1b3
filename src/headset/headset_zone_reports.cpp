#include "headset/headset_zone_reports.h"

#include <algorithm>

namespace zintor::headset {

namespace {

constexpr uint8_t kReportStart = 0xFF;
constexpr uint8_t kSideCodes[] = {0x22, 0x44};
constexpr uint8_t kFirstRegisters[] = {0xAA, 0xAB, 0xAC};  // red, green, blue of zones 0 to 6
constexpr uint8_t kSecondRegisterOffset = 3;               // 0xAD, 0xAE, 0xAF: zones 7 to 13
constexpr uint8_t kMaxValue = 247;
constexpr size_t kSideOffset = 1;
constexpr size_t kRegisterOffset = 2;
constexpr size_t kValuesOffset = 3;

uint8_t ZoneValue(uint32_t packed, int channel) {
  const uint32_t colour = (packed >> (8 * channel)) & 0xFF;
  const uint32_t intensity = (packed >> 24) & 0xFF;
  return static_cast<uint8_t>(std::min<uint32_t>((colour * intensity) >> 8, kMaxValue));
}

ZoneReport Report(uint8_t side, uint8_t reg, std::span<const uint32_t> zones, size_t firstZone, int channel) {
  ZoneReport report{};
  report[0] = kReportStart;
  report[kSideOffset] = side;
  report[kRegisterOffset] = reg;
  for (size_t i = 0; i < kZoneValuesPerReport && firstZone + i < zones.size(); ++i) {
    report[kValuesOffset + i] = ZoneValue(zones[firstZone + i], channel);
  }
  return report;
}

}  // namespace

std::array<ZoneReport, kZoneReportCount> EncodeZoneReports(std::span<const uint32_t> zones) {
  zones = zones.first(std::min(zones.size(), kMaxHeadsetZones));
  std::array<ZoneReport, kZoneReportCount> reports{};
  size_t next = 0;
  for (uint8_t side : kSideCodes) {
    for (int channel = 0; channel < 3; ++channel) {
      const uint8_t first = kFirstRegisters[channel];
      reports[next++] = Report(side, first, zones, 0, channel);
      reports[next++] = Report(side, static_cast<uint8_t>(first + kSecondRegisterOffset), zones,
                               kZoneValuesPerReport, channel);
    }
  }
  return reports;
}

}  // namespace zintor::headset

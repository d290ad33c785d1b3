#include "headset/headset_zone_reports.h"

#include <algorithm>

namespace zintor::headset {

namespace {

constexpr size_t kSecondRegisterOffset = 3;  // 0xAD, 0xAE, 0xAF: zones 7 to 13
constexpr uint8_t kMaxValue = 247;

uint8_t ZoneValue(uint32_t packed, int channel) {
  const uint32_t colour = (packed >> (8 * channel)) & 0xFF;
  const uint32_t intensity = (packed >> 24) & 0xFF;
  return static_cast<uint8_t>(std::min<uint32_t>((colour * intensity) >> 8, kMaxValue));
}

ZoneReport Report(uint8_t side, uint8_t reg, std::span<const uint32_t> zones, size_t firstZone, int channel) {
  ZoneReport report{};
  report[0] = kZoneReportStart;
  report[kZoneSideOffset] = side;
  report[kZoneRegisterOffset] = reg;
  for (size_t i = 0; i < kZoneValuesPerReport && firstZone + i < zones.size(); ++i) {
    report[kZoneValuesOffset + i] = ZoneValue(zones[firstZone + i], channel);
  }
  return report;
}

}  // namespace

std::array<ZoneReport, kZoneReportCount> EncodeZoneReports(std::span<const uint32_t> zones) {
  zones = zones.first(std::min(zones.size(), kMaxHeadsetZones));
  std::array<ZoneReport, kZoneReportCount> reports{};
  size_t next = 0;
  for (uint8_t side : kZoneSideCodes) {
    for (int channel = 0; channel < 3; ++channel) {
      reports[next++] = Report(side, kZoneRegisters[channel], zones, 0, channel);
      reports[next++] = Report(side, kZoneRegisters[channel + kSecondRegisterOffset], zones,
                               kZoneValuesPerReport, channel);
    }
  }
  return reports;
}

}  // namespace zintor::headset

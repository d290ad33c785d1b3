// The headset's lighting output reports, byte for byte.

#include <gtest/gtest.h>

#include <vector>

#include "headset/headset_zone_reports.h"

namespace zintor::headset {
namespace {

uint32_t Packed(uint8_t red, uint8_t green, uint8_t blue, uint8_t intensity) {
  return red | green << 8 | blue << 16 | static_cast<uint32_t>(intensity) << 24;
}

TEST(HeadsetZoneReports, RegistersInTurnForEachSide) {
  // Zone 0 full red at full intensity: 255 × 255 >> 8 = 254, capped at 247.
  // Zone 1 green 200 at half intensity 128: 200 × 128 >> 8 = 100.
  // Zone 8 blue 16 at intensity 16: 1.
  std::vector<uint32_t> zones(9, 0);
  zones[0] = Packed(255, 0, 0, 255);
  zones[1] = Packed(0, 200, 0, 128);
  zones[8] = Packed(0, 0, 16, 16);
  const auto reports = EncodeZoneReports(zones);
  const ZoneReport expected[kZoneReportCount] = {
      {0xFF, 0x22, 0xAA, 247, 0, 0, 0, 0, 0, 0}, {0xFF, 0x22, 0xAD, 0, 0, 0, 0, 0, 0, 0},
      {0xFF, 0x22, 0xAB, 0, 100, 0, 0, 0, 0, 0}, {0xFF, 0x22, 0xAE, 0, 0, 0, 0, 0, 0, 0},
      {0xFF, 0x22, 0xAC, 0, 0, 0, 0, 0, 0, 0},   {0xFF, 0x22, 0xAF, 0, 1, 0, 0, 0, 0, 0},
      {0xFF, 0x44, 0xAA, 247, 0, 0, 0, 0, 0, 0}, {0xFF, 0x44, 0xAD, 0, 0, 0, 0, 0, 0, 0},
      {0xFF, 0x44, 0xAB, 0, 100, 0, 0, 0, 0, 0}, {0xFF, 0x44, 0xAE, 0, 0, 0, 0, 0, 0, 0},
      {0xFF, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 0},   {0xFF, 0x44, 0xAF, 0, 1, 0, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < kZoneReportCount; ++i) EXPECT_EQ(reports[i], expected[i]) << "report " << i;
}

TEST(HeadsetZoneReports, ZonesBeyondFourteenAreNotRead) {
  std::vector<uint32_t> zones(20, Packed(255, 255, 255, 255));
  const auto reports = EncodeZoneReports(zones);
  // The second register of a pair ends with zone 13; nothing spills over.
  EXPECT_EQ(reports[1], (ZoneReport{0xFF, 0x22, 0xAD, 247, 247, 247, 247, 247, 247, 247}));
  const auto none = EncodeZoneReports({});
  EXPECT_EQ(none[0], (ZoneReport{0xFF, 0x22, 0xAA, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zintor::headset

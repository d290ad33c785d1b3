// The device report a peer receives for MSG_DEVICE_QUERY, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hid/supported_interfaces.h"
#include "shell/bus/device_report.h"

namespace zintor::bus {
namespace {

uint32_t At(const DeviceReport& block, size_t offset) {
  return block[offset] | block[offset + 1] << 8 | block[offset + 2] << 16 | uint32_t{block[offset + 3]} << 24;
}

TEST(DeviceReport, TheSelectorTableLaidOutInLittleEndianFieldsOfAZeroFilledBlock) {
  const DeviceReport block = BuildDeviceReport();
  ASSERT_EQ(block.size(), 1024u);
  EXPECT_EQ(At(block, 0), 2u);
  EXPECT_EQ(At(block, 4), 3u);
  EXPECT_EQ(At(block, 8), 0u);
  EXPECT_EQ(At(block, 12), 2u);
  ASSERT_EQ(At(block, 16), hid::g_deviceOptionTable.size());
  for (size_t i = 0; i < hid::g_deviceOptionTable.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(block, 20 + 12 * i), hid::g_deviceOptionTable[i].vendorId);
    EXPECT_EQ(At(block, 24 + 12 * i), hid::g_deviceOptionTable[i].productId);
    EXPECT_EQ(At(block, 28 + 12 * i), hid::g_deviceOptionTable[i].kind);
  }
  const size_t end = 20 + 12 * hid::g_deviceOptionTable.size();
  EXPECT_TRUE(std::all_of(block.begin() + static_cast<long>(end), block.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(block[21], hid::g_deviceOptionTable[0].vendorId >> 8) << "the low byte first";
}

TEST(DeviceReport, APeerReadsTheRowsBackAndRefusesWhatIsNoReport) {
  const std::vector<DeviceReportRow> rows = {{0x1234, 0x5678, 2}, {0xFFFF, 1, 9}};
  const DeviceReport block = EncodeDeviceReport(rows);
  EXPECT_EQ(DecodeDeviceReport(block), rows);

  EXPECT_FALSE(DecodeDeviceReport(std::span(block).first(1023))) << "short";
  DeviceReport otherValues = block;
  otherValues[4] = 7;
  EXPECT_FALSE(DecodeDeviceReport(otherValues));
  DeviceReport tooManyRows = block;
  tooManyRows[16] = 0xFF;
  EXPECT_FALSE(DecodeDeviceReport(tooManyRows)) << "rows past the block's end";
}

}  // namespace
}  // namespace zintor::bus

// The 64-byte report as it goes over the wire: padding and cutting, the check
// value, the CRC and the trace dump.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "mouse_rig.h"
#include "platform/trace.h"
#include "protocol/crc16.h"
#include "protocol/report.h"
#include "protocol/report_trace.h"
#include "trace_capture.h"

namespace zintor::testing {
namespace {

using protocol::Report;

TEST(Crc16, ModbusKnownAnswer) {
  const std::string text = "123456789";
  EXPECT_EQ(protocol::Crc16Modbus({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), 0x4B37);
  EXPECT_EQ(protocol::Crc16Modbus({}), 0xFFFF);
}

TEST(Crc16, CoversBytesThreeToThirtyOneOnly) {
  Report report{};
  for (size_t i = 0; i < report.size(); ++i) report[i] = static_cast<uint8_t>(i * 7 + 1);
  const uint16_t crc = protocol::ReportCrc(report);
  Report outside = report;
  outside[0] ^= 0xFF;
  outside[1] ^= 0xFF;
  outside[2] ^= 0xFF;
  for (size_t i = 32; i < 64; ++i) outside[i] ^= 0x5A;
  EXPECT_EQ(protocol::ReportCrc(outside), crc);
  Report inside = report;
  inside[31] ^= 1;
  EXPECT_NE(protocol::ReportCrc(inside), crc);
  inside = report;
  inside[3] ^= 1;
  EXPECT_NE(protocol::ReportCrc(inside), crc);
}

TEST(Report, RequestLayoutAndCheckValue) {
  const std::vector<uint8_t> payload(60, 0xFF);  // more than fits: cut to 56
  const Report r = protocol::MakeRequest(0x06, 0x38, 0x1234, payload);
  EXPECT_EQ(r[0], 0x04);
  EXPECT_EQ(r[3], 0x06);
  EXPECT_EQ(r[4], 0x38);
  EXPECT_EQ(r[5], 0x34);
  EXPECT_EQ(r[6], 0x12);
  EXPECT_EQ(r[7], 0x00);
  for (size_t i = 8; i < 64; ++i) ASSERT_EQ(r[i], 0xFF) << i;
  // 0x06 + 0x38 + 0x34 + 0x12 + 56 × 0xFF = 0x384C, low byte first.
  EXPECT_EQ(r[1], 0x4C);
  EXPECT_EQ(r[2], 0x38);

  const Report open = protocol::MakeRequest(0x01);
  const Report expected{0x04, 0x01, 0x00, 0x01};
  EXPECT_EQ(open, expected);
}

TEST(Report, CheckValueKeepsSixteenBits) {
  Report r{};
  std::fill(r.begin() + 3, r.end(), 0xFF);  // 61 × 255 = 15555 = 0x3CC3
  EXPECT_EQ(protocol::CheckValue(r), 0x3CC3);
  r.fill(0);
  r[0] = r[1] = r[2] = 0xFF;  // bytes before 3 do not count
  EXPECT_EQ(protocol::CheckValue(r), 0);
}

TEST(Transact, ShortRequestIsPaddedAndLongOneCut) {
  MouseRig rig(sim::MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> shortRequest(10);
  std::iota(shortRequest.begin(), shortRequest.end(), uint8_t{1});
  shortRequest[0] = 0x04;
  shortRequest[3] = 0x01;
  std::vector<uint8_t> longRequest(80);
  std::iota(longRequest.begin(), longRequest.end(), uint8_t{1});
  longRequest[0] = 0x04;
  longRequest[3] = 0x1C;

  Report reply{};
  EXPECT_EQ(rig.transport.Transact(shortRequest, reply), 1);
  EXPECT_EQ(rig.transport.Transact(longRequest, reply), 1);

  const auto sent = rig.Sent();
  ASSERT_EQ(sent.size(), 2u);
  const auto rawLog = rig.mouse->ReceivedLog();
  for (const auto& r : rawLog) EXPECT_EQ(r.bytes.size(), 64u);
  Report expectedShort{};
  std::copy(shortRequest.begin(), shortRequest.end(), expectedShort.begin());
  EXPECT_EQ(sent[0], expectedShort);
  EXPECT_TRUE(std::equal(sent[1].begin(), sent[1].end(), longRequest.begin()));
}

TEST(Trace, LineGroupsBytesInFours) {
  std::array<uint8_t, 32> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(protocol::FormatTraceLine(bytes),
            "00 01 02 03   04 05 06 07   08 09 0a 0b   0c 0d 0e 0f  10 11 12 13  14 15 16 17  18 19 1a 1b  "
            "1c 1d 1e 1f");
}

TEST(Trace, TransactionDumpsRequestAndReply) {
  MouseRig rig(sim::MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  TraceCapture capture;
  EXPECT_EQ(rig.transport.CmdOpen(), 1);
  const std::string zeros =
      "00 00 00 00   00 00 00 00   00 00 00 00   00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00";
  const std::string first =
      "04 01 00 01   00 00 00 00   00 00 00 00   00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00";
  const std::vector<std::string> expected = {"命令", first, zeros, "返回", first, zeros};
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(Trace, LightFramesAreNotDumped) {
  MouseRig rig(sim::MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  TraceCapture capture;
  const std::vector<uint8_t> frame(30, 0x11);
  EXPECT_EQ(rig.transport.CmdWriteLightFrame(frame), 1);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(rig.Sent().size(), 2u);
}

}  // namespace
}  // namespace zintor::testing

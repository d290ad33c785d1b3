// The simulated mouse as the host sees it: its information block, factory
// memory, key tables, macro and recoil memory, range checks and the CRC of
// its receivers.

#include <gtest/gtest.h>

#include "protocol/crc16.h"
#include "protocol/device_info.h"
#include "sim/mouse_firmware.h"
#include "tests/protocol/mouse_rig.h"

namespace zintor::testing {
namespace {

using sim::MouseModel;

TEST(SimInformation, BlockCarriesTheConfiguredValues) {
  sim::MouseConfig config;
  config.sensor = 0x3325;
  config.step = 100;
  config.base = 0x0123;
  config.keys = 12;
  config.macroUnits = 3;
  config.firmware = 0x0102;
  MouseRig rig(MouseModel::Cable, config);
  ASSERT_TRUE(rig.Open());
  protocol::DeviceInfoBytes info{};
  ASSERT_EQ(rig.transport.CmdReadInfo(info), 1);
  EXPECT_EQ(info[5], 12);
  EXPECT_EQ(info[6], 3);
  EXPECT_EQ(info[7], 1);
  EXPECT_EQ(info[9], 0x25);
  EXPECT_EQ(info[10], 0x33);
  EXPECT_EQ(info[11], 100);
  EXPECT_EQ(info[14], 0x23);
  EXPECT_EQ(info[15], 0x01);
  EXPECT_EQ(rig.mouse->Attributes().versionNumber, 0x0102);
  const auto decoded = protocol::DecodeDeviceInfo(info);
  EXPECT_EQ(decoded.MacroCapacityBytes(), 384u);
  EXPECT_EQ(decoded.KeyTableSize(), 36u);
}

TEST(SimMemory, FactoryRecordsSitAtNinetySixByteStrides) {
  MouseRig rig(MouseModel::Receiver);  // sensor 0x3395, step 50, base 100
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> active(1, 0xEE);
  ASSERT_EQ(rig.transport.CmdReadMemory(0, active), 1);
  EXPECT_EQ(active[0], 0);
  for (const uint16_t profile : {0, 1, 15}) {
    std::vector<uint8_t> record(91);
    ASSERT_EQ(rig.transport.CmdReadMemory(static_cast<uint16_t>(profile * 96), record), 1);
    EXPECT_EQ(record[12], 1) << "active stage of profile " << profile;
    // Stage 0: active, X and Y together, 400 DPI = (400 - 100) / 50 = 6, red.
    const std::vector<uint8_t> stage0(record.begin() + 14, record.begin() + 23);
    EXPECT_EQ(stage0, (std::vector<uint8_t>{1, 0, 6, 0, 6, 0, 0xFF, 0, 0})) << profile;
    // Stage 6: inactive, 10000 DPI = code 198.
    EXPECT_EQ(record[14 + 54], 0);
    EXPECT_EQ(record[14 + 54 + 2], 198);
  }
}

TEST(SimMemory, DefaultAndCurrentKeyTables) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  ASSERT_TRUE(rig.transport.SetBlockSize(33));
  std::vector<uint8_t> defaults(33), current(33);
  ASSERT_EQ(rig.transport.CmdReadKeyTable(defaults), 1);
  // Left, right, middle first; fire last.
  EXPECT_EQ(std::vector<uint8_t>(defaults.begin(), defaults.begin() + 9),
            (std::vector<uint8_t>{0x10, 0x01, 0x00, 0x10, 0x02, 0x00, 0x10, 0x04, 0x00}));
  EXPECT_EQ(std::vector<uint8_t>(defaults.begin() + 30, defaults.end()), (std::vector<uint8_t>{0x14, 0x78, 0x02}));
  ASSERT_EQ(rig.transport.CmdReadKeyPage(0, current), 1);
  EXPECT_EQ(current, defaults);

  std::vector<uint8_t> changed = defaults;
  changed[3] = 0x71;  // the right button runs macro 0
  changed[4] = 0x00;
  ASSERT_EQ(rig.transport.CmdWriteKeyPage(0, changed), 1);
  ASSERT_EQ(rig.transport.CmdReadKeyPage(0, current), 1);
  EXPECT_EQ(current, changed);
  ASSERT_EQ(rig.transport.CmdReadKeyTable(defaults), 1);
  EXPECT_EQ(defaults[3], 0x10);  // the defaults do not change
}

TEST(SimMemory, MacroAndRecoilMemory) {
  sim::MouseConfig config;
  config.macroUnits = 1;  // 128 bytes
  MouseRig rig(MouseModel::Receiver, config);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> block(128);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i ^ 0x55);
  ASSERT_EQ(rig.transport.CmdWriteMacroData(block), 1);
  EXPECT_EQ(rig.mouse->MemorySnapshot().macro, block);
  // Past the capacity the mouse refuses the chunk that does not fit.
  block.resize(140);
  EXPECT_EQ(rig.transport.CmdWriteMacroData(block), -102);

  std::vector<uint8_t> recoil(300, 0x21);
  ASSERT_EQ(rig.transport.CmdWriteRecoilData(recoil), 1);
  const auto stored = rig.mouse->MemorySnapshot().recoil;
  EXPECT_TRUE(std::equal(recoil.begin(), recoil.end(), stored.begin()));
  EXPECT_EQ(stored[300], 0);
}

TEST(SimMemory, OutOfRangeAndUnknownCommandsAreRefused) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> buffer(40);
  EXPECT_EQ(rig.transport.CmdReadMemory(2048 - 20, buffer), -102);
  protocol::Report reply{};
  EXPECT_EQ(rig.transport.Transact(protocol::MakeRequest(0x44), reply), 1);
  EXPECT_EQ(reply[7], 0xFF);
  // A request whose check value is wrong is refused too.
  protocol::Report bad = protocol::MakeRequest(0x01);
  bad[1] ^= 1;
  EXPECT_EQ(rig.transport.Transact(bad, reply), 1);
  EXPECT_EQ(reply[7], 0xFF);
}

TEST(SimReceiver, LightFrameRepliesCarryACrcAndBadRequestsGetTheErrorReply) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  protocol::Report request = protocol::MakeRequest(0x12, 3, 0, std::vector<uint8_t>{1, 2, 3});
  protocol::StoreCheck(request, protocol::ReportCrc(request));
  protocol::Report reply{};
  ASSERT_EQ(rig.transport.Transact(request, reply), 1);
  EXPECT_EQ(reply[3], 0x12);
  EXPECT_EQ(protocol::StoredCheck(reply), protocol::ReportCrc(reply));
  // The check value where the CRC belongs: the receiver refuses the frame.
  const protocol::Report summed = protocol::MakeRequest(0x12, 3, 0, std::vector<uint8_t>{1, 2, 3});
  EXPECT_EQ(rig.transport.Transact(summed, reply), -101);
}

TEST(SimReceiver, LinkCheckAnswer) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  protocol::Report reply{};
  ASSERT_EQ(rig.transport.Transact(protocol::MakeRequest(0xAA), reply), 1);
  EXPECT_EQ(reply[3], 0xAA);
  EXPECT_EQ(reply[8], 0xFF);
  rig.mouse->SetLinked(false);
  ASSERT_EQ(rig.transport.Transact(protocol::MakeRequest(0xAA), reply), 1);
  EXPECT_EQ(reply[3], 0xAA);
  EXPECT_NE(reply[8], 0xFF);
}

TEST(SimLog, EveryReceivedReportIsKept) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  ASSERT_EQ(rig.transport.CmdOpen(), 1);
  ASSERT_EQ(rig.transport.CmdClose(), 1);
  const auto log = rig.mouse->ReceivedLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].interfaceNumber, 1);
  EXPECT_EQ(log[0].collectionNumber, 2);
  EXPECT_EQ(log[1].bytes[3], 0x02);
  EXPECT_FALSE(rig.mouse->IsSessionOpen());
}

}  // namespace
}  // namespace zintor::testing

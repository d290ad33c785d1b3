// One request/reply transaction: state, reply matching, the receiver's error
// reply, the waits and every fault the simulated mouse can make.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "mouse_rig.h"

namespace zintor::testing {
namespace {

using namespace std::chrono_literals;
using protocol::CDeviceTransport;
using sim::MouseModel;
using sim::SimFault;

// Read limits short enough that a missing reply costs little; the real
// limits are exercised by the slow-reply test.
protocol::TransportTiming QuickTiming() {
  protocol::TransportTiming timing;
  timing.cableReadMs = 100;
  timing.receiverReadMs = 100;
  return timing;
}

TEST(TransportState, FreshTransport) {
  sim::SimBackend backend;
  CDeviceTransport transport(backend);
  EXPECT_FALSE(transport.IsReceiverMode());
  EXPECT_EQ(transport.ChunkSize(), 24);
  EXPECT_EQ(transport.BlockSize(), 512);
  EXPECT_FALSE(transport.IsConnected());
  EXPECT_FALSE(transport.IsBusy());
}

TEST(TransportState, ModeSelectsChunkSize) {
  sim::SimBackend backend;
  CDeviceTransport transport(backend);
  for (const auto& [mode, receiver, chunk] :
       std::vector<std::tuple<int, bool, int>>{{2, true, 24}, {1, false, 56}, {0, false, 56}, {7, false, 56}}) {
    transport.SetMode(mode);
    EXPECT_EQ(transport.IsReceiverMode(), receiver) << mode;
    EXPECT_EQ(transport.ChunkSize(), chunk) << mode;
  }
}

TEST(TransportState, BlockSizeAboveFiveHundredTwelveIsRefused) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  EXPECT_FALSE(rig.transport.SetBlockSize(513));
  EXPECT_EQ(rig.transport.BlockSize(), 512);
  EXPECT_TRUE(rig.transport.SetBlockSize(33));
  EXPECT_EQ(rig.transport.BlockSize(), 33);
  EXPECT_FALSE(rig.transport.SetBlockSize(70000));
  EXPECT_EQ(rig.transport.BlockSize(), 33);
  // A block of 0 moves nothing and succeeds.
  EXPECT_TRUE(rig.transport.SetBlockSize(0));
  std::vector<uint8_t> buffer(512, 0xEE);
  EXPECT_EQ(rig.transport.CmdReadKeyTable(buffer), 1);
  EXPECT_EQ(rig.transport.CmdWriteKeyPage(0, buffer), 1);
  EXPECT_TRUE(rig.Sent().empty());
}

TEST(TransportState, NotConnectedSendsNothingAndAnswersZero) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  rig.transport.SetConnected(false);
  auto& t = rig.transport;
  std::vector<uint8_t> buffer(100);
  protocol::DeviceInfoBytes info{};
  const std::vector<std::pair<std::string, std::function<int()>>> calls = {
      {"open", [&] { return t.CmdOpen(); }},
      {"close", [&] { return t.CmdClose(); }},
      {"light control", [&] { return t.CmdLightControl(); }},
      {"status", [&] { return t.CmdReadStatus(6, 0, buffer); }},
      {"info", [&] { return t.CmdReadInfo(info); }},
      {"read memory", [&] { return t.CmdReadMemory(0, buffer); }},
      {"write memory", [&] { return t.CmdWriteMemory(0, buffer); }},
      {"macro", [&] { return t.CmdWriteMacroData(buffer); }},
      {"recoil", [&] { return t.CmdWriteRecoilData(buffer); }},
      {"light frame", [&] { return t.CmdWriteLightFrame(buffer); }},
      {"transact", [&] { return t.Transact(protocol::MakeRequest(0x01), buffer); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), 0) << name;
  EXPECT_FALSE(t.CmdLinkCheck());
  EXPECT_TRUE(rig.Sent().empty());
  EXPECT_FALSE(t.IsBusy());
}

TEST(ReplyMatching, StaleReplyIsSkipped) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  rig.mouse->QueueFault(SimFault::StaleReplyFirst);
  std::vector<uint8_t> record(4);
  EXPECT_EQ(rig.transport.CmdReadMemory(96 + 12, record), 1);
  // Byte 12 of profile 1's record: the factory's active stage; then the stage 0 flags.
  EXPECT_EQ(record, (std::vector<uint8_t>{1, 0, 1, 0}));
}

TEST(ReplyMatching, TwoForeignRepliesInARowAreNoAnswer) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  rig.InjectReply(0x05);
  rig.InjectReply(0x06);
  protocol::Report reply{};
  EXPECT_EQ(rig.transport.Transact(protocol::MakeRequest(0x01), reply), 0);
  EXPECT_EQ(reply[3], 0x06);  // what was read last is still handed back
  // The open's own reply is next in line, and the one after it matches too.
  EXPECT_EQ(rig.transport.CmdClose(), 1);
}

TEST(ReplyMatching, ReceiverErrorReplyEndsAtOnceInReceiverMode) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  rig.InjectReply(0xAA);
  EXPECT_EQ(rig.transport.CmdOpen(), -101);
  // Only one read was made: the open's reply still waits in the queue.
  protocol::Report left{};
  size_t n = 0;
  ASSERT_TRUE(rig.transport.ReceiverChannel().ReadReport(left, &n, 100));
  EXPECT_EQ(left[3], 0x01);
}

TEST(ReplyMatching, ErrorReplyIsOnlyAMismatchInCableMode) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open(protocol::kModeCable));
  rig.InjectReply(0xAA);
  EXPECT_EQ(rig.transport.CmdOpen(), 1);
}

TEST(ReplyMatching, UnlinkedReceiverAnswersWithItsErrorReply) {
  MouseRig rig(MouseModel::SecondReceiver);
  ASSERT_TRUE(rig.Open());
  rig.mouse->SetLinked(false);
  std::vector<uint8_t> buffer(30);
  EXPECT_EQ(rig.transport.CmdOpen(), -101);
  EXPECT_EQ(rig.transport.CmdReadMemory(0, buffer), -101);
  EXPECT_EQ(rig.Sent().size(), 2u);  // the read stopped after its first chunk
  rig.mouse->SetLinked(true);
  EXPECT_EQ(rig.transport.CmdReadMemory(0, buffer), 1);
}

TEST(Waits, TwentyMillisecondsAfterEveryWriteAndTenBeforeClose) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  EXPECT_EQ(rig.transport.CmdOpen(), 1);
  EXPECT_EQ(rig.Pauses(), (std::vector<std::chrono::milliseconds>{20ms}));
  EXPECT_EQ(rig.transport.CmdClose(), 1);
  EXPECT_EQ(rig.Pauses(), (std::vector<std::chrono::milliseconds>{20ms, 10ms, 20ms}));
  // Light frames skip the wait.
  const std::vector<uint8_t> frame(48, 1);
  EXPECT_EQ(rig.transport.CmdWriteLightFrame(frame), 1);
  EXPECT_EQ(rig.Pauses().size(), 3u);
  // A failed write still waits.
  rig.mouse->QueueFault(SimFault::WriteFailure);
  EXPECT_EQ(rig.transport.CmdOpen(), -1);
  EXPECT_EQ(rig.Pauses().size(), 4u);
}

struct FaultCase {
  const char* name;
  MouseModel model;
  int mode;
  SimFault fault;
  bool lightFrame;  // the command is a light frame (0x12) instead of CmdOpen
  int expected;
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, YieldsItsResultCode) {
  const FaultCase& c = GetParam();
  MouseRig rig(c.model);
  ASSERT_TRUE(rig.Open(c.mode));
  rig.transport.SetTiming(QuickTiming());
  rig.mouse->QueueFault(c.fault);
  const std::vector<uint8_t> frame(20, 0x42);
  const int result = c.lightFrame ? rig.transport.CmdWriteLightFrame(frame) : rig.transport.CmdOpen();
  EXPECT_EQ(result, c.expected);
  EXPECT_FALSE(rig.transport.IsBusy());
}

constexpr int kReceiver = protocol::kModeReceiver, kCable = protocol::kModeCable;

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"NoReplyCable", MouseModel::Cable, kCable, SimFault::NoReply, false, 0},
        FaultCase{"NoReplyReceiver", MouseModel::Receiver, kReceiver, SimFault::NoReply, false, 0},
        FaultCase{"StaleFirst", MouseModel::Receiver, kReceiver, SimFault::StaleReplyFirst, false, 1},
        FaultCase{"WrongCommand", MouseModel::Cable, kCable, SimFault::WrongCommand, false, 0},
        FaultCase{"StatusFF", MouseModel::Cable, kCable, SimFault::StatusFF, false, -102},
        FaultCase{"StatusFE", MouseModel::Receiver, kReceiver, SimFault::StatusFE, false, -103},
        FaultCase{"StatusFFLightFrame", MouseModel::Receiver, kReceiver, SimFault::StatusFF, true, -102},
        FaultCase{"BadCrcLightFrame", MouseModel::Receiver, kReceiver, SimFault::BadCrc, true, -101},
        FaultCase{"BadCrcLightFrameCable", MouseModel::Cable, kCable, SimFault::BadCrc, true, 1},
        FaultCase{"BadCheckOtherCommand", MouseModel::Receiver, kReceiver, SimFault::BadCrc, false, 1},
        FaultCase{"ErrorReplyReceiver", MouseModel::Receiver, kReceiver, SimFault::ErrorReply, false, -101},
        FaultCase{"ErrorReplyLightFrame", MouseModel::Receiver, kReceiver, SimFault::ErrorReply, true, -101},
        FaultCase{"ErrorReplyCable", MouseModel::Cable, kCable, SimFault::ErrorReply, false, 0},
        FaultCase{"WriteFailure", MouseModel::Cable, kCable, SimFault::WriteFailure, false, -1},
        FaultCase{"WriteFailureLightFrame", MouseModel::Receiver, kReceiver, SimFault::WriteFailure, true, -1},
        FaultCase{"Unplug", MouseModel::Receiver, kReceiver, SimFault::Unplug, false, -1}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(Faults, SlowReplyMeetsTheReceiverLimitButNotTheCableOne) {
  // 700 ms: past the receiver's 500 ms read limit, within the cable's 1000 ms.
  MouseRig receiver(MouseModel::Receiver);
  ASSERT_TRUE(receiver.Open());
  receiver.mouse->QueueFault(SimFault::SlowReply, 700ms);
  EXPECT_EQ(receiver.transport.CmdOpen(), 0);
  // The late reply arrives while the next transaction waits, and is skipped.
  EXPECT_EQ(receiver.transport.CmdClose(), 1);

  MouseRig cable(MouseModel::Cable);
  ASSERT_TRUE(cable.Open());
  cable.mouse->QueueFault(SimFault::SlowReply, 700ms);
  EXPECT_EQ(cable.transport.CmdOpen(), 1);
}

TEST(Faults, UnplugInTheMiddleOfATransfer) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  rig.transport.SetTiming(QuickTiming());
  std::vector<uint8_t> record(91);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(0x80 + i);
  rig.mouse->QueueFault(SimFault::None);
  rig.mouse->QueueFault(SimFault::None);
  rig.mouse->QueueFault(SimFault::Unplug);
  EXPECT_EQ(rig.transport.CmdWriteMemory(96, record), -1);
  // The first two chunks reached the memory, the rest did not.
  const auto memory = rig.mouse->MemorySnapshot().settings;
  EXPECT_TRUE(std::equal(record.begin(), record.begin() + 48, memory.begin() + 96));
  EXPECT_NE(memory[96 + 48], record[48]);
  // Everything after fails at once.
  EXPECT_EQ(rig.transport.CmdOpen(), -1);
  EXPECT_FALSE(rig.transport.CmdLinkCheck());
}

}  // namespace
}  // namespace zintor::testing

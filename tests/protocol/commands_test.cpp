// The command builders: how each transfer is cut into reports, the link
// check, the page rule, the information read, the status read and the light
// frames.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "mouse_rig.h"
#include "protocol/crc16.h"
#include "trace_capture.h"

namespace zintor::testing {
namespace {

using sim::MouseModel;
using sim::SimFault;
constexpr int kReceiver = protocol::kModeReceiver, kCable = protocol::kModeCable;

struct LayoutCase {
  const char* name;
  int mode;
  std::function<int(protocol::CDeviceTransport&)> run;
  std::vector<Chunk> expected;
};

std::vector<uint8_t> Bytes(size_t n) { return std::vector<uint8_t>(n, 0x5A); }

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  auto add = [&](const char* name, int mode, std::function<int(protocol::CDeviceTransport&)> run,
                 std::vector<Chunk> expected) { cases.push_back({name, mode, std::move(run), std::move(expected)}); };
  static std::vector<uint8_t> sink(1024);
  static protocol::DeviceInfoBytes info;

  add("InfoReceiverTakesTwoReports", kReceiver, [](auto& t) { return t.CmdReadInfo(info); },
      {{0x03, 24, 0}, {0x03, 10, 24}});
  add("InfoCableTakesOneReport", kCable, [](auto& t) { return t.CmdReadInfo(info); }, {{0x03, 34, 0}});
  add("KeyPageWrite300Receiver", kReceiver,
      [](auto& t) {
        t.SetBlockSize(300);
        return t.CmdWriteKeyPage(0, Bytes(300));
      },
      ExpectedChunks(0x09, 300, 24));
  add("KeyPage2Write300Cable", kCable,
      [](auto& t) {
        t.SetBlockSize(300);
        return t.CmdWriteKeyPage2(0, Bytes(300));
      },
      ExpectedChunks(0x27, 300, 56));
  add("RecoilReceiver", kReceiver, [](auto& t) { return t.CmdWriteRecoilData(Bytes(120)); },
      {{0x17, 56, 0}, {0x17, 56, 56}, {0x17, 8, 112}});
  add("RecoilCable", kCable, [](auto& t) { return t.CmdWriteRecoilData(Bytes(120)); },
      {{0x17, 56, 0}, {0x17, 56, 56}, {0x17, 8, 112}});
  add("MemoryReadBasePlusOffsetCable", kCable,
      [](auto& t) { return t.CmdReadMemory(0x60, std::span(sink).first(91)); }, {{0x05, 56, 0x60}, {0x05, 35, 0x98}});
  add("MemoryWriteBasePlusOffsetReceiver", kReceiver, [](auto& t) { return t.CmdWriteMemory(0xC0, Bytes(91)); },
      ExpectedChunks(0x06, 91, 24, 0xC0));
  add("KeyTableReadsBlockSize", kReceiver,
      [](auto& t) {
        t.SetBlockSize(33);
        return t.CmdReadKeyTable(sink);
      },
      {{0x07, 24, 0}, {0x07, 9, 24}});
  add("KeyPageReadsBlockSize", kCable,
      [](auto& t) {
        t.SetBlockSize(33);
        return t.CmdReadKeyPage(0, sink);
      },
      {{0x08, 33, 0}});
  add("KeyAttributesReadAThird", kReceiver,
      [](auto& t) {
        t.SetBlockSize(100);  // 33 bytes
        return t.CmdReadKeyAttributes(sink);
      },
      {{0x1B, 24, 0}, {0x1B, 9, 24}});
  add("PagedReadPagePlusOffset", kReceiver,
      [](auto& t) { return t.CmdReadPagedMemory(2, std::span(sink).first(30)); }, {{0x0A, 24, 1024}, {0x0A, 6, 1048}});
  add("PagedWritePagePlusOffset", kCable, [](auto& t) { return t.CmdWritePagedMemory(3, Bytes(60)); },
      {{0x0B, 56, 1536}, {0x0B, 4, 1592}});
  add("MacroOffsets", kReceiver, [](auto& t) { return t.CmdWriteMacroData(Bytes(50)); },
      ExpectedChunks(0x15, 50, 24));
  add("LightFrameOffsets", kCable, [](auto& t) { return t.CmdWriteLightFrame(Bytes(120)); },
      ExpectedChunks(0x12, 120, 56));
  add("StatusRead", kReceiver, [](auto& t) { return t.CmdReadStatus(6, 0, sink); }, {{0x1A, 6, 0}});
  add("StatusLengthAtMost56", kCable, [](auto& t) { return t.CmdReadStatus(200, 0, sink); }, {{0x1A, 56, 0}});
  add("SingleReports", kCable,
      [](auto& t) {
        const int a = t.CmdOpen(), b = t.CmdLightControl(), c = t.CmdClose();
        return a == 1 && b == 1 && c == 1 ? 1 : 0;
      },
      {{0x01, 0, 0}, {0x1C, 0, 0}, {0x02, 0, 0}});
  add("LinkCheckReceiver", kReceiver, [](auto& t) { return t.CmdLinkCheck() ? 1 : 0; }, {{0xAA, 0, 0}});
  add("LinkCheckCableSendsNothing", kCable, [](auto& t) { return t.CmdLinkCheck() ? 1 : 0; }, {});
  add("KeyPageReadPageOneIsRefused", kCable, [](auto& t) { return t.CmdReadKeyPage(1, sink) == -201 ? 1 : 0; },
      {});
  add("KeyPageWritePageOneIsRefused", kReceiver,
      [](auto& t) { return t.CmdWriteKeyPage(1, Bytes(30)) == -201 ? 1 : 0; }, {});
  add("KeyPage2WritePageOneIsRefused", kCable,
      [](auto& t) { return t.CmdWriteKeyPage2(-1, Bytes(30)) == -201 ? 1 : 0; }, {});
  return cases;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, SendsTheseReports) {
  const LayoutCase& c = GetParam();
  // The cable model understands both modes for everything but the CRC frames.
  MouseRig rig(c.mode == kReceiver ? MouseModel::Receiver : MouseModel::Cable);
  ASSERT_TRUE(rig.Open(c.mode));
  EXPECT_EQ(c.run(rig.transport), 1);
  EXPECT_EQ(rig.SentChunks(), c.expected);
  for (const protocol::Report& r : rig.Sent()) {
    EXPECT_EQ(r[0], 0x04);
    EXPECT_EQ(r[7], 0x00);
    const bool crc = c.mode == kReceiver && r[3] == 0x12;
    EXPECT_EQ(protocol::StoredCheck(r), crc ? protocol::ReportCrc(r) : protocol::CheckValue(r));
    // Nothing after the payload.
    for (size_t i = 8 + r[4]; i < 64; ++i) ASSERT_EQ(r[i], 0) << "byte " << i << " of command " << int(r[3]);
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, LayoutTest, ::testing::ValuesIn(LayoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(Payload, WrittenChunksCarryTheirSliceOfTheData) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> data(50);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
  ASSERT_EQ(rig.transport.CmdWriteMacroData(data), 1);
  const auto sent = rig.Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t k = 0; k < sent.size(); ++k) {
    for (size_t i = 0; i < sent[k][4]; ++i) ASSERT_EQ(sent[k][8 + i], data[24 * k + i]);
  }
}

TEST(Payload, BlockWriteShorterThanTheBlockIsCompletedWithZeros) {
  MouseRig rig(MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  ASSERT_TRUE(rig.transport.SetBlockSize(33));
  const std::vector<uint8_t> data(20, 0x77);
  ASSERT_EQ(rig.transport.CmdWriteKeyPage(0, data), 1);
  const auto sent = rig.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][4], 33);
  EXPECT_EQ(sent[0][8 + 19], 0x77);
  EXPECT_EQ(sent[0][8 + 20], 0x00);
}

TEST(RoundTrip, MemoryWrittenIsReadBackInBothModes) {
  for (const int mode : {kCable, kReceiver}) {
    MouseRig rig(mode == kReceiver ? MouseModel::Receiver : MouseModel::Cable);
    ASSERT_TRUE(rig.Open());
    std::vector<uint8_t> record(91);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i * 3);
    ASSERT_EQ(rig.transport.CmdWriteMemory(2 * 96, record), 1);
    std::vector<uint8_t> back(91);
    ASSERT_EQ(rig.transport.CmdReadMemory(2 * 96, back), 1);
    EXPECT_EQ(back, record) << "mode " << mode;
  }
}

TEST(LinkCheck, Rules) {
  {
    // On the cable it holds even with nothing behind the channel.
    sim::SimBackend backend;
    protocol::CDeviceTransport transport(backend);
    transport.SetMode(kCable);
    EXPECT_TRUE(transport.CmdLinkCheck());
  }
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  EXPECT_TRUE(rig.transport.CmdLinkCheck());
  rig.mouse->SetLinked(false);  // the error reply: 0xAA in byte 3, byte 8 not 0xFF
  EXPECT_FALSE(rig.transport.CmdLinkCheck());
  rig.mouse->SetLinked(true);
  rig.mouse->QueueFault(SimFault::StatusFF);
  EXPECT_FALSE(rig.transport.CmdLinkCheck());
  rig.mouse->QueueFault(SimFault::StatusFE);
  EXPECT_FALSE(rig.transport.CmdLinkCheck());
  rig.InjectReply(0xAA, 0x00, 0x7F);  // answered, but byte 8 is not 0xFF
  EXPECT_FALSE(rig.transport.CmdLinkCheck());
}

TEST(ReadInfo, CopiesOnlyAfterItsLastChunk) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  protocol::DeviceInfoBytes info;
  info.fill(0xEE);
  rig.mouse->QueueFault(SimFault::None);
  rig.mouse->QueueFault(SimFault::StatusFE);
  EXPECT_EQ(rig.transport.CmdReadInfo(info), -103);
  for (const uint8_t b : info) ASSERT_EQ(b, 0xEE);
  EXPECT_EQ(rig.transport.CmdReadInfo(info), 1);
  EXPECT_EQ(info, rig.mouse->Info());
}

TEST(ReadMemory, KeepsTheChunksReadBeforeAFailure) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> pattern(91);
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i + 1);
  rig.mouse->WriteSettingsMemory(96, pattern);
  std::vector<uint8_t> buffer(91, 0xEE);
  rig.mouse->QueueFault(SimFault::None);
  rig.mouse->QueueFault(SimFault::StatusFF);
  EXPECT_EQ(rig.transport.CmdReadMemory(96, buffer), -102);
  EXPECT_TRUE(std::equal(pattern.begin(), pattern.begin() + 24, buffer.begin()));
  EXPECT_EQ(buffer[24], 0xEE);
  EXPECT_EQ(rig.Sent().size(), 2u);  // stopped at the failing chunk
}

TEST(ReadStatus, HandsBackTheBytesWhateverTheStatus) {
  sim::MouseConfig config;
  config.battery = 57;
  config.charging = true;
  MouseRig rig(MouseModel::Receiver, config);
  ASSERT_TRUE(rig.Open());
  std::array<uint8_t, 6> block{};
  EXPECT_EQ(rig.transport.CmdReadStatus(6, 0, block), 1);
  EXPECT_EQ(block, (std::array<uint8_t, 6>{57, 1, 0, 1, 0, 0}));
  block.fill(0);
  rig.mouse->QueueFault(SimFault::StatusFF);
  EXPECT_EQ(rig.transport.CmdReadStatus(6, 0, block), 1);
}

TEST(LightFrame, ReceiverRequestsCarryTheCrc) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> frame(33);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(0xC0 + i);
  ASSERT_EQ(rig.transport.CmdWriteLightFrame(frame), 1);
  const auto sent = rig.Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& r : sent) EXPECT_EQ(protocol::StoredCheck(r), protocol::ReportCrc(r));
  const auto stored = rig.mouse->MemorySnapshot().lightFrame;
  EXPECT_TRUE(std::equal(frame.begin(), frame.end(), stored.begin()));
}

// Holds every transaction in its wait after the write until released, so
// that another thread can act while the transport is busy.
class PauseGate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  void AwaitWaiter() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ > 0; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

TEST(LightFrame, ChunksMeetingABusyTransportAreDropped) {
  MouseRig rig(MouseModel::Receiver);
  ASSERT_TRUE(rig.Open());
  PauseGate gate;
  rig.transport.SetSleepFunction([&](std::chrono::milliseconds) { gate.Wait(); });
  TraceCapture capture;

  std::thread command([&] { EXPECT_EQ(rig.transport.CmdOpen(), 1); });
  gate.AwaitWaiter();
  ASSERT_TRUE(rig.transport.IsBusy());
  const std::vector<uint8_t> frame(48, 0x33);
  EXPECT_EQ(rig.transport.CmdWriteLightFrame(frame), 1);
  gate.Open();
  command.join();

  const auto lines = capture.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "放弃灯光数据"), 2);
  EXPECT_EQ(rig.SentChunks(), (std::vector<Chunk>{{0x01, 0, 0}}));
  EXPECT_FALSE(rig.transport.IsBusy());
  // Once the transport is free the frames go out again.
  EXPECT_EQ(rig.transport.CmdWriteLightFrame(frame), 1);
  EXPECT_EQ(rig.Sent().size(), 3u);
}

}  // namespace
}  // namespace zintor::testing

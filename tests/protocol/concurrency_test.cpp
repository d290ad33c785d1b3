// Threads sharing one transport: each keeps its own replies.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "mouse_rig.h"

namespace zintor::testing {
namespace {

constexpr int kRounds = 60;

// Writes a pattern of its own to its own part of the memory and reads it
// back, again and again; counts every result other than success or a wrong
// read-back.
void MemoryRoundTrips(protocol::CDeviceTransport& transport, uint16_t address, uint8_t seed,
                      std::atomic<int>& failures) {
  std::vector<uint8_t> data(91), back(91);
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(seed + round + i);
    if (transport.CmdWriteMemory(address, data) != 1) ++failures;
    if (transport.CmdReadMemory(address, back) != 1 || back != data) ++failures;
  }
}

TEST(Concurrency, ThreadsTransferringAtOnceKeepTheirReplies) {
  for (const auto model : {sim::MouseModel::Cable, sim::MouseModel::Receiver}) {
    MouseRig rig(model);
    ASSERT_TRUE(rig.Open());
    rig.transport.SetSleepFunction({});
    rig.transport.SetTiming([] {
      protocol::TransportTiming timing;
      timing.writePause = timing.closeDelay = std::chrono::milliseconds{0};
      return timing;
    }());

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] { MemoryRoundTrips(rig.transport, 1 * 96, 0x10, failures); });
    threads.emplace_back([&] { MemoryRoundTrips(rig.transport, 3 * 96, 0x80, failures); });
    // Recoil data takes no builder lock and the paged writes the lighting
    // lock: their transactions run beside the command traffic.
    threads.emplace_back([&] {
      const std::vector<uint8_t> table(120, 0x31);
      for (int round = 0; round < kRounds; ++round) {
        if (rig.transport.CmdWriteRecoilData(table) != 1) ++failures;
      }
    });
    threads.emplace_back([&] {
      const std::vector<uint8_t> colours(60, 0x42);
      for (int round = 0; round < kRounds; ++round) {
        if (rig.transport.CmdWritePagedMemory(1, colours) != 1) ++failures;
      }
    });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_FALSE(rig.transport.IsBusy());
  }
}

TEST(Concurrency, ClosingTheChannelWakesAWaitingTransaction) {
  MouseRig rig(sim::MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  rig.mouse->QueueFault(sim::SimFault::NoReply);
  std::atomic<int> result{99};
  std::thread waiting([&] { result = rig.transport.CmdOpen(); });
  while (!rig.transport.CableChannel().IsReading()) std::this_thread::yield();
  rig.transport.CableChannel().Close();
  waiting.join();
  EXPECT_EQ(result.load(), 0);
}

}  // namespace
}  // namespace zintor::testing

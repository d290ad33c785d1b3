// The key table, macro block and recoil block the mouse receives, byte for
// byte, through the cable and the receiver.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "devices/event_block.h"
#include "macros/macro_store.h"
#include "macros/recoil_tables.h"
#include "download_requests.h"
#include "mouse_fixture.h"

namespace zintor::testing {
namespace {

using keys::MakeAssignment;
using macros::MacroEvent;

// The payload of the requests of `command`, joined.
std::vector<uint8_t> Payload(const std::vector<protocol::Report>& requests, uint8_t command) {
  std::vector<uint8_t> bytes;
  for (const protocol::Report& r : requests) {
    if (r[3] == command) bytes.insert(bytes.end(), r.begin() + 8, r.begin() + 8 + r[4]);
  }
  return bytes;
}

class Downloads : public MouseFixture, public ::testing::WithParamInterface<sim::MouseModel> {
 protected:
  explicit Downloads(sim::MouseConfig config = {}) : MouseFixture(GetParam(), config) {}

  bool Receiver() const { return GetParam() != sim::MouseModel::Cable; }

  // `count` macros, macro m holding the events `events[m]` when given.
  void MakeMacros(int count, const std::map<int, std::vector<MacroEvent>>& events) {
    testing::MakeMacros(logic.GetUserFolder(), count, events);
  }
  void Assign(size_t key, keys::KeyAssignment value) { ASSERT_TRUE(logic.SetKeyAssignment(key, value).Ok()); }

  std::vector<Sent> DownloadHeads(uint8_t command, size_t length) const {
    return testing::DownloadHeads(command, length, Receiver());
  }
};

// Keys 2 and 5 share macro 7, key 3 uses macro 2, key 6 a macro the list
// no longer has, key 11 (no position on this mouse) macro 5.
TEST_P(Downloads, KeyTableAndMacroBlockForASetOfAssignments) {
  Connect();
  const std::vector<MacroEvent> seven = KeyEvents(3, 0x04), two = KeyEvents(2, 0x10);
  MakeMacros(10, {{7, seven}, {2, two}, {5, KeyEvents(4, 0x20)}});
  ASSERT_EQ(logic.KeyPositions()[11], devices::kNoKeyPosition);
  Assign(2, MakeAssignment(0x70, 7, 1));
  Assign(5, MakeAssignment(0x71, 7, 3));
  Assign(3, MakeAssignment(0x70, 2, 0));
  Assign(4, MakeAssignment(0x20, 0x01, 0x06));
  Assign(6, MakeAssignment(0x70, 12, 0));
  Assign(11, MakeAssignment(0x70, 5, 0));

  EXPECT_EQ(logic.WriteMacroList(), (std::vector<int>{7, 2}));
  mouse->ClearReceivedLog();
  const devices::MacroDownload download = logic.WriteKeysAndMacros();
  ASSERT_TRUE(download.Ok()) << download.exchange.Describe();

  std::vector<uint8_t> block = {0xAA, 0x55, 48, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 36, 0, 3, 0, 0, 0};
  AppendEvents(block, seven);
  block.insert(block.end(), {2, 0, 0, 0});
  AppendEvents(block, two);
  ASSERT_EQ(block.size(), 48u);
  EXPECT_EQ(Payload(Requests(), 0x15), block);

  const std::vector<uint8_t> table = {
      0x10, 0x01, 0x00,  // position 0: key 0, left
      0x70, 0x00, 0x01,  // position 1: key 2, macro 7 as the block's first
      0x10, 0x04, 0x00,  // position 2: key 1
      0x70, 0x01, 0x00,  // position 3: key 3, macro 2 as the second
      0x20, 0x01, 0x06,  // position 4: key 4, Ctrl+C
      0x71, 0x00, 0x03,  // position 5: key 5, macro 7 three times
      0x13, 0x01, 0x00,  // position 6: key 6, its macro gone: its default
      0x13, 0x02, 0x00, 0xA0, 0x1B, 0x00, 0x16, 0x90, 0x01, 0x14, 0x78, 0x02,
  };
  EXPECT_EQ(Payload(Requests(), 0x09), table);
  const std::vector<uint8_t> keysHeld = mouse->MemorySnapshot().keys;
  EXPECT_EQ(std::vector<uint8_t>(keysHeld.begin(), keysHeld.begin() + 33), table);
  EXPECT_EQ(mouse->MacroBlockCheck(), sim::BlockCheck::Valid);

  std::vector<Sent> heads = DownloadHeads(0x15, 48);
  const std::vector<Sent> keyHeads = DownloadHeads(0x09, 33);
  heads.insert(heads.end(), keyHeads.begin(), keyHeads.end());
  EXPECT_EQ(Heads(), heads);

  // The profile keeps the deleted macro's assignment; reading the table back
  // maps the block's numbers to the macro list again.
  EXPECT_EQ(logic.KeyList()[6].current, MakeAssignment(0x70, 12, 0));
  ASSERT_TRUE(logic.ReadDeviceTables().Ok());
  EXPECT_EQ(logic.KeyList()[2].current, MakeAssignment(0x70, 7, 1));
  EXPECT_EQ(logic.KeyList()[3].current, MakeAssignment(0x70, 2, 0));
  EXPECT_EQ(logic.KeyList()[5].current, MakeAssignment(0x71, 7, 3));
  EXPECT_EQ(logic.KeyList()[4].current, MakeAssignment(0x20, 0x01, 0x06));
}

TEST_P(Downloads, OneMacroOfThreeEvents) {
  Connect();
  MakeMacros(1, {{0, KeyEvents(3, 0x04)}});
  Assign(0, MakeAssignment(0x70, 0, 0));
  mouse->ClearReceivedLog();
  ASSERT_TRUE(logic.WriteMacroData(logic.WriteMacroList()).Ok());
  const std::vector<uint8_t> block = Payload(Requests(), 0x15);
  ASSERT_EQ(block.size(), 34u);
  EXPECT_EQ(block[2], 34);
  EXPECT_EQ(block[4], 1);
  EXPECT_EQ(block[16], 18);
  EXPECT_EQ(block[18], 3);
  EXPECT_EQ(mouse->MacroBlockCheck(), sim::BlockCheck::Valid);
}

TEST_P(Downloads, AKeyTableForAnotherPageSendsNothing) {
  Connect();
  EXPECT_EQ(logic.WriteKeyTableCurrent(1).result, protocol::kResultBadPage);
  EXPECT_TRUE(Heads().empty());
}

INSTANTIATE_TEST_SUITE_P(BothWays, Downloads, ::testing::Values(sim::MouseModel::Cable, sim::MouseModel::Receiver),
                         [](const auto& info) { return info.param == sim::MouseModel::Cable ? "Cable" : "Receiver"; });

sim::MouseConfig OneUnit() {
  sim::MouseConfig config;
  config.macroUnits = 1;
  return config;
}

// 16 + 2 × 2 + 2 × 4 + 4 × 28 = 140 bytes into 128.
class SmallMacroMemory : public MouseFixture {
 protected:
  SmallMacroMemory() : MouseFixture(sim::MouseModel::Cable, OneUnit()) {}
};

TEST_F(SmallMacroMemory, ABlockTooLargeIsRefusedBeforeAnythingIsSent) {
  {
    {
      Connect();
      macros::MacroStore store(logic.GetUserFolder());
      ASSERT_TRUE(store.CreateMacro().Ok());
      ASSERT_TRUE(store.CreateMacro().Ok());
      ASSERT_TRUE(store.SaveEvents(0, KeyEvents(20, 4)).Ok());
      ASSERT_TRUE(store.SaveEvents(1, KeyEvents(8, 4)).Ok());
      ASSERT_TRUE(logic.SetKeyAssignment(0, MakeAssignment(0x70, 0, 0)).Ok());
      ASSERT_TRUE(logic.SetKeyAssignment(1, MakeAssignment(0x70, 1, 0)).Ok());
      const std::vector<uint8_t> keysBefore = mouse->MemorySnapshot().keys;
      mouse->ClearReceivedLog();
      const devices::MacroDownload download = logic.WriteKeysAndMacros();
      EXPECT_EQ(download.Code(), 4);
      EXPECT_EQ(Heads(), (std::vector<Sent>{{0x03, 34, 0}}));
      EXPECT_EQ(mouse->MemorySnapshot().keys, keysBefore) << "no key table refers to macros the mouse lacks";
    }
  }
}

TEST_F(MouseFixture, RecoilBlockOfTheFourTables) {
  {
    {
      Connect();
      macros::RecoilStore store(logic.GetUserFolder(), logic.GetDefaultFolder());
      std::filesystem::create_directories(logic.GetUserFolder());
      store.Init();
      // Gun 1's file lost its last shots and holds a value out of range.
      const std::string shortTable = R"({"Events":[{"Action":"down","Button":1,"Delay":10,"Type":1},)"
                                     R"({"Action":"up","Button":900,"Delay":70000,"Type":5}]})";
      WriteFile(store.UserPath(1), shortTable);
      ASSERT_TRUE(store.SaveShot(2, 29, {3, true, 7, false, 20}).Ok());
      mouse->ClearReceivedLog();
      ASSERT_TRUE(logic.WriteRecoilData().Ok());

      const std::vector<uint8_t> block = Payload(Requests(), 0x17);
      const size_t table = 4 + 180 * 4;
      ASSERT_EQ(block.size(), 16 + 8 + 3 * table + 4 + 8);
      EXPECT_EQ(block[2] | block[3] << 8, block.size());
      EXPECT_EQ(block[4], 4);
      const size_t offsets[] = {24, 24 + table, 24 + table + 12, 24 + 2 * table + 12};
      for (size_t t = 0; t < 4; ++t) EXPECT_EQ(block[16 + 2 * t] | block[17 + 2 * t] << 8, offsets[t]) << t;
      // Gun 1: two events, the second held to its ranges.
      EXPECT_EQ(std::vector<uint8_t>(block.begin() + offsets[1], block.begin() + offsets[2]),
                (std::vector<uint8_t>{2, 0, 0, 0, 10, 0, 0x81, 1, 0xFF, 0xFF, 5, 0xFF}));
      // Gun 2, shot 29: its horizontal move (x 3 left, delay 5) and vertical move (y 7 down, pause 20).
      const size_t move = offsets[2] + 4 + (6 * 29 + 2) * 4;
      EXPECT_EQ(std::vector<uint8_t>(block.begin() + move, block.begin() + move + 8),
                (std::vector<uint8_t>{5, 0, 0x84, 3, 20, 0, 0x05, 7}));
      // 56-byte chunks whatever the mode.
      for (const Sent& head : Heads()) {
        if (head.command == 0x17) {
          EXPECT_EQ(head.address % 56, 0);
        }
      }
      EXPECT_EQ(mouse->RecoilBlockCheck(), sim::BlockCheck::Valid);
      const std::vector<uint8_t> held = mouse->MemorySnapshot().recoil;
      EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.begin() + static_cast<long>(block.size())), block);
    }
  }
}

// Through the receiver each step waits for a link check; where one fails the
// download stops, and what was already sent stays.
struct LinkCase {
  const char* name;
  int passingReports;  // reports answered before the failing link check
  std::vector<Sent> heads;
  bool tableArrives;
};

class KeyTableLinkCheck : public MouseFixture, public ::testing::WithParamInterface<LinkCase> {
 protected:
  KeyTableLinkCheck() : MouseFixture(sim::MouseModel::Receiver) {}
};

TEST_P(KeyTableLinkCheck, StopsWhereTheCheckFails) {
  Connect();
  ASSERT_TRUE(logic.SetKeyAssignment(4, MakeAssignment(0x20, 0x01, 0x06)).Ok());
  const std::vector<uint8_t> before = mouse->MemorySnapshot().keys;
  for (int i = 0; i < GetParam().passingReports; ++i) mouse->QueueFault(sim::SimFault::None);
  mouse->QueueFault(sim::SimFault::ErrorReply);
  const devices::DeviceResult result = logic.WriteKeyTableCurrent(0);
  EXPECT_TRUE(result.linkLost);
  EXPECT_EQ(Heads(), GetParam().heads);
  const bool arrived = mouse->MemorySnapshot().keys[12] == 0x20;
  EXPECT_EQ(arrived, GetParam().tableArrives);
  if (!arrived) {
    EXPECT_EQ(mouse->MemorySnapshot().keys, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeyTableLinkCheck,
    ::testing::Values(LinkCase{"BeforeTheInformation", 0, {{0xAA, 0, 0}}, false},
                      LinkCase{"BeforeOpen", 3, {{0xAA, 0, 0}, {0x03, 24, 0}, {0x03, 10, 24}, {0xAA, 0, 0}}, false},
                      LinkCase{"BeforeTheTable",
                               5,
                               {{0xAA, 0, 0}, {0x03, 24, 0}, {0x03, 10, 24}, {0xAA, 0, 0}, {0x01, 0, 0}, {0xAA, 0, 0}},
                               false},
                      LinkCase{"BeforeClose",
                               8,
                               {{0xAA, 0, 0},
                                {0x03, 24, 0},
                                {0x03, 10, 24},
                                {0xAA, 0, 0},
                                {0x01, 0, 0},
                                {0xAA, 0, 0},
                                {0x09, 24, 0},
                                {0x09, 9, 24},
                                {0xAA, 0, 0}},
                               true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zintor::testing

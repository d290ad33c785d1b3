// The key table and macro block the keyboard receives, byte for byte,
// through its cable and its receiver: keys at the positions of its matrix,
// macros numbered as the block holds them, logical keys past 125 never sent.

#include <gtest/gtest.h>

#include <map>

#include "download_requests.h"
#include "keyboard_fixture.h"
#include "macros/macro_store.h"

namespace zintor::testing {
namespace {

using keys::MakeAssignment;
using macros::MacroEvent;

class KeyboardDownloads : public KeyboardFixture, public ::testing::WithParamInterface<bool> {
 protected:
  KeyboardDownloads() : KeyboardFixture(GetParam()) {}

  bool Receiver() const { return GetParam(); }

  void MakeMacros(int count, const std::map<int, std::vector<MacroEvent>>& events) {
    testing::MakeMacros(logic.GetUserFolder(), count, events);
  }
  void Assign(size_t key, keys::KeyAssignment value) { ASSERT_TRUE(logic.SetKeyAssignment(key, value).Ok()); }

  std::vector<Sent> DownloadHeads(uint8_t command, size_t length) const {
    return testing::DownloadHeads(command, length, Receiver());
  }

  // The keyboard's default table with `code` at logical key j's position.
  static void Put(std::vector<uint8_t>& table, size_t j, std::array<uint8_t, 3> code) {
    const size_t at = 3u * PositionOf(keys::LogicalKeyCodes()[j]);
    std::copy(code.begin(), code.end(), table.begin() + static_cast<std::ptrdiff_t>(at));
  }
};

// Esc and "1" share macro 4, Q uses macro 1, A becomes Ctrl+C, C names a
// macro the list no longer has, and key 130 (sharing its blank code with
// key 18, whose position that is) is never sent.
TEST_P(KeyboardDownloads, KeyTableAndMacroBlockForASetOfAssignments) {
  Connect();
  const std::vector<MacroEvent> four = KeyEvents(2, 0x04), one = KeyEvents(1, 0x10);
  MakeMacros(6, {{4, four}, {1, one}, {5, KeyEvents(4, 0x20)}});
  ASSERT_EQ(logic.KeyPositions()[130], logic.KeyPositions()[18]);
  const std::pair<size_t, keys::KeyAssignment> assignments[] = {
      {0, MakeAssignment(0x70, 4, 1)},      {22, MakeAssignment(0x71, 4, 3)}, {43, MakeAssignment(0x70, 1, 0)},
      {64, MakeAssignment(0x20, 0x01, 0x06)}, {87, MakeAssignment(0x70, 6, 0)}, {130, MakeAssignment(0x70, 5, 0)},
  };
  for (const auto& [key, value] : assignments) Assign(key, value);

  EXPECT_EQ(logic.WriteMacroList(), (std::vector<int>{4, 1}));
  const devices::MacroDownload download = logic.WriteKeysAndMacros();
  ASSERT_TRUE(download.Ok()) << download.exchange.Describe();

  // 16 + 2 × 2 + (4 + 2 × 4) + (4 + 4) = 40 bytes, the tables at 20 and 32.
  std::vector<uint8_t> block = {0xAA, 0x55, 40, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 32, 0};
  block.insert(block.end(), {2, 0, 0, 0});
  AppendEvents(block, four);
  block.insert(block.end(), {1, 0, 0, 0});
  AppendEvents(block, one);
  ASSERT_EQ(block.size(), 40u);
  EXPECT_EQ(Payload(0x15), block);
  EXPECT_EQ(keyboard->MacroBlockCheck(), sim::BlockCheck::Valid);

  const size_t tableSize = FrameSize();
  std::vector<uint8_t> table = sim::KeyboardDefaultKeyTable();
  table.resize(tableSize);
  Put(table, 0, {0x70, 0x00, 0x01});   // macro 4, the block's first
  Put(table, 22, {0x71, 0x00, 0x03});  // the same macro, three times
  Put(table, 43, {0x70, 0x01, 0x00});  // macro 1, the block's second
  Put(table, 64, {0x20, 0x01, 0x06});
  EXPECT_EQ(Payload(0x09), table) << "key 87 keeps its default code, key 130 sends nothing";
  const std::vector<uint8_t> held = keyboard->MemorySnapshot().keys;
  EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(tableSize)), table);

  std::vector<Sent> heads = DownloadHeads(0x15, 40);
  const std::vector<Sent> keyHeads = DownloadHeads(0x09, tableSize);
  heads.insert(heads.end(), keyHeads.begin(), keyHeads.end());
  EXPECT_EQ(Heads(), heads);

  // The profile keeps what was asked; the keyboard's table reads back as the
  // profile's keys, macros named by their place in the macro list again.
  EXPECT_EQ(logic.KeyList()[87].current, MakeAssignment(0x70, 6, 0));
  std::vector<std::optional<keys::KeyAssignment>> keysHeld;
  ASSERT_TRUE(logic.ReadHeldKeys(keysHeld).Ok());
  EXPECT_EQ(keysHeld[0], MakeAssignment(0x70, 4, 1));
  EXPECT_EQ(keysHeld[22], MakeAssignment(0x71, 4, 3));
  EXPECT_EQ(keysHeld[43], MakeAssignment(0x70, 1, 0));
  EXPECT_EQ(keysHeld[64], MakeAssignment(0x20, 0x01, 0x06));
  EXPECT_EQ(keysHeld[87], MakeAssignment(0x20, 0x00, 0x06));
  EXPECT_EQ(keysHeld[18], MakeAssignment(0x20, 0x00, 0x00));
}

TEST_P(KeyboardDownloads, MacrosBeyondTheKeyboardsCapacityAreRefusedBeforeAnythingIsSent) {
  Connect();
  // 16 + 3 × 2 + 3 × 4 + 600 × 4 = 2434 bytes into 16 × 128 = 2048.
  MakeMacros(3, {{0, KeyEvents(200, 4)}, {1, KeyEvents(200, 4)}, {2, KeyEvents(200, 4)}});
  for (size_t key = 0; key < 3; ++key) Assign(key, MakeAssignment(0x70, static_cast<uint8_t>(key), 0));
  const std::vector<uint8_t> keysBefore = keyboard->MemorySnapshot().keys;
  keyboard->ClearReceivedLog();

  EXPECT_EQ(logic.WriteKeysAndMacros().Code(), (2434 - 2048) / 4 + 1);
  EXPECT_EQ(Heads(), InfoReadHeads(Receiver()));
  EXPECT_EQ(keyboard->MemorySnapshot().keys, keysBefore) << "no key table refers to macros the keyboard lacks";
}

INSTANTIATE_TEST_SUITE_P(BothWays, KeyboardDownloads, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Receiver" : "Cable"; });

class KeyboardReceiverDownloads : public KeyboardFixture {
 protected:
  KeyboardReceiverDownloads() : KeyboardFixture(true) {}
};

TEST_F(KeyboardReceiverDownloads, NothingIsSentWhileTheKeyboardIsAway) {
  Connect();
  ASSERT_TRUE(logic.SetKeyAssignment(64, MakeAssignment(0x20, 0x01, 0x06)).Ok());
  keyboard->SetLinked(false);
  const devices::MacroDownload download = logic.WriteKeysAndMacros();
  EXPECT_TRUE(download.exchange.linkLost);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0xAA, 0, 0}}));
}

}  // namespace
}  // namespace zintor::testing

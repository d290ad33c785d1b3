// The simulated mouse refuses a macro or recoil block that does not hold
// together, so that a malformed block shows in a test.

#include <gtest/gtest.h>

#include "sim/event_block_check.h"
#include "tests/protocol/mouse_rig.h"

namespace zintor::testing {
namespace {

// Two tables of one and zero events: 16 + 4 + 8 + 4 = 32 bytes.
std::vector<uint8_t> GoodBlock() {
  return {0xAA, 0x55, 32, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          20,   0,    28, 0, 1, 0, 0, 0, 5, 0, 0x8A, 4, 0, 0, 0, 0};
}

struct BlockCase {
  const char* name;
  size_t at;  // the byte changed, or SIZE_MAX for none
  uint8_t value;
  size_t received;
  sim::BlockCheck expected;
};

class EventBlockCheck : public ::testing::TestWithParam<BlockCase> {};

TEST_P(EventBlockCheck, Judges) {
  std::vector<uint8_t> block = GoodBlock();
  block.resize(64, 0);
  if (GetParam().at != SIZE_MAX) block[GetParam().at] = GetParam().value;
  EXPECT_EQ(sim::CheckEventBlock(block, GetParam().received), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventBlockCheck,
    ::testing::Values(BlockCase{"Good", SIZE_MAX, 0, 32, sim::BlockCheck::Valid},
                      BlockCase{"WrongMagic", 0, 0x55, 32, sim::BlockCheck::BadHeader},
                      BlockCase{"ShorterThanAHeader", SIZE_MAX, 0, 10, sim::BlockCheck::BadHeader},
                      BlockCase{"LengthDisagreesWithWhatArrived", SIZE_MAX, 0, 40, sim::BlockCheck::BadLength},
                      BlockCase{"LengthFieldWrong", 2, 36, 32, sim::BlockCheck::BadLength},
                      BlockCase{"OffsetWrong", 18, 30, 32, sim::BlockCheck::BadTables},
                      BlockCase{"CountRunsPastTheEnd", 20, 9, 32, sim::BlockCheck::BadTables},
                      BlockCase{"TooManyTables", 4, 20, 32, sim::BlockCheck::BadTables}),
    [](const auto& info) { return info.param.name; });

// The host sees the refusal as a failed CmdClose.
TEST(SimMacroBlock, AMalformedBlockFailsTheClose) {
  MouseRig rig(sim::MouseModel::Cable);
  ASSERT_TRUE(rig.Open());
  std::vector<uint8_t> block = GoodBlock();
  block[2] = 30;
  ASSERT_EQ(rig.transport.CmdOpen(), 1);
  ASSERT_EQ(rig.transport.CmdWriteMacroData(block), 1);
  EXPECT_NE(rig.transport.CmdClose(), 1);
  EXPECT_EQ(rig.mouse->MacroBlockCheck(), sim::BlockCheck::BadLength);

  ASSERT_EQ(rig.transport.CmdOpen(), 1);
  ASSERT_EQ(rig.transport.CmdWriteRecoilData(GoodBlock()), 1);
  EXPECT_EQ(rig.transport.CmdClose(), 1);
  EXPECT_EQ(rig.mouse->RecoilBlockCheck(), sim::BlockCheck::Valid);
}

}  // namespace
}  // namespace zintor::testing

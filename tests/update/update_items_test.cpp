#include "update/update_items.h"

#include <gtest/gtest.h>

namespace zintor::update {
namespace {

SelectorDevice Cable(int version) { return {true, true, false, true, version, 0}; }
SelectorDevice Receiver(int version, bool shown) { return {true, true, true, shown, 0x0200, version}; }

TEST(BuildUpdateItems, VersionsComeFromWhatIsConnected) {
  const SelectorDevice absent{};
  const SelectorDevice unplugged{true, false, false, true, 0x0105, 0};
  const auto items = BuildUpdateItems({Cable(0x0102), absent, unplugged}, 105, "V1.0.5");
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].currentVersion, 0x0102);
  EXPECT_EQ(items[0].subNumber, 1);
  EXPECT_EQ(items[1].currentVersion, 0);
  EXPECT_EQ(items[2].currentVersion, 0) << "a device that is not connected has no version";
  EXPECT_EQ(items[4].currentVersion, 105);

  const auto listed = ItemsToCheck(items);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(ProductKey(listed[0]), "ZNT_1_A01_MOUSE_1");
  EXPECT_EQ(CurrentVersionText(listed[0]), "V0102");
  EXPECT_EQ(ProductKey(listed[1]), "ZNT_0_ALL_APP_1");
  EXPECT_EQ(CurrentVersionText(listed[1]), "V1.0.5");
  EXPECT_TRUE(listed[1].IsProgram());
  EXPECT_FALSE(listed[1].HexVersion());
  EXPECT_EQ(ProductKey(items[1]), "NULL");
}

TEST(BuildUpdateItems, ReceiverGivesItsFirmwareAndMarksTheFirstItem) {
  // Shown on its receiver: the receiver's firmware and sub-number 2.
  auto items = BuildUpdateItems({Cable(0x0101), Receiver(0x0301, true)}, 105, "V");
  EXPECT_EQ(items[1].currentVersion, 0x0301);
  EXPECT_EQ(items[1].subNumber, kReceiverSubNumber);
  EXPECT_EQ(items[0].subNumber, kReceiverSubNumber) << "a receiver last in the walk marks item 0";
  // Hidden: no version. A cable device after the receiver clears the mark.
  items = BuildUpdateItems({Receiver(0x0301, false), Cable(0x0101)}, 105, "V");
  EXPECT_EQ(items[0].currentVersion, 0);
  EXPECT_EQ(items[0].subNumber, 1);
  EXPECT_EQ(items[1].currentVersion, 0x0101);
}

}  // namespace
}  // namespace zintor::update

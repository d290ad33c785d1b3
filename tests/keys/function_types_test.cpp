#include "keys/function_types.h"

#include <gtest/gtest.h>

#include <set>

namespace zintor::keys {
namespace {

TEST(FunctionTypesTest, EachTypeIsListedOnce) {
  std::set<uint8_t> types;
  for (const FunctionTypeRow& row : kFunctionTypes) EXPECT_TRUE(types.insert(row.type).second) << int(row.type);
}

TEST(FunctionTypesTest, PanelFunctionOfAKeysValue) {
  struct Case {
    KeyAssignment current;
    KeyAssignment defaultValue;
    int expected;
  };
  const KeyAssignment leftButton = MakeAssignment(0x10, 0x01, 0);
  const Case cases[] = {
      {MakeAssignment(0x20, 0x01, 0x04), MakeAssignment(0x20, 0x01, 0x04), kPanelRestoreDefault},
      {MakeAssignment(0x00, 0x05, 0x00), leftButton, kPanelRestoreDefault},
      {MakeAssignment(0x10, 0x02, 0x00), leftButton, 1},
      {MakeAssignment(0x12, 0x12, 0xFD), leftButton, 3},
      {MakeAssignment(0x20, 0x01, 0x04), leftButton, 6},
      {MakeAssignment(0x20, 0x10, 0x12), leftButton, kPanelCombinationKey},
      {MakeAssignment(0x20, 0x11, 0x12), leftButton, 6},
      {MakeAssignment(0xB0, 0x00, 0x00), leftButton, kPanelCombinationKey},
      {MakeAssignment(0x71, 0x02, 0x05), leftButton, 9},
      {MakeAssignment(0x72, 0x03, 0x00), leftButton, 10},
      {MakeAssignment(0x15, 0x03, 0x00), leftButton, kNoPanelFunction},
      {MakeAssignment(0x99, 0x00, 0x00), leftButton, kNoPanelFunction},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PanelFunctionIndex(KeyRecord{c.current, c.defaultValue}), c.expected)
        << int(c.current.type) << " " << int(c.current.param1);
  }
}

}  // namespace
}  // namespace zintor::keys

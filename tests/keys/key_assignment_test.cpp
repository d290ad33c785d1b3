#include "keys/key_assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/function_tables.h"
#include "keys/keyboard_keys.h"
#include "test_util.h"

namespace zintor::keys {
namespace {

TEST(KeyAssignmentTest, StoredIntegerExamples) {
  struct Case {
    uint32_t stored;
    KeyAssignment value;
  };
  const Case cases[] = {
      {2097412, MakeAssignment(0x20, 0x01, 0x04)},  // 0x200104
      {3198208, MakeAssignment(0x30, 0xCD, 0x00)},  // 0x30CD00
      {0, MakeAssignment(0, 0, 0)},
      {0xFFFFFF, MakeAssignment(0xFF, 0xFF, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(c.value.ToStoredInteger(), c.stored);
    const KeyAssignment read = KeyAssignment::FromStoredInteger(c.stored, 7);
    EXPECT_EQ(read, c.value);
    EXPECT_EQ(read.keyIndex, 7);
    EXPECT_EQ(read.reserved, 0);
  }
}

TEST(KeyAssignmentTest, BitsAboveTheAssignmentAreIgnored) {
  EXPECT_EQ(KeyAssignment::FromStoredInteger(0xAB200104, 0), MakeAssignment(0x20, 0x01, 0x04));
}

TEST(KeyAssignmentTest, EqualityLeavesKeyIndexAndReservedOut) {
  const KeyAssignment a{1, 0x20, 0x01, 0x04, 0};
  const KeyAssignment b{9, 0x20, 0x01, 0x04, 0x55};
  EXPECT_TRUE(AssignmentEquals(a, b));
  for (const KeyAssignment& other : {KeyAssignment{1, 0x21, 0x01, 0x04, 0}, KeyAssignment{1, 0x20, 0x02, 0x04, 0},
                                     KeyAssignment{1, 0x20, 0x01, 0x05, 0}}) {
    EXPECT_FALSE(AssignmentEquals(a, other));
  }
  EXPECT_FALSE((KeyRecord{a, b}.IsModified()));
  EXPECT_TRUE((KeyRecord{a, MakeAssignment(0x10, 0x01, 0)}.IsModified()));
}

// Every value the tables hold survives the document and the device unchanged.
TEST(KeyAssignmentTest, EveryTableRowRoundTripsThroughStoredIntegerAndDeviceBytes) {
  std::vector<KeyAssignment> patterns;
  const auto add = [&patterns](const auto& table) {
    for (const auto& row : table) patterns.push_back(row.Pattern());
  };
  add(kMouseButtons);
  add(kDpiFunctions);
  add(kMediaFunctions);
  add(kSystemFunctions);
  add(kComboKeys);
  add(kShortcuts);
  add(kMouseFunctions);
  add(kKeyboardKeys);

  for (size_t i = 0; i < patterns.size(); ++i) {
    const KeyAssignment& pattern = patterns[i];
    SCOPED_TRACE(::testing::PrintToString(pattern));
    const auto keyIndex = static_cast<uint16_t>(i);
    const uint32_t stored = pattern.ToStoredInteger();
    EXPECT_EQ(stored, uint32_t{pattern.type} * 65536 + pattern.param1 * 256u + pattern.param2);
    const KeyAssignment fromDocument = KeyAssignment::FromStoredInteger(stored, keyIndex);
    EXPECT_EQ(fromDocument, pattern);
    EXPECT_EQ(fromDocument.keyIndex, keyIndex);

    const std::array<uint8_t, 3> bytes = pattern.ToDeviceBytes();
    EXPECT_EQ(bytes, (std::array<uint8_t, 3>{pattern.type, pattern.param1, pattern.param2}));
    const KeyAssignment fromDevice = KeyAssignment::FromDeviceBytes(bytes.data(), keyIndex);
    EXPECT_EQ(fromDevice, pattern);
    EXPECT_EQ(fromDevice.keyIndex, keyIndex);
  }
}

}  // namespace
}  // namespace zintor::keys

#include "keys/scroll_codes.h"

#include <gtest/gtest.h>

#include "test_util.h"

namespace zintor::keys {
namespace {

using enum AssignmentType;
constexpr ScrollDirection kLeftOrUp = ScrollDirection::LeftOrUp;
constexpr ScrollDirection kRightOrDown = ScrollDirection::RightOrDown;

struct ScrollCase {
  AssignmentType type;
  ScrollSettings settings;
  KeyAssignment value;
};

// Settings that the encoding carries: encoded to the value and decoded back.
TEST(ScrollCodesTest, ValuesOfKnownSettings) {
  const ScrollCase cases[] = {
      {WheelScroll, {3, 5, 3, kRightOrDown}, MakeAssignment(0x12, 0x35, 0xFD)},
      {WheelScroll, {1, 2, 3, kRightOrDown}, MakeAssignment(0x12, 0x12, 0xFD)},
      {WheelScroll, {15, 15, 127, kLeftOrUp}, MakeAssignment(0x12, 0xFF, 0x7F)},
      {WheelScroll, {0, 0, 1, kRightOrDown}, MakeAssignment(0x12, 0x00, 0xFF)},
      {WheelScroll, {0, 0, 128, kRightOrDown}, MakeAssignment(0x12, 0x00, 0x80)},
      {SwingScroll, {0, 0, 0, kRightOrDown}, MakeAssignment(0x11, 0x00, 0x80)},
      {SwingScroll, {2, 9, 127, kRightOrDown}, MakeAssignment(0x11, 0x29, 0xFF)},
      {SwingScroll, {2, 9, 127, kLeftOrUp}, MakeAssignment(0x11, 0x29, 0x7F)},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    EXPECT_EQ(EncodeScroll(c.type, c.settings), c.value);
    EXPECT_EQ(DecodeScroll(c.value), c.settings);
  }
}

TEST(ScrollCodesTest, EveryCarriedSettingRoundTrips) {
  for (const AssignmentType type : {SwingScroll, WheelScroll}) {
    for (const ScrollDirection direction : {kLeftOrUp, kRightOrDown}) {
      const bool wheelDown = type == WheelScroll && direction == kRightOrDown;
      for (int count = wheelDown ? 1 : 0; count <= (wheelDown ? 128 : 127); ++count) {
        const ScrollSettings settings{count % 16, 15 - count % 16, count, direction};
        const auto value = EncodeScroll(type, settings);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(DecodeScroll(*value), settings) << "type " << int(TypeByte(type)) << " count " << count;
      }
    }
  }
}

// Numbers beyond what the encoding carries are clamped, never wrapped round
// into another count, delay or speed.
TEST(ScrollCodesTest, OutOfRangeSettingsAreClamped) {
  const ScrollCase cases[] = {
      {SwingScroll, {20, 16, 200, kRightOrDown}, MakeAssignment(0x11, 0xFF, 0xFF)},
      {SwingScroll, {-1, -5, 128, kLeftOrUp}, MakeAssignment(0x11, 0x00, 0x7F)},
      {SwingScroll, {0, 0, -3, kRightOrDown}, MakeAssignment(0x11, 0x00, 0x80)},
      {WheelScroll, {0, 0, 128, kLeftOrUp}, MakeAssignment(0x12, 0x00, 0x7F)},
      {WheelScroll, {0, 0, 129, kRightOrDown}, MakeAssignment(0x12, 0x00, 0x80)},
      {WheelScroll, {0, 0, 1000, kRightOrDown}, MakeAssignment(0x12, 0x00, 0x80)},
      // Down by nothing is nothing, not the largest count down.
      {WheelScroll, {0, 0, 0, kRightOrDown}, MakeAssignment(0x12, 0x00, 0x00)},
      {WheelScroll, {0, 0, -4, kRightOrDown}, MakeAssignment(0x12, 0x00, 0x00)},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    EXPECT_EQ(EncodeScroll(c.type, c.settings), c.value);
  }
}

TEST(ScrollCodesTest, OtherTypesAreRefused) {
  EXPECT_FALSE(EncodeScroll(Keyboard, {1, 1, 1, kLeftOrUp}).has_value());
  EXPECT_FALSE(DecodeScroll(MakeAssignment(0x13, 0x35, 0xFD)).has_value());
}

}  // namespace
}  // namespace zintor::keys

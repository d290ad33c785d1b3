#include "keys/display_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "keys/function_tables.h"
#include "keys/keyboard_keys.h"
#include "test_util.h"

namespace zintor::keys {
namespace {

using Pieces = AssignmentDescription;

const std::vector<std::string> kTwoMacros = {"burst", "reload"};

struct DescribeCase {
  KeyAssignment value;
  Pieces expected;
};

void PrintTo(const DescribeCase& c, std::ostream* out) { PrintTo(c.value, out); }

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, GivesTheTextOfTheValue) {
  EXPECT_EQ(DescribeAssignment(GetParam().value, kTwoMacros), GetParam().expected);
}

// The keyboard rule (types 0x00 and 0x20).
INSTANTIATE_TEST_SUITE_P(
    Keyboard, DescribeTest,
    ::testing::Values(DescribeCase{MakeAssignment(0x20, 0x00, 0x00), {Id("close_text")}},
                      DescribeCase{MakeAssignment(0x00, 0x00, 0x00), {Id("close_text")}},
                      // A key alone is found exactly even though the modifier rows share its param1.
                      DescribeCase{MakeAssignment(0x20, 0x00, 0x04), {Id("keyboard_key_A")}},
                      DescribeCase{MakeAssignment(0x20, 0x40, 0x00), {Id("keyboard_key_RAlt")}},
                      DescribeCase{MakeAssignment(0x20, 0x01, 0x04), {Id("keyboard_key_LCtrl"), Id("keyboard_key_A")}},
                      DescribeCase{MakeAssignment(0x20, 0x10, 0x12), {Id("keyboard_key_RCtrl"), Id("keyboard_key_O")}},
                      // Several modifier bits name no modifier row: the key alone.
                      DescribeCase{MakeAssignment(0x20, 0x03, 0x04), {Id("keyboard_key_A")}},
                      // Unknown keys: only the parameters that are set are matched, so a zero
                      // does not pull in every key row or every modifier row.
                      DescribeCase{MakeAssignment(0x20, 0x00, 0x99), {}},
                      DescribeCase{MakeAssignment(0x20, 0x01, 0x99), {Id("keyboard_key_LCtrl")}},
                      DescribeCase{MakeAssignment(0x20, 0x05, 0x00), {}},
                      DescribeCase{MakeAssignment(0x00, 0x00, 0x99), {}}));

INSTANTIATE_TEST_SUITE_P(
    MouseAndDevice, DescribeTest,
    ::testing::Values(DescribeCase{MakeAssignment(0x10, 0x08, 0x00), {Id("mouse_key_back")}},
                      DescribeCase{MakeAssignment(0x10, 0x20, 0x00), {}},
                      DescribeCase{MakeAssignment(0x11, 0x35, 0x83), {Id("mouse_key_right_Swing")}},
                      DescribeCase{MakeAssignment(0x11, 0x35, 0x03), {Id("mouse_key_left_Swing")}},
                      DescribeCase{MakeAssignment(0x12, 0x35, 0xFD), {Id("mouse_key_down_Swing")}},
                      DescribeCase{MakeAssignment(0x12, 0x35, 0x03), {Id("mouse_key_up_Swing")}},
                      DescribeCase{MakeAssignment(0x13, 0x02, 0x00), {Id("mouse_key_DPI_sub")}},
                      DescribeCase{MakeAssignment(0x13, 0x04, 0x00), {}},
                      DescribeCase{MakeAssignment(0x14, 0x0A, 0x05), {Id("mouse_key_fire_key")}},
                      DescribeCase{MakeAssignment(0x15, 0x03, 0x00), {Id("mouse_key_report_loop")}},
                      DescribeCase{MakeAssignment(0x15, 0x01, 0x00), {}},
                      DescribeCase{MakeAssignment(0x16, 0x07, 0x09), {Id("mouse_key_DPI_shift")}},
                      DescribeCase{MakeAssignment(0x22, 0x00, 0x08), {Id("custem_select_all")}},
                      DescribeCase{MakeAssignment(0x22, 0x00, 0x09), {}},
                      DescribeCase{MakeAssignment(0x23, 0x00, 0x00), {Id("show_window")}},
                      DescribeCase{MakeAssignment(0x23, 0x01, 0x00), {}},
                      DescribeCase{MakeAssignment(0x30, 0xE9, 0x00), {Id("media_vol_add")}},
                      DescribeCase{MakeAssignment(0x30, 0x00, 0x00), {}},
                      DescribeCase{MakeAssignment(0x40, 0x04, 0x00), {Id("system_wake_up")}},
                      DescribeCase{MakeAssignment(0x72, 0x03, 0x00), {Id("gun_4_txt")}},
                      DescribeCase{MakeAssignment(0x72, 0x04, 0x00), {}}));

INSTANTIATE_TEST_SUITE_P(
    MacrosAndSpecials, DescribeTest,
    ::testing::Values(DescribeCase{MakeAssignment(0x70, 0x01, 0x02), {Literal("reload")}},
                      DescribeCase{MakeAssignment(0x71, 0x00, 0x05), {Literal("burst")}},
                      // A position equal to the number of macros names none.
                      DescribeCase{MakeAssignment(0x70, 0x02, 0x00), {}},
                      DescribeCase{MakeAssignment(0xA0, 0x02, 0x00), {Id("mouse_key_smart_key")}},
                      DescribeCase{MakeAssignment(0xA0, 0x00, 0x05), {Id("close_text")}},
                      DescribeCase{MakeAssignment(0xA0, 0x01, 0x00), {Id("keyboard_key_FN")}},
                      DescribeCase{MakeAssignment(0xA0, 0x1B, 0x00), {Id("keyboard_key_GM")}},
                      DescribeCase{MakeAssignment(0xA0, 0x1B, 0x01), {}},
                      DescribeCase{MakeAssignment(0xD0, 0xA2, 0x03), {Id("keyboard_key_M3")}},
                      DescribeCase{MakeAssignment(0xD0, 0xA2, 0x06), {}},
                      // Types kept but without a function: no text; types outside the catalogue: a literal word.
                      DescribeCase{MakeAssignment(0x21, 0x01, 0x04), {}}, DescribeCase{MakeAssignment(0x50, 0, 0), {}},
                      DescribeCase{MakeAssignment(0x60, 0, 0), {}}, DescribeCase{MakeAssignment(0xB0, 0, 0), {}},
                      DescribeCase{MakeAssignment(0xC0, 0, 0), {}},
                      DescribeCase{MakeAssignment(0x99, 0x00, 0x00), {Literal("关闭")}},
                      DescribeCase{MakeAssignment(0xFF, 0x01, 0x04), {Literal("关闭")}}));

TEST(DescribeAssignmentTest, MacroValuesWithoutAMacroListHaveNoText) {
  EXPECT_TRUE(DescribeAssignment(MakeAssignment(0x70, 0, 0), {}).empty());
}

// Each function table is reachable: its rows are shown by their own text.
TEST(DescribeAssignmentTest, FunctionTableRowsShowTheirOwnText) {
  const auto check = [](const auto& table) {
    for (const FunctionRow& row : table) {
      SCOPED_TRACE(row.textId);
      EXPECT_EQ(DescribeAssignment(row.Pattern(), {}), Pieces{Id(row.textId)});
    }
  };
  check(kMouseButtons);
  check(kDpiFunctions);
  check(kMediaFunctions);
  check(kSystemFunctions);
  check(kShortcuts);
}

// Keyboard values go by the keyboard rule, so two mouse-function rows of type
// 0x20 are shown by keyboard texts; the others by their own.
TEST(DescribeAssignmentTest, MouseFunctionRows) {
  const std::map<std::string, Pieces> shownOtherwise = {
      {"mouse_key_shortcut_key", {Id("close_text")}},
      {"win_key_text", {Id("keyboard_key_RWin")}},
  };
  for (const FunctionRow& row : kMouseFunctions) {
    SCOPED_TRACE(row.textId);
    const auto other = shownOtherwise.find(row.textId);
    const Pieces expected = other == shownOtherwise.end() ? Pieces{Id(row.textId)} : other->second;
    EXPECT_EQ(DescribeAssignment(row.Pattern(), {}), expected);
  }
}

TEST(DescribeAssignmentTest, CombinationKeysShowRightCtrlAndTheKey) {
  for (const FunctionRow& row : kComboKeys) {
    SCOPED_TRACE(row.textId);
    const Pieces pieces = DescribeAssignment(row.Pattern(), {});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], Id("keyboard_key_RCtrl"));
    const int keyRow = FindKeyboardRow(0, row.param2);
    ASSERT_GE(keyRow, kModifierRowCount);
    EXPECT_EQ(pieces[1], Id(kKeyboardKeys[keyRow].textId));
  }
}

// Keyboard, special and macro-key rows are found by their own pattern; the
// consumer and system rows are shown through the media and system tables,
// which must therefore hold every one of them.
TEST(DescribeAssignmentTest, EveryKeyboardRowHasAText) {
  for (size_t r = 0; r < kKeyboardKeys.size(); ++r) {
    const KeyboardKeyRow& row = kKeyboardKeys[r];
    SCOPED_TRACE(row.textId);
    const Pieces pieces = DescribeAssignment(row.Pattern(), {});
    if (row.type == TypeByte(AssignmentType::Media) || row.type == TypeByte(AssignmentType::SystemPower)) {
      const auto& table = row.type == TypeByte(AssignmentType::Media) ? std::span<const FunctionRow>(kMediaFunctions)
                                                                      : std::span<const FunctionRow>(kSystemFunctions);
      ASSERT_EQ(pieces.size(), 1u);
      EXPECT_TRUE(
          std::any_of(table.begin(), table.end(), [&](const FunctionRow& f) { return pieces[0] == Id(f.textId); }));
    } else {
      EXPECT_EQ(pieces, Pieces{Id(row.textId)});
    }
  }
}

TEST(AssignmentDisplayTextTest, LooksUpIdentifiersAndJoinsThem) {
  const std::map<std::string, std::string, std::less<>> words = {
      {"keyboard_key_LCtrl", "Ctrl"}, {"keyboard_key_A", "A"}, {"close_text", "Off"}};
  const TextLookup lookup = [&words](std::string_view id) {
    const auto word = words.find(id);
    return word == words.end() ? std::string("?") : word->second;
  };
  const std::vector<std::string> macros = {"keyboard_key_A"};
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x20, 0x01, 0x04), macros, lookup), "Ctrl+A");
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x20, 0x00, 0x00), macros, lookup), "Off");
  // Literal texts are shown as they are, never looked up.
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x70, 0x00, 0x00), macros, lookup), "keyboard_key_A");
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x99, 0x00, 0x00), macros, lookup), "关闭");
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x21, 0x00, 0x00), macros, lookup), "");
}

TEST(AssignmentDisplayTextTest, DefaultLookupShowsTheIdentifiers) {
  EXPECT_EQ(AssignmentDisplayText(MakeAssignment(0x20, 0x01, 0x04), {}), "keyboard_key_LCtrl+keyboard_key_A");
}

}  // namespace
}  // namespace zintor::keys

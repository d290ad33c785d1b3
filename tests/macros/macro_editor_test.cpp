// Editing a macro's events by hand: moving, deleting, inserting mouse
// buttons and moves.

#include <gtest/gtest.h>

#include "macros/macro_editor.h"
#include "macros/mouse_event_table.h"

namespace zintor::macros {
namespace {

const MacroEvent kA{kEventKey, true, 0x04, 10};
const MacroEvent kB{kEventKey, true, 0x05, 20};
const MacroEvent kC{kEventKey, true, 0x06, 30};

struct MoveCase {
  int selected;
  MoveTarget target;
  bool moves;
  std::vector<MacroEvent> expected;
  int selectedAfter;
};

class MoveEvent : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveEvent, KeepsTheEventWithItsPauseAndItsSelection) {
  MacroEditor editor;
  editor.SetEvents({kA, kB, kC});
  editor.Select(GetParam().selected);
  EXPECT_EQ(editor.Move(GetParam().target), GetParam().moves);
  EXPECT_EQ(editor.Events(), GetParam().expected);
  EXPECT_EQ(editor.Selected(), GetParam().selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MoveEvent,
    ::testing::Values(MoveCase{0, MoveTarget::Up, false, {kA, kB, kC}, 0},
                      MoveCase{2, MoveTarget::Down, false, {kA, kB, kC}, 2},
                      MoveCase{0, MoveTarget::Top, false, {kA, kB, kC}, 0},
                      MoveCase{2, MoveTarget::Bottom, false, {kA, kB, kC}, 2},
                      MoveCase{kNoSelection, MoveTarget::Down, false, {kA, kB, kC}, kNoSelection},
                      MoveCase{1, MoveTarget::Up, true, {kB, kA, kC}, 0},
                      MoveCase{1, MoveTarget::Down, true, {kA, kC, kB}, 2},
                      MoveCase{2, MoveTarget::Top, true, {kC, kA, kB}, 0},
                      MoveCase{0, MoveTarget::Bottom, true, {kB, kC, kA}, 2}));

TEST(MacroEditor, DeletesTheSelectedEventOrAll) {
  MacroEditor editor;
  editor.SetEvents({kA, kB, kC});
  EXPECT_FALSE(editor.DeleteSelected());
  editor.Select(2);
  EXPECT_TRUE(editor.DeleteSelected());
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{kA, kB}));
  EXPECT_EQ(editor.Selected(), 1);
  editor.DeleteAll();
  EXPECT_TRUE(editor.Events().empty());
  EXPECT_EQ(editor.Selected(), kNoSelection);
}

TEST(MacroEditor, AClickOnAnEmptyListIsAPressThenARelease) {
  MacroEditor editor;
  ASSERT_TRUE(editor.InsertMouseEvent(kMsgLeftDown, 0, true, kDefaultInsertPauseMs));
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{{kEventMouseButton, true, 0x01, 50},
                                                      {kEventMouseButton, false, 0x01, 50}}));
  EXPECT_EQ(editor.Selected(), 1);
}

TEST(MacroEditor, InsertsAfterTheSelectionOrAfterTheFirstRow) {
  MacroEditor editor;
  editor.SetEvents({kA, kB, kC});
  ASSERT_TRUE(editor.InsertMouseEvent(kMsgXUp, kXButtonBack, false, 7));
  EXPECT_EQ(editor.Events()[1], (MacroEvent{kEventMouseButton, false, 0x08, 7}));
  EXPECT_EQ(editor.Selected(), 1);
  editor.Select(3);
  ASSERT_TRUE(editor.InsertMouseEvent(kMsgXDown, kXButtonForward, false, 7));
  EXPECT_EQ(editor.Events()[4], (MacroEvent{kEventMouseButton, true, 0x10, 7}));
  EXPECT_EQ(editor.Selected(), 4);
  EXPECT_FALSE(editor.InsertMouseEvent(kMsgWheel, 0, false, 7));
  EXPECT_EQ(editor.Size(), 5);
}

TEST(MacroEditor, MovesKeepTheLowEightBitsOfTheirDistance) {
  MacroEditor editor;
  editor.InsertMoveEvent(MoveDirection::Left, "300", 50);
  editor.InsertMoveEvent(MoveDirection::Down, "12", 60);
  editor.InsertMoveEvent(MoveDirection::Up, "", 0);
  editor.InsertMoveEvent(MoveDirection::Right, "99999999999999999999", 0);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{{kEventHorizontalMove, true, 44, 50},
                                                      {kEventVerticalMove, false, 12, 60},
                                                      {kEventVerticalMove, true, 0, 0},
                                                      {kEventHorizontalMove, false, 0xFF, 0}}));
}

TEST(MacroEditor, PausesAreHeldToTheirRange) {
  MacroEditor editor;
  editor.SetEvents({kA});
  editor.SetDelay(0, "80000");
  EXPECT_EQ(editor.Events()[0].delayMs, 65535);
  editor.SetDelay(0, "");
  EXPECT_EQ(editor.Events()[0].delayMs, 0);
  EXPECT_EQ(FixedPauseFromText("80000"), 65535);
}

}  // namespace
}  // namespace zintor::macros

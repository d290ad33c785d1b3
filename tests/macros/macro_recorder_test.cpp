// Recording captured input: timing modes, where events go, what is dropped,
// and that every way out of a recording removes the capture.

#include <gtest/gtest.h>

#include "macros/macro_documents.h"
#include "macros/macro_recorder.h"
#include "macros/mouse_event_table.h"
#include "tests/macros/fake_hook.h"

namespace zintor::macros {
namespace {

using testing::FakeHook;

constexpr uint8_t kScanA = 0x1E;
constexpr uint8_t kScanB = 0x30;
constexpr uint8_t kScanCapsLock = 0x3A;

MacroEvent Key(uint8_t usage, bool down, uint16_t delay) { return {kEventKey, down, usage, delay}; }

class RecorderTest : public ::testing::Test {
 protected:
  bool Start(std::string_view control, bool fixedPause = false, uint16_t constant = 80) {
    const auto choice = RecordingChoiceFor(control, fixedPause);
    EXPECT_TRUE(choice.has_value()) << control;
    return choice && recorder.Start(hook, *choice, constant);
  }
  // Presses and releases a key `ms` after the previous event.
  void Tap(uint8_t scanCode, int64_t ms) {
    now += ms;
    hook.Key(scanCode, true);
    hook.Key(scanCode, false);
  }

  int64_t now = 1000;
  FakeHook hook;  // outlives the recorder, which removes it on the way out
  MacroEditor editor;
  MacroRecorder recorder{editor, [this] { return now; }};
};

TEST(RecordingChoice, ComesFromTheControlAndTheFixedPauseOption) {
  struct Case {
    const char* control;
    bool fixedPause;
    int mode;
    TimingMode timing;
  };
  for (const Case& c : {Case{"macro_btn_starredio", false, 4, TimingMode::Measured},
                        Case{"macro_btn_starredio", true, 4, TimingMode::Constant},
                        Case{"redio_previous_record_time", true, 8, TimingMode::Constant},
                        Case{"redio_previous_ignore_time", true, 8, TimingMode::Ignored},
                        Case{"redio_later_record_time", false, 16, TimingMode::Measured},
                        Case{"redio_later_constant_time", false, 16, TimingMode::Constant},
                        Case{"macro_action_edit", true, 32, TimingMode::Ignored}}) {
    const auto choice = RecordingChoiceFor(c.control, c.fixedPause);
    ASSERT_TRUE(choice) << c.control;
    EXPECT_EQ(choice->captureMode, c.mode) << c.control;
    EXPECT_EQ(choice->timing, c.timing) << c.control;
  }
  EXPECT_FALSE(RecordingChoiceFor("macro_btn_stopredio", false));
}

TEST_F(RecorderTest, MeasuredPausesGoToTheEventBeforeAndAreHeldAt65535) {
  ASSERT_TRUE(Start("macro_btn_starredio"));
  EXPECT_TRUE(hook.KeyboardInstalled());
  EXPECT_TRUE(hook.MouseInstalled());
  EXPECT_EQ(hook.Mode(), kCaptureRecordAppend);
  now += 100;
  hook.Key(kScanA, true);
  now += 250;
  hook.Key(kScanA, false);
  now += 70000;
  hook.Key(kScanB, true);
  // The first event of all sets no pause; the last one's is 0.
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Key(0x04, true, 250), Key(0x04, false, 65535),
                                                      Key(0x05, true, 0)}));
  EXPECT_EQ(editor.Selected(), 2);

  // A later recording sets the pause of the last event before it.
  recorder.Stop();
  ASSERT_TRUE(Start("macro_btn_starredio"));
  now += 40;
  hook.Key(kScanB, false);
  EXPECT_EQ(editor.Events()[2].delayMs, 40);
}

TEST_F(RecorderTest, AConstantPauseGoesToEveryEventButALoneOne) {
  ASSERT_TRUE(Start("macro_btn_starredio", true, 80));
  Tap(kScanA, 5000);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Key(0x04, true, 80), Key(0x04, false, 80)}));
}

TEST_F(RecorderTest, RecordingBeforeTheFirstRowKeepsGoingInFrontOfIt) {
  editor.SetEvents({Key(0x06, true, 9)});
  editor.Select(0);
  ASSERT_TRUE(Start("redio_previous_record_time"));
  now += 10;
  hook.Key(kScanA, true);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Key(0x04, true, 0), Key(0x06, true, 9)}));
  EXPECT_EQ(editor.Selected(), 1);
  now += 30;
  hook.Key(kScanB, true);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Key(0x04, true, 30), Key(0x05, true, 0), Key(0x06, true, 9)}));
  EXPECT_EQ(editor.Selected(), 2);
}

TEST_F(RecorderTest, RecordingAfterTheSelectionSelectsEachNewEvent) {
  editor.SetEvents({Key(0x06, true, 9), Key(0x07, true, 9)});
  editor.Select(0);
  ASSERT_TRUE(Start("redio_later_ignore_time"));
  Tap(kScanA, 10);
  EXPECT_EQ(editor.Events(),
            (std::vector<MacroEvent>{Key(0x06, true, 9), Key(0x04, true, 0), Key(0x04, false, 0), Key(0x07, true, 9)}));
  EXPECT_EQ(editor.Selected(), 2);
}

TEST_F(RecorderTest, BeforeAndAfterNeedASelection) {
  editor.SetEvents({Key(0x06, true, 9)});
  ASSERT_TRUE(Start("redio_later_record_time"));
  Tap(kScanA, 10);
  EXPECT_EQ(editor.Size(), 1);
}

TEST_F(RecorderTest, ReplaceOverwritesTheSelectedEventAndKeepsItsPause) {
  editor.SetEvents({Key(0x06, true, 9), Key(0x07, false, 12)});
  editor.Select(1);
  ASSERT_TRUE(Start("macro_action_edit"));
  hook.Mouse(kMsgRightDown);
  EXPECT_EQ(editor.Events()[1], (MacroEvent{kEventMouseButton, true, 0x02, 12}));
  hook.Key(kScanB, false);
  EXPECT_EQ(editor.Events()[1], Key(0x05, false, 12));
  EXPECT_EQ(editor.Size(), 2);
  EXPECT_TRUE(recorder.Recording());
}

TEST_F(RecorderTest, The251stEventIsNotAddedAndRecordingGoesOn) {
  editor.SetEvents(std::vector<MacroEvent>(kMaxRecordedEvents - 1, Key(0x06, true, 1)));
  ASSERT_TRUE(Start("macro_btn_starredio"));
  Tap(kScanA, 10);
  EXPECT_EQ(editor.Size(), kMaxRecordedEvents);
  EXPECT_EQ(editor.Events().back(), Key(0x04, true, 0));
  EXPECT_TRUE(recorder.Recording());
}

TEST_F(RecorderTest, RepeatedPressesAndUnknownKeysAreDropped) {
  ASSERT_TRUE(Start("macro_btn_starredio"));
  for (int i = 0; i < 5; ++i) hook.Key(kScanA, true);
  hook.Key(0x00, true);
  hook.Key(kScanA, false);
  hook.Key(kScanCapsLock, true);
  hook.Key(kScanCapsLock, false);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{Key(0x04, true, 0), Key(0x04, false, 0), Key(0x39, true, 0),
                                                      Key(0x39, false, 0)}));
}

TEST_F(RecorderTest, TheClickOnTheStopButtonIsNotRecorded) {
  recorder.SetStopButtonArea([](int32_t x, int32_t y) { return x >= 100 && x < 180 && y >= 20 && y < 50; });
  ASSERT_TRUE(Start("macro_btn_starredio"));
  hook.Mouse(kMsgLeftDown, 10, 10);
  hook.Mouse(kMsgLeftUp, 10, 10);
  hook.Mouse(kMsgRightDown, 120, 30);  // only the left button stops
  hook.Mouse(kMsgRightDown, 120, 30);  // the same message again
  hook.Mouse(kMsgXDown, 0, 0, kXButtonBack);
  hook.Mouse(kMsgXDown, 0, 0, kXButtonForward);  // another button, though the same message
  hook.Mouse(kMsgLeftDown, 120, 30);
  hook.Mouse(kMsgLeftUp, 120, 30);
  hook.Mouse(kMsgWheel, 0, 0);
  EXPECT_EQ(editor.Events(), (std::vector<MacroEvent>{{kEventMouseButton, true, 0x01, 0},
                                                      {kEventMouseButton, false, 0x01, 0},
                                                      {kEventMouseButton, true, 0x02, 0},
                                                      {kEventMouseButton, true, 0x08, 0},
                                                      {kEventMouseButton, true, 0x10, 0}}));
}

TEST_F(RecorderTest, AHookThatCannotBeInstalledLeavesNoRecording) {
  hook.refuse = true;
  EXPECT_FALSE(Start("macro_btn_starredio"));
  EXPECT_FALSE(recorder.Recording());
  EXPECT_FALSE(hook.KeyboardInstalled());
}

TEST_F(RecorderTest, StoppingOrGoingAwayRemovesTheCapture) {
  ASSERT_TRUE(Start("macro_btn_starredio"));
  recorder.Stop();
  EXPECT_FALSE(hook.KeyboardInstalled());
  EXPECT_FALSE(recorder.Recording());
  hook.Key(kScanA, true);  // a late event changes nothing
  EXPECT_EQ(editor.Size(), 0);
  {
    MacroRecorder shortLived(editor);
    ASSERT_TRUE(shortLived.Start(hook, {kCaptureRecordAppend, TimingMode::Ignored}, 0));
    EXPECT_TRUE(hook.KeyboardInstalled());
  }
  EXPECT_FALSE(hook.KeyboardInstalled());
  EXPECT_FALSE(hook.MouseInstalled());
}

}  // namespace
}  // namespace zintor::macros

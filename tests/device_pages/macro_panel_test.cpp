// The macro panel on the mouse page's Macros tab, offscreen: the macro list,
// recorded events fed through a scripted capture, rows edited by hand, and
// the capture released however a recording ends.

#include <QTest>

#include "macros/mouse_event_table.h"
#include "profiles/json_document.h"
#include "shell/panels/macro_control_ui.h"
#include "shell/panels/macro_event_row.h"
#include "shell/ui/label.h"
#include "shell/ui/list.h"
#include "tests/device_pages/page_fixture.h"
#include "tests/macros/fake_hook.h"
#include "tests/profiles/panel_fakes.h"

namespace zintor::testing {
namespace {

using macros::MacroEvent;
using macros::testing::FakeHook;
using macros::testing::ForwardingHook;

constexpr uint8_t kScanA = 0x1E;
constexpr int kMacroPage = 3;
constexpr int kLightingPage = 1;

class MacroPanel : public MousePage {
 protected:
  void SetUp() override {
    // The rows show their words as the program does.
    ui::Diagnostics problems;
    ASSERT_TRUE(context.LoadLanguage(QStringLiteral(":/lang/zintor_en.qm"), problems));
    MousePage::SetUp();
    panel = Find<panels::CMacroControlUI>(QStringLiteral("MacroControlItem"));
    ASSERT_NE(panel, nullptr);
    panel->SetPrompts(&user, &user);
    panel->SetHookFactory([this] { return std::make_unique<ForwardingHook>(capture); });
    device->SetFunctionPage(kMacroPage);
  }
  void TearDown() override {
    panel = nullptr;
    MousePage::TearDown();
  }

  std::vector<MacroEvent> SavedEvents() {
    macros::MacroStore store(panel->Store().Folder());
    store.LoadList();
    return store.LoadEvents(panel->SelectedMacro());
  }
  panels::CMacroActionRow* Row(int row) { return panel->RowAt(row); }
  ui::List* Rows() { return Find<ui::List>(QStringLiteral("macro_action_list")); }

  profiles::testing::ScriptedUser user;
  panels::CMacroControlUI* panel = nullptr;
  FakeHook capture;
  FakeHook* hook = &capture;
};

TEST_F(MacroPanel, WithoutMacrosTheEditorIsDisabledUntilOneIsMade) {
  EXPECT_EQ(panel->SelectedMacro(), -1);
  for (const char* name : {"macro_action_layout", "mouse_move_layout", "macro_btn_export", "macro_btn_name_sub"}) {
    EXPECT_FALSE(Find<ui::Control>(QString::fromLatin1(name))->IsEnabled()) << name;
  }
  user.answer = false;
  Click(Find<ui::Control>(QStringLiteral("macro_btn_name_add")));
  EXPECT_EQ(user.asked, std::vector<std::string>{"message_text_28"});
  EXPECT_EQ(Find<ui::List>(QStringLiteral("macro_name_list"))->Count(), 0);

  user.answer = true;
  Click(Find<ui::Control>(QStringLiteral("macro_btn_name_add")));
  EXPECT_EQ(Find<ui::List>(QStringLiteral("macro_name_list"))->Count(), 1);
  EXPECT_EQ(panel->SelectedMacro(), 0);
  EXPECT_EQ(Find<ui::Edit>(QStringLiteral("macro_edit_macroname"))->Text(), QStringLiteral("macro_1"));
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_action_layout"))->IsEnabled());
}

TEST_F(MacroPanel, RecordsFromTheCaptureUntilTheStopButtonAndSavesWhatItGot) {
  ASSERT_TRUE(panel->NewMacro().Ok());
  Click(Find<ui::Control>(QStringLiteral("macro_btn_starredio")));
  ASSERT_TRUE(panel->Recording());
  EXPECT_TRUE(hook->KeyboardInstalled());
  EXPECT_EQ(hook->Mode(), macros::kCaptureRecordAppend);
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("macro_btn_starredio"))->IsVisible());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_btn_stopredio"))->IsVisible());
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("macro_name_list"))->IsMouseEnabled());

  hook->Key(kScanA, true);
  hook->Key(kScanA, true);  // repeated while held
  hook->Key(kScanA, false);
  hook->Mouse(macros::kMsgRightDown);
  ASSERT_EQ(Rows()->Count(), 3);
  EXPECT_EQ(Row(0)->NameLabel()->ShownText(), QStringLiteral("A"));
  EXPECT_EQ(Row(0)->NameStyle(), QStringLiteral("macro_label_keyboard_style"));
  EXPECT_EQ(Row(0)->ActionStyle(), QStringLiteral("macro_label_down_style"));
  EXPECT_EQ(Row(1)->ActionLabel()->ShownText(), QStringLiteral("Release"));
  EXPECT_EQ(Row(2)->NameLabel()->ShownText(), QStringLiteral("Right button"));
  EXPECT_EQ(Row(2)->NameStyle(), QStringLiteral("macro_label_mouse_style"));
  EXPECT_EQ(Rows()->CurrentRow(), 2);
  EXPECT_TRUE(SavedEvents().empty()) << "saved before the recording stopped";

  Click(Find<ui::Control>(QStringLiteral("macro_btn_stopredio")));
  EXPECT_FALSE(panel->Recording());
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_FALSE(hook->MouseInstalled());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_name_list"))->IsMouseEnabled());
  const std::vector<MacroEvent> saved = SavedEvents();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].button, 0x04);
  EXPECT_EQ(saved[2], (MacroEvent{macros::kEventMouseButton, true, 0x02, 0}));
}

TEST_F(MacroPanel, HidingThePanelOrLeavingThePageEndsTheCapture) {
  ASSERT_TRUE(panel->NewMacro().Ok());
  ASSERT_TRUE(panel->StartRecording(QStringLiteral("macro_btn_starredio")));
  device->SetFunctionPage(kLightingPage);  // another tab hides the panel
  EXPECT_FALSE(panel->Recording());
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_btn_starredio"))->IsVisible());

  device->SetFunctionPage(kMacroPage);
  ASSERT_TRUE(panel->StartRecording(QStringLiteral("macro_btn_starredio")));
  window->hide();  // to the tray
  EXPECT_FALSE(hook->KeyboardInstalled());
  window->show();

  ASSERT_TRUE(panel->StartRecording(QStringLiteral("macro_btn_starredio")));
  // The page goes with its panel, and the panel's capture is removed before
  // it is destroyed.
  panel = nullptr;
  window.reset();
  EXPECT_FALSE(hook->KeyboardInstalled());
  EXPECT_FALSE(hook->MouseInstalled());
  EXPECT_EQ(hook->destroyed, 1);
}

TEST_F(MacroPanel, ACaptureThatCannotStartSaysWhyAndLocksNothing) {
  capture.refuse = true;
  ASSERT_TRUE(panel->NewMacro().Ok());
  EXPECT_FALSE(panel->StartRecording(QStringLiteral("macro_btn_starredio")));
  EXPECT_EQ(user.problems, std::vector<std::string>{"refused"});
  EXPECT_FALSE(panel->Recording());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_btn_starredio"))->IsVisible());
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("macro_btn_stopredio"))->IsVisible());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("macro_name_list"))->IsMouseEnabled());
}

TEST_F(MacroPanel, InsertedButtonsAndMovesAreShownAndSavedAtOnce) {
  ASSERT_TRUE(panel->NewMacro().Ok());
  ASSERT_TRUE(panel->InsertMouseEvent(QStringLiteral("left_click")));
  EXPECT_EQ(SavedEvents(), (std::vector<MacroEvent>{{macros::kEventMouseButton, true, 0x01, 50},
                                                    {macros::kEventMouseButton, false, 0x01, 50}}));
  Find<ui::Edit>(QStringLiteral("mouse_x_left_edit"))->SetText(QStringLiteral("300"));
  Click(Find<ui::Control>(QStringLiteral("macro_inset_moveleftkey_btn")));
  ASSERT_EQ(Rows()->Count(), 3);
  EXPECT_EQ(Row(2)->ActionLabel()->ShownText(), QStringLiteral("44"));
  EXPECT_EQ(Row(2)->NameLabel()->ShownText(), QStringLiteral("Move left"));
  EXPECT_EQ(SavedEvents().back(), (MacroEvent{macros::kEventHorizontalMove, true, 44, 50}));

  // The fixed pause, held to its range.
  Find<ui::CheckBox>(QStringLiteral("macro_check_time"))->SetSelected(true, false);
  Find<ui::Edit>(QStringLiteral("macro_fixed_time_edit"))->SetText(QStringLiteral("80000"));
  ASSERT_TRUE(panel->InsertMouseEvent(QStringLiteral("back_down")));
  EXPECT_EQ(Find<ui::Edit>(QStringLiteral("macro_fixed_time_edit"))->Text(), QStringLiteral("65535"));
  EXPECT_EQ(SavedEvents().back(), (MacroEvent{macros::kEventMouseButton, true, 0x08, 65535}));
}

TEST_F(MacroPanel, ADelayEditedAndLeftIsSavedAndReorderingSurvivesCancel) {
  ASSERT_TRUE(panel->NewMacro().Ok());
  ASSERT_TRUE(panel->InsertMouseEvent(QStringLiteral("left_click")));
  Row(0)->DelayEdit()->SetText(QString());
  Row(1)->DelayEdit()->SetText(QStringLiteral("70000"));
  Row(1)->DelayEdit()->Notify(QStringLiteral("killfocus"));
  EXPECT_EQ(Row(0)->DelayEdit()->Text(), QStringLiteral("0"));
  EXPECT_EQ(SavedEvents()[1].delayMs, 65535);

  Rows()->Select(1, true);
  Click(Find<ui::Control>(QStringLiteral("macro_btn_uptop")));
  Click(Find<ui::Control>(QStringLiteral("macro_btn_cancel")));
  EXPECT_EQ(Row(0)->ActionLabel()->ShownText(), QStringLiteral("Release"));
  EXPECT_EQ(Row(0)->DelayEdit()->Text(), QStringLiteral("65535"));
}

TEST_F(MacroPanel, AnEventOfAnUnnamedKindShowsTheMouseLookAndNoText) {
  ASSERT_TRUE(panel->NewMacro().Ok());
  ASSERT_TRUE(panel->Store().SaveEvents(0, std::vector<MacroEvent>{{2, true, 1, 5}}).Ok());
  panel->ReloadEvents();
  ASSERT_EQ(Rows()->Count(), 1);
  EXPECT_EQ(Row(0)->NameStyle(), QStringLiteral("macro_label_mouse_style"));
  EXPECT_TRUE(Row(0)->NameLabel()->ShownText().isEmpty());
  EXPECT_NE(Row(0)->UserData().indexOf(QStringLiteral("\"Delay\" : \"5\"")), -1) << Row(0)->UserData().toStdString();
}

TEST_F(MacroPanel, ImportExportRenameAndDeleteGoThroughTheUser) {
  TempFolder elsewhere;
  WriteFile(elsewhere / "burst.mac", R"({"Events":[{"Action":"down","Button":4,"Delay":"7","Type":10}]})");
  user.file = elsewhere / "burst.mac";
  Click(Find<ui::Control>(QStringLiteral("macro_btn_import")));
  EXPECT_EQ(user.dialogs, std::vector<std::string>{"Macro Files(*.mac) *.mac;"});
  ASSERT_EQ(panel->SelectedMacro(), 0);
  EXPECT_EQ(Rows()->Count(), 1);

  Find<ui::Edit>(QStringLiteral("macro_edit_macroname"))->SetText(QStringLiteral("  Fire "));
  Click(Find<ui::Control>(QStringLiteral("macro_btn_name_edit")));
  EXPECT_EQ(Find<ui::Edit>(QStringLiteral("macro_edit_macroname"))->Text(), QStringLiteral("Fire"));
  EXPECT_EQ(Find<ui::List>(QStringLiteral("macro_name_list"))->ItemAt(0)->Text(), QStringLiteral("Fire"));

  user.file = elsewhere / "out.mac";
  Click(Find<ui::Control>(QStringLiteral("macro_btn_export")));
  EXPECT_EQ(ReadFile(elsewhere / "out.mac"), ReadFile(elsewhere / "burst.mac"));

  Click(Find<ui::Control>(QStringLiteral("macro_btn_name_sub")));
  EXPECT_EQ(user.asked.back(), "message_text_4");
  EXPECT_EQ(Find<ui::List>(QStringLiteral("macro_name_list"))->Count(), 0);
  EXPECT_EQ(panel->SelectedMacro(), -1);
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("macro_btn_export"))->IsEnabled());
  EXPECT_TRUE(Find<ui::Edit>(QStringLiteral("macro_edit_macroname"))->Text().isEmpty());
}

}  // namespace
}  // namespace zintor::testing

// ---- the panel on a real X server ----------------------------------------------------

#include "macros/capture/x11_device_hook.h"
#include "tests/support/xvfb_server.h"

// Last: Xlib's macros clash with our names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zintor::testing {
namespace {

constexpr unsigned kXKeyA = 30 + 8;  // evdev KEY_A moved up by 8

TEST_F(MacroPanel, KeysTypedOnTheDisplayArriveThroughTheEventLoop) {
  static XvfbServer server;
  ASSERT_TRUE(server.Ok()) << server.Problem();
  ::Display* hands = XOpenDisplay(server.Display().c_str());
  ASSERT_NE(hands, nullptr);
  const std::string display = server.Display();
  panel->SetHookFactory([display] { return macros::MakeX11DeviceHook(display); });
  ASSERT_TRUE(panel->NewMacro().Ok());
  ASSERT_TRUE(panel->StartRecording(QStringLiteral("macro_btn_starredio")));
  ASSERT_NE(panel->Hook(), nullptr);
  EXPECT_TRUE(panel->Hook()->KeyboardInstalled());

  XTestFakeKeyEvent(hands, kXKeyA, True, CurrentTime);
  XTestFakeKeyEvent(hands, kXKeyA, False, CurrentTime);
  XTestFakeButtonEvent(hands, 3, True, CurrentTime);
  XTestFakeButtonEvent(hands, 3, False, CurrentTime);
  XSync(hands, False);
  // Only the interface thread's event loop delivers them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Rows()->Count() == 4; }, 5000)) << Rows()->Count();

  panel->StopRecording();
  EXPECT_FALSE(panel->Hook()->KeyboardInstalled());
  const std::vector<MacroEvent> saved = SavedEvents();
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[0], (MacroEvent{macros::kEventKey, true, 0x04, saved[0].delayMs}));
  EXPECT_EQ(saved[3], (MacroEvent{macros::kEventMouseButton, false, 0x02, 0}));
  XCloseDisplay(hands);
}

}  // namespace
}  // namespace zintor::testing

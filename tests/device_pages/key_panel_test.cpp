// The key assignment panel on the mouse page's Buttons tab: each stored
// value shown on its page and composed back, the controls applying what the
// user chooses, a keystroke taken through the capture, and the write button
// changing the simulated mouse's key table.

#include <gtest/gtest.h>

#include "macros/macro_store.h"
#include "profiles/document_paths.h"
#include "page_fixture.h"
#include "shell/panels/key_set_control_ui.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "tests/macros/fake_hook.h"
#include "tests/profiles/panel_fakes.h"

namespace zintor::testing {
namespace {

using keys::KeyAssignment;
using keys::MakeAssignment;
using macros::testing::FakeHook;
using macros::testing::ForwardingHook;

constexpr int kKeysPage = 2;
constexpr uint8_t kScanA = 0x1E;
constexpr uint8_t kScanRightShift = 0x36;
constexpr uint8_t kScanLeftCtrl = 0x1D;

class KeyPanel : public MousePage {
 protected:
  void SetUp() override {
    ui::Diagnostics problems;
    ASSERT_TRUE(context.LoadLanguage(QStringLiteral(":/lang/zintor_en.qm"), problems));
    // Three macros, so that macro 2 exists.
    macros::MacroStore store(profiles::UserFolderOf(devices::kMouseTypeWord));
    for (int m = 0; m < 3; ++m) ASSERT_TRUE(store.CreateMacro().Ok());
    ASSERT_TRUE(store.SaveEvents(2, std::vector<macros::MacroEvent>{{10, true, 4, 20}, {10, false, 4, 20}}).Ok());
    MousePage::SetUp();
    panel = Find<panels::CKeySetControlUI>(QStringLiteral("KeySetControlItem"));
    ASSERT_NE(panel, nullptr);
    panel->SetPrompts(&user);
    panel->SetHookFactory([this] { return std::make_unique<ForwardingHook>(capture); });
    device->SetFunctionPage(kKeysPage);
  }
  void TearDown() override {
    panel = nullptr;
    MousePage::TearDown();
  }

  int Page() { return Find<ui::TabLayout>(QStringLiteral("function_switch_tablayout"))->CurrentPage(); }
  ui::Combo* Combo(const char* name) { return Find<ui::Combo>(QString::fromLatin1(name)); }
  ui::Edit* Edit(const char* name) { return Find<ui::Edit>(QString::fromLatin1(name)); }
  // As the user picks an item: the combo raises its selection.
  void Choose(const char* combo, int item) { ASSERT_TRUE(Combo(combo)->SelectItem(item, true)); }
  void Type(const char* edit, const char* text) {
    Edit(edit)->SetText(QString::fromLatin1(text));
    Edit(edit)->Notify(QStringLiteral("killfocus"));
  }
  KeyAssignment Stored(int key) { return device->Logic().KeyList()[static_cast<size_t>(key)].current; }
  int Modifier() {
    for (int n = 0; n < 5; ++n) {
      if (Find<ui::Option>("key_ComBox_check_", n)->IsSelected()) return n;
    }
    return -1;
  }

  panels::CKeySetControlUI* panel = nullptr;
  FakeHook capture;
  profiles::testing::ScriptedUser user;
};

struct ShownCase {
  const char* name;
  KeyAssignment value;
  int page;
  const char* combo;  // the page's combo and its item, when it has one
  int item;
};

class KeyPanelShows : public KeyPanel, public ::testing::WithParamInterface<ShownCase> {};

// A stored value shows on its page, and composing the page gives it back.
TEST_P(KeyPanelShows, AndComposesBack) {
  const KeyAssignment standard = MakeAssignment(0x10, 0x01, 0x00);
  panel->SetKey(GetParam().value, standard);
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("keyset_layout"))->IsVisible());
  EXPECT_EQ(Page(), GetParam().page);
  EXPECT_EQ(Combo("keyset_function_combo")->ItemAt(Combo("keyset_function_combo")->CurrentIndex())->userData,
            QString::number(GetParam().page));
  if (GetParam().combo != nullptr) {
    EXPECT_EQ(Combo(GetParam().combo)->CurrentIndex(), GetParam().item);
  }
  EXPECT_EQ(panel->Compose(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, KeyPanelShows,
    ::testing::Values(ShownCase{"Default", MakeAssignment(0x10, 0x01, 0x00), 0, nullptr, 0},
                      ShownCase{"RightButton", MakeAssignment(0x10, 0x02, 0x00), 1, "keyset_mousekey_combo", 2},
                      ShownCase{"SwingRight", MakeAssignment(0x11, 0x23, 0x85), 2, "keyset_mouseswing_combo", 1},
                      ShownCase{"WheelDown", MakeAssignment(0x12, 0x12, 0xFD), 3, "keyset_mousewheel_combo", 1},
                      ShownCase{"DpiLoop", MakeAssignment(0x13, 0x03, 0x00), 4, "keyset_mousedpi_combo", 2},
                      ShownCase{"Fire", MakeAssignment(0x14, 80, 3), 5, nullptr, 0},
                      ShownCase{"CtrlA", MakeAssignment(0x20, 0x01, 0x04), 6, nullptr, 0},
                      ShownCase{"Play", MakeAssignment(0x30, 0xCD, 0x00), 7, "keyset_media_combo", 1},
                      ShownCase{"Sleep", MakeAssignment(0x40, 0x02, 0x00), 8, "keyset_system_combo", 1},
                      ShownCase{"MacroWhileHeld", MakeAssignment(0x70, 0x02, 0x01), 9, "keyset_macro_over_combo", 1},
                      ShownCase{"MacroFiveTimes", MakeAssignment(0x71, 0x02, 0x05), 9, "keyset_macro_over_combo", 4},
                      ShownCase{"Gun3", MakeAssignment(0x72, 0x03, 0x00), 10, "keyset_gunkey_combo", 3},
                      ShownCase{"Copy", MakeAssignment(0x20, 0x10, 0x06), 11, "keyset_combokey_combo", 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyPanel, DetailsOfTheShownPages) {
  panel->SetKey(MakeAssignment(0x12, 0x12, 0xFD), {});
  EXPECT_EQ(Edit("keyset_mousewheel_num_edit")->Text(), "3");
  EXPECT_EQ(Edit("keyset_mousewheel_delay_edit")->Text(), "1");
  EXPECT_EQ(Edit("keyset_mousewheel_speed_edit")->Text(), "2");

  panel->SetKey(MakeAssignment(0x20, 0x01, 0x04), {});
  EXPECT_EQ(Modifier(), 1);
  EXPECT_EQ(Edit("keyset_keyboard_text_edit")->Text(), context.Text(QStringLiteral("keyboard_key_A")));

  panel->SetKey(MakeAssignment(0x71, 0x02, 0x05), {});
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("keyset_macro_cycle_layout"))->IsVisible());
  EXPECT_EQ(Edit("keyset_macro_cycle_edit")->Text(), "5");
  panel->SetKey(MakeAssignment(0x70, 0x02, 0x01), {});
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("keyset_macro_cycle_layout"))->IsVisible());

  // A macro the list does not have shows none, and composing keeps the value.
  panel->SetKey(MakeAssignment(0x70, 0x03, 0x00), {});
  EXPECT_EQ(Combo("keyset_macro_combo")->CurrentIndex(), -1);
  EXPECT_EQ(panel->Compose(), MakeAssignment(0x70, 0x03, 0x00));

  // A keyboard value naming no key clears the stored current value.
  panel->SetKey(MakeAssignment(0x20, 0x00, 0xF0), {});
  EXPECT_EQ(Modifier(), -1);
  EXPECT_EQ(panel->Current(), MakeAssignment(0x20, 0, 0));

  // A function the mouse's panel does not offer hides the editor.
  panel->SetKey(MakeAssignment(0x15, 0x03, 0x00), {});
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("keyset_layout"))->IsVisible());
}

TEST_F(KeyPanel, ChoicesApplyToTheSelectedKeyAndTheProfile) {
  Connect();
  device->SelectKey(0);
  EXPECT_FALSE(panel->Unsaved());
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("key_butt_prosave"))->IsEnabled());

  Choose("keyset_function_combo", 1);
  Choose("keyset_mousekey_combo", 2);
  EXPECT_EQ(Stored(0), MakeAssignment(0x10, 0x02, 0x00));
  EXPECT_TRUE(panel->Unsaved());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("key_butt_prosave"))->IsEnabled());

  device->SelectKey(3);
  Choose("keyset_function_combo", 3);
  Type("keyset_mousewheel_num_edit", "3");
  Type("keyset_mousewheel_delay_edit", "1");
  Type("keyset_mousewheel_speed_edit", "2x");  // text after the number is ignored
  Choose("keyset_mousewheel_combo", 1);
  EXPECT_EQ(Stored(3), MakeAssignment(0x12, 0x12, 0xFD));

  device->SelectKey(4);
  Choose("keyset_function_combo", 9);
  Choose("keyset_macro_combo", 2);
  Choose("keyset_macro_over_combo", 4);
  Type("keyset_macro_cycle_edit", "5");
  EXPECT_EQ(Stored(4), MakeAssignment(0x71, 0x02, 0x05));
  Choose("keyset_macro_over_combo", 1);
  EXPECT_EQ(Stored(4), MakeAssignment(0x70, 0x02, 0x01));

  // The profile's document keeps them; key 0's default is unchanged.
  device->Logic().LoadProfileDocument();
  EXPECT_EQ(Stored(0), MakeAssignment(0x10, 0x02, 0x00));
  EXPECT_EQ(device->Logic().KeyList()[0].defaultValue, MakeAssignment(0x10, 0x01, 0x00));
  EXPECT_EQ(Stored(4), MakeAssignment(0x70, 0x02, 0x01));

  // Default shows the default without storing it; revert shows the current one again.
  Find<ui::Button>(QStringLiteral("key_butt_keydefalut"))->Notify(QStringLiteral("click"));
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Stored(4), MakeAssignment(0x70, 0x02, 0x01));
  Find<ui::Button>(QStringLiteral("key_butt_keycancel"))->Notify(QStringLiteral("click"));
  EXPECT_EQ(Page(), 9);
}

TEST_F(KeyPanel, AKeystrokeIsTakenThroughTheCapture) {
  Connect();
  device->SelectKey(1);
  Choose("keyset_function_combo", 6);
  EXPECT_EQ(Stored(1), MakeAssignment(0x20, 0, 0));
  Edit("keyset_keyboard_text_edit")->Notify(QStringLiteral("setfocus"));
  ASSERT_TRUE(capture.KeyboardInstalled());
  EXPECT_EQ(capture.Mode(), macros::kCaptureSingleKey);

  // Right Shift: the Shift option, an empty edit, the left-hand bit stored.
  capture.Key(kScanRightShift, true, true);
  EXPECT_EQ(Modifier(), 2);
  EXPECT_TRUE(Edit("keyset_keyboard_text_edit")->Text().isEmpty());
  EXPECT_EQ(Stored(1), MakeAssignment(0x20, 0x02, 0x00));

  // With Ctrl chosen, A.
  capture.Key(kScanLeftCtrl, true);
  capture.Key(kScanA, false);  // releases change nothing
  EXPECT_EQ(Stored(1), MakeAssignment(0x20, 0x01, 0x00));
  capture.Key(kScanA, true);
  EXPECT_EQ(Stored(1), MakeAssignment(0x20, 0x01, 0x04));
  EXPECT_EQ(Edit("keyset_keyboard_text_edit")->Text(), context.Text(QStringLiteral("keyboard_key_A")));

  // A code outside the table changes nothing; leaving the edit ends the capture.
  capture.Key(0x59, true);
  EXPECT_EQ(Stored(1), MakeAssignment(0x20, 0x01, 0x04));
  Edit("keyset_keyboard_text_edit")->Notify(QStringLiteral("killfocus"));
  EXPECT_FALSE(capture.KeyboardInstalled());
}

TEST_F(KeyPanel, TheWriteButtonChangesTheMousesTable) {
  Connect();
  device->SelectKey(4);
  Choose("keyset_function_combo", 7);
  Choose("keyset_media_combo", 1);
  ASSERT_EQ(mouse->MemorySnapshot().keys[12], 0x10) << "nothing is sent before the write";
  Find<ui::Button>(QStringLiteral("key_butt_prosave"))->Notify(QStringLiteral("click"));
  // Written by the mouse's worker: the panel hears of it once that is done.
  EXPECT_TRUE(panel->Unsaved());
  Settle();
  const std::vector<uint8_t> keys = mouse->MemorySnapshot().keys;
  EXPECT_EQ(std::vector<uint8_t>(keys.begin() + 12, keys.begin() + 15), (std::vector<uint8_t>{0x30, 0xCD, 0x00}));
  EXPECT_FALSE(panel->Unsaved());
  EXPECT_TRUE(user.told.empty());
  EXPECT_EQ(mouse->MacroBlockCheck(), sim::BlockCheck::Valid);
}

class TinyMacroMemory : public KeyPanel {
 protected:
  TinyMacroMemory() { mouse = MakeMouse(); }
  static std::shared_ptr<sim::SimMouse> MakeMouse() {
    sim::MouseConfig config;
    config.macroUnits = 0;
    return std::make_shared<sim::SimMouse>("tiny", sim::MouseModel::Cable, config);
  }
  void SetUp() override {
    backend.Add(mouse);
    KeyPanel::SetUp();
  }
};

TEST_F(TinyMacroMemory, MacrosThatDoNotFitAreToldAndStayUnsaved) {
  Connect();
  const std::vector<uint8_t> before = mouse->MemorySnapshot().keys;
  device->SelectKey(2);
  Choose("keyset_function_combo", 9);
  Choose("keyset_macro_combo", 2);
  Find<ui::Button>(QStringLiteral("key_butt_prosave"))->Notify(QStringLiteral("click"));
  Settle();
  // 16 + 2 + 4 + 2 × 4 = 30 bytes into none: 30 ÷ 4 + 1.
  ASSERT_EQ(user.problems.size(), 1u);
  EXPECT_NE(user.problems[0].find("about 8 events"), std::string::npos) << user.problems[0];
  EXPECT_TRUE(panel->Unsaved());
  EXPECT_EQ(mouse->MemorySnapshot().keys, before);
}

}  // namespace
}  // namespace zintor::testing

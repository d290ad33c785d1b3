// The keyboard page's Buttons and Macros tabs on a simulated keyboard: a key
// clicked on the Buttons page goes to the key panel, what the panel makes
// reaches the profile and, on the write or default button, the keyboard's
// key table; a macro from the keyboard's own list goes with its block.

#include <gtest/gtest.h>

#include <QTest>

#include "keys/keyboard_logical_keys.h"
#include "macros/macro_store.h"
#include "profiles/document_paths.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/panels/key_set_control_ui.h"
#include "shell/panels/macro_control_ui.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "sim/keyboard_memory.h"
#include "sim/sim_backend.h"
#include "sim/sim_keyboard.h"
#include "tests/profiles/panel_fakes.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {
namespace {

using keys::KeyAssignment;
using keys::MakeAssignment;

constexpr int kLightingPage = 1;
constexpr int kButtonsPage = 2;
constexpr int kMacrosPage = 3;
constexpr int kKeyA = 64;
constexpr int kKeyEsc = 0;

class KeyboardKeysPage : public ::testing::Test {
 protected:
  KeyboardKeysPage() : keyboard(std::make_shared<sim::SimKeyboard>("keyboard", false)) {
    backend.Add(keyboard);
    ui::RegisterCustomControls(context.Factory());
    devices::RegisterDeviceControls(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
  }

  void SetUp() override {
    // One macro in the keyboard's list before the page is built.
    macros::MacroStore store(profiles::UserFolderOf(devices::kKeyboardTypeWord));
    ASSERT_TRUE(store.CreateMacro().Ok());
    ASSERT_TRUE(store.SaveEvents(0, std::vector<macros::MacroEvent>{{10, true, 4, 20}, {10, false, 4, 20}}).Ok());

    window = std::make_unique<ui::Window>(context);
    ASSERT_TRUE(window->Build(kLayout, QStringLiteral("KeyboardWnd")));
    device = dynamic_cast<devices::CTessarinKeyboardDevice*>(window->Root());
    ASSERT_NE(device, nullptr);
    device->UseBackend(backend);
    device->Logic().Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    device->Logic().SetSleepFunction([](std::chrono::milliseconds) {});
    // The effects stand still: the keys' frames are not what these tests look at.
    device->SetClock([] { return uint64_t{0}; });
    device->SetPageLayoutFile(kLayout);
    device->SetKeyCount(static_cast<int>(keys::kLogicalKeyCount));
    device->SetZoneCount(static_cast<int>(keys::kLogicalKeyCount));
    device->SetModelIndex(devices::KeyboardModelIndex());
    device->InitPage();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    panel = window->Find<panels::CKeySetControlUI>(QStringLiteral("KeySetControlItem"));
    ASSERT_NE(panel, nullptr);
    panel->SetPrompts(&user);

    ASSERT_TRUE(device->AttachCommand(keyboard->CommandPath(), false));
    device->OnConnected();
    Settle();
  }
  void TearDown() override { window.reset(); }

  void Settle() { ASSERT_TRUE(device->SettleDeviceWork(std::chrono::seconds(10))); }
  void ClickKey(int key) {
    auto* button = window->Find<ui::CDeviceKeyButtonUI>(QStringLiteral("key_") + QString::number(key));
    ASSERT_NE(button, nullptr);
    button->Notify(QStringLiteral("click"));
    Settle();
  }
  void Choose(const char* combo, int item) {
    auto* control = window->Find<ui::Combo>(QString::fromLatin1(combo));
    ASSERT_NE(control, nullptr) << combo;
    ASSERT_TRUE(control->SelectItem(item, true));
    Settle();
  }
  void Press(const char* button) {
    auto* control = window->Find<ui::Control>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << button;
    control->Notify(QStringLiteral("click"));
    Settle();
  }
  KeyAssignment Stored(int key) { return device->Logic().KeyList()[static_cast<size_t>(key)].current; }
  // The 3 bytes of the keyboard's key table at logical key `key`'s position.
  std::vector<uint8_t> Held(int key) {
    const size_t at = 3u * device->Logic().KeyPositions()[static_cast<size_t>(key)];
    const std::vector<uint8_t> table = keyboard->MemorySnapshot().keys;
    return {table.begin() + static_cast<std::ptrdiff_t>(at), table.begin() + static_cast<std::ptrdiff_t>(at + 3)};
  }

  static inline const QString kLayout = QStringLiteral("XML/DeviceXml/keyboarddevice.xml");
  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimKeyboard> keyboard;
  ui::UiContext context;
  std::unique_ptr<ui::Window> window;
  devices::CTessarinKeyboardDevice* device = nullptr;
  panels::CKeySetControlUI* panel = nullptr;
  profiles::testing::ScriptedUser user;
};

TEST_F(KeyboardKeysPage, AKeyClickedOnTheButtonsPageGoesToTheKeyPanelAndIsNotPainted) {
  device->SetFunctionPage(kLightingPage);
  ClickKey(kKeyA);
  EXPECT_EQ(device->SelectedKey(), -1) << "on the lighting page a click paints";

  device->SetFunctionPage(kButtonsPage);
  EXPECT_EQ(window->Find<ui::TabLayout>(QStringLiteral("device_key_function_switch"))->CurrentPage(), 1);
  ClickKey(kKeyA);
  EXPECT_EQ(device->SelectedKey(), kKeyA);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(panel->Default(), MakeAssignment(0x20, 0x00, 0x04));
  EXPECT_TRUE(window->Find<ui::CDeviceKeyButtonUI>(QStringLiteral("key_64"))->IsSelectMarked());
  EXPECT_FALSE(window->Find<ui::CDeviceKeyButtonUI>(QStringLiteral("key_0"))->IsSelectMarked());

  // The keyboard offers neither the DPI functions nor the gun keys.
  auto* functions = window->Find<ui::Combo>(QStringLiteral("keyset_function_combo"));
  EXPECT_FALSE(functions->ItemAt(functions->FindUserData(QStringLiteral("4")))->visible);
  EXPECT_FALSE(functions->ItemAt(functions->FindUserData(QStringLiteral("10")))->visible);
  EXPECT_TRUE(functions->ItemAt(functions->FindUserData(QStringLiteral("9")))->visible);
}

TEST_F(KeyboardKeysPage, TheWriteButtonChangesTheKeyboardsTableAndDefaultRestoresItAtOnce) {
  device->SetFunctionPage(kButtonsPage);
  ClickKey(kKeyA);
  Choose("keyset_function_combo", 7);
  Choose("keyset_media_combo", 1);
  EXPECT_EQ(Stored(kKeyA), MakeAssignment(0x30, 0xCD, 0x00));
  ASSERT_EQ(Held(kKeyA), (std::vector<uint8_t>{0x20, 0x00, 0x04})) << "nothing is sent before the write";
  EXPECT_TRUE(window->Find<ui::CDeviceKeyButtonUI>(QStringLiteral("key_64"))->IsKeySetShown());

  Press("key_butt_prosave");
  EXPECT_EQ(Held(kKeyA), (std::vector<uint8_t>{0x30, 0xCD, 0x00}));
  EXPECT_FALSE(panel->Unsaved());
  EXPECT_TRUE(user.told.empty());

  // On the keyboard the default button applies and writes in one go.
  Press("key_butt_keydefalut");
  EXPECT_EQ(Stored(kKeyA), MakeAssignment(0x20, 0x00, 0x04));
  EXPECT_EQ(Held(kKeyA), (std::vector<uint8_t>{0x20, 0x00, 0x04}));
  EXPECT_FALSE(window->Find<ui::CDeviceKeyButtonUI>(QStringLiteral("key_64"))->IsKeySetShown());
}

TEST_F(KeyboardKeysPage, AMacroOfTheKeyboardsListGoesWithItsKey) {
  device->SetFunctionPage(kMacrosPage);
  auto* macros = window->Find<panels::CMacroControlUI>(QStringLiteral("MacroControlItem"));
  ASSERT_NE(macros, nullptr);
  EXPECT_TRUE(macros->IsVisible());
  EXPECT_EQ(macros->Store().Folder(), profiles::UserFolderOf(devices::kKeyboardTypeWord));
  EXPECT_EQ(window->Find<ui::TabLayout>(QStringLiteral("device_function_switch"))->CurrentPage(),
            devices::keyboard_tab::kMacros);

  device->SetFunctionPage(kButtonsPage);
  ClickKey(kKeyEsc);
  Choose("keyset_function_combo", 9);
  Choose("keyset_macro_combo", 0);
  EXPECT_EQ(Stored(kKeyEsc), MakeAssignment(0x70, 0x00, 0x00));
  Press("key_butt_prosave");
  EXPECT_EQ(Held(kKeyEsc), (std::vector<uint8_t>{0x70, 0x00, 0x00}));
  EXPECT_EQ(keyboard->MacroBlockCheck(), sim::BlockCheck::Valid);
  const std::vector<uint8_t> block = keyboard->MemorySnapshot().macro;
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 5), (std::vector<uint8_t>{0xAA, 0x55, 30, 0, 1}));
}

}  // namespace
}  // namespace zintor::testing

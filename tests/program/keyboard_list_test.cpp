// The main window with a simulated keyboard: on its receiver alone it gets
// its item and page as the keyboard, with the battery and the wireless
// label, and plugging its cable in moves it over without a second item.

#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/ui/container.h"
#include "sim/sim_keyboard.h"

namespace zintor::testing {
namespace {

using app::Family;

class KeyboardListTest : public MainWindowTest {
 protected:
  devices::CTessarinKeyboardDevice* Keyboard() const {
    const auto& keyboards = window->Devices(Family::Keyboards);
    return keyboards.empty() ? nullptr : dynamic_cast<devices::CTessarinKeyboardDevice*>(keyboards[0]);
  }
  // Attached, shown, read, and its keys lit by the preview thread.
  bool Ready(devices::CTessarinKeyboardDevice* keyboard) const {
    const app::CDeviceOptionUI* item = keyboard ? window->ItemOf(keyboard) : nullptr;
    return item && keyboard->IsConnected() && item->IsShown() && !keyboard->DeviceWorkPending() &&
           keyboard->LightingThreadRunning();
  }
  // The keyboard's battery display comes after the two the window starts with.
  static constexpr int kDisplay = 2;
};

TEST_F(KeyboardListTest, OnItsReceiverAloneTheKeyboardGetsItsPageAndKeepsItOnItsCable) {
  auto receiver = std::make_shared<sim::SimKeyboard>("keyboard-receiver", true);
  backend.Add(receiver);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Keyboard()) && PowerText(kDisplay) != QStringLiteral("--%"); }, 15000));
  devices::CTessarinKeyboardDevice* device = Keyboard();
  EXPECT_TRUE(device->ViaReceiver());
  EXPECT_EQ(window->CurrentDevice(), device);
  auto* pages = window->Find<ui::TabLayout>(QStringLiteral("device_switch"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->ItemAt(pages->CurrentPage()), device);
  EXPECT_TRUE(PartVisible(QStringLiteral("device_wuxian_logo_text"), kDisplay));
  const size_t items = window->Items().size();

  auto cable = std::make_shared<sim::SimKeyboard>("keyboard", false);
  backend.Add(cable);
  ASSERT_TRUE(RunUntil([&] { return device->IsConnected() && !device->ViaReceiver(); }));
  ASSERT_TRUE(RunUntil([&] { return PartVisible(QStringLiteral("device_youxian_logo_text"), kDisplay); }));
  EXPECT_EQ(Keyboard(), device);
  EXPECT_EQ(window->Devices(Family::Keyboards).size(), 1u);
  EXPECT_EQ(window->Items().size(), items);
  EXPECT_EQ(window->CurrentDevice(), device);
}

}  // namespace
}  // namespace zintor::testing

// The main window with a simulated mouse pad: the pad that binds gets its
// own item and page (and is the only device with a page), the tabs of what
// the pad has not are hidden, its notification channel carries its re-read
// request to the page, and unplugging it frees the page.

#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "shell/pages/mouse_pad_device_page.h"
#include "shell/ui/container.h"
#include "sim/sim_mouse_pad.h"

namespace zintor::testing {
namespace {

using app::Family;

class MousePadListTest : public MainWindowTest {
 protected:
  devices::CTessarinMousePadDevice* Pad() const {
    const auto& pads = window->Devices(Family::MousePads);
    return pads.empty() ? nullptr : dynamic_cast<devices::CTessarinMousePadDevice*>(pads[0]);
  }
  bool Shown(devices::CTessarinMousePadDevice* pad) const {
    const app::CDeviceOptionUI* item = pad ? window->ItemOf(pad) : nullptr;
    return item && pad->IsConnected() && item->IsShown();
  }
  // The pad's logic, once its worker has finished what was asked of it.
  bool Settled(devices::CTessarinMousePadDevice* pad) const { return pad && !pad->DeviceWorkPending(); }
};

TEST_F(MousePadListTest, ABoundPadGetsItsPageAndFollowsItsRereadRequest) {
  auto pad = std::make_shared<sim::SimMousePad>("mouse-pad");
  backend.Add(pad);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Shown(Pad()) && Settled(Pad()); }));
  devices::CTessarinMousePadDevice* device = Pad();
  // The mouse rows have their items from the start, but no page without a mouse.
  EXPECT_TRUE(window->Devices(Family::Mice).empty());
  EXPECT_EQ(window->Find<ui::TabLayout>(QStringLiteral("device_switch"))->Count(), 1) << "the pad's page alone";
  EXPECT_EQ(window->CurrentDevice(), device);
  auto* pages = window->Find<ui::TabLayout>(QStringLiteral("device_switch"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->ItemAt(pages->CurrentPage()), device);
  for (int z = 0; z < 15; ++z) EXPECT_NE(device->ZoneButton(z), nullptr) << z;
  EXPECT_EQ(device->Logic().GetModelIndex(), 2);

  // The pad's own profile button: the page reads the pad again.
  ASSERT_TRUE(RunUntil([&] { return Settled(device) && device->Logic().NotificationOpen(devices::kNotifyCable); }));
  pad->SwitchProfile(1);
  ASSERT_TRUE(RunUntil([&] { return Settled(device) && device->Logic().SettingsRead(); }));
  EXPECT_EQ(device->Logic().ActiveProfile(), 1);

  // The pad has lighting only: the tabs of buttons, macros, performance and
  // settings are not offered while it is the current device.
  for (const char* hidden : {"key_Op_tab", "macro_Op_tab", "system_Op_tab", "performance_Op_tab"}) {
    EXPECT_FALSE(Control(hidden)->IsVisible()) << hidden;
  }
  for (const char* shown : {"deng_Op_tab", "About_Op_tab"}) EXPECT_TRUE(Control(shown)->IsVisible()) << shown;

  pad->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !device->IsConnected() && !window->ItemOf(device)->IsShown(); }));
  EXPECT_FALSE(device->LightingThreadRunning() && device->PreviewAnimating());
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());
}

}  // namespace
}  // namespace zintor::testing

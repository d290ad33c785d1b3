// The main window with a simulated mouse pad: the pad that binds gets its
// own item and page, its notification channel carries its re-read request
// to the page, and unplugging it frees the page.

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
};

TEST_F(MousePadListTest, ABoundPadGetsItsPageAndFollowsItsRereadRequest) {
  auto pad = std::make_shared<sim::SimMousePad>("mouse-pad");
  backend.Add(pad);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Shown(Pad()); }));
  devices::CTessarinMousePadDevice* device = Pad();
  EXPECT_EQ(window->CurrentDevice(), device);
  auto* pages = window->Find<ui::TabLayout>(QStringLiteral("device_switch"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->ItemAt(pages->CurrentPage()), device);
  for (int z = 0; z < 15; ++z) EXPECT_NE(device->ZoneButton(z), nullptr) << z;
  EXPECT_EQ(device->Logic().GetModelIndex(), 2);

  // The pad's own profile button: the page reads the pad again.
  ASSERT_TRUE(RunUntil([&] { return device->Logic().NotificationOpen(devices::kNotifyCable); }));
  pad->SwitchProfile(1);
  ASSERT_TRUE(RunUntil([&] { return device->Logic().SettingsRead(); }));
  EXPECT_EQ(device->Logic().ActiveProfile(), 1);

  pad->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !device->IsConnected() && !window->ItemOf(device)->IsShown(); }));
  EXPECT_FALSE(device->LightingThreadRunning() && device->PreviewAnimating());
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());
}

}  // namespace
}  // namespace zintor::testing

// The main window with a simulated headset: the headset that binds gets its
// own item and page, the page's own tabs join the caption's, and unplugging
// it frees the page.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "main_window_fixture.h"
#include "shell/pages/headset_device_page.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "sim/sim_headset.h"

namespace zintor::testing {
namespace {

using app::Family;

class HeadsetListTest : public MainWindowTest {
 protected:
  // No audio library: the page must work, and say so, without one.
  HeadsetListTest() { setenv("ZINTOR_CONFLIB", "/nonexistent/libosConfLib.so", 1); }
  ~HeadsetListTest() override { unsetenv("ZINTOR_CONFLIB"); }

  devices::CTessarinHS6533Device* Headset() const {
    const auto& headsets = window->Devices(Family::Headsets);
    return headsets.empty() ? nullptr : dynamic_cast<devices::CTessarinHS6533Device*>(headsets[0]);
  }
  bool Shown(devices::CTessarinHS6533Device* headset) const {
    const app::CDeviceOptionUI* item = headset ? window->ItemOf(headset) : nullptr;
    return item && headset->IsConnected() && item->IsShown();
  }
};

TEST_F(HeadsetListTest, ABoundHeadsetGetsItsPageWithItsOwnTabs) {
  auto headset = std::make_shared<sim::SimHeadset>("headset");
  backend.Add(headset);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Shown(Headset()); }));
  devices::CTessarinHS6533Device* device = Headset();
  EXPECT_EQ(window->CurrentDevice(), device);
  for (int z = 0; z < 13; ++z) EXPECT_NE(device->ZoneButton(z), nullptr) << z;
  ASSERT_TRUE(RunUntil([&] { return device->Hid().NotificationOpen(devices::kNotifyCable); }));

  // The page's "Sound" tab is one of the window's page tabs.
  auto* sound = dynamic_cast<ui::Option*>(Control("6533_voice_Op_tab"));
  auto* lighting = dynamic_cast<ui::Option*>(Control("deng_Op_tab"));
  auto* tabs = device->Find<ui::TabLayout>(QStringLiteral("device_function_switch"));
  ASSERT_TRUE(sound && lighting && tabs);
  sound->SetSelected(true, true);
  EXPECT_EQ(tabs->CurrentPage(), 1);
  EXPECT_FALSE(lighting->IsSelected());
  lighting->SetSelected(true, true);
  EXPECT_EQ(tabs->CurrentPage(), 0);
  EXPECT_FALSE(sound->IsSelected());
  ASSERT_TRUE(RunUntil([&] { return device->AudioStarted() && device->SettleDeviceWork(std::chrono::seconds(5)); }));
  EXPECT_FALSE(device->SoundNote().isEmpty()) << "without the library the page says why";

  headset->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !device->IsConnected() && !window->ItemOf(device)->IsShown(); }));
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());
}

}  // namespace
}  // namespace zintor::testing

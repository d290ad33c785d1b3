// The main window's device list on simulated mice: items and pages for
// devices present at start-up, unplugging and plugging back, the hand-over
// between cable and receiver, the battery display, the receiver link, the
// selection when a device goes, and an attach that fails at first.

#include <gtest/gtest.h>

#include <atomic>

#include "hid/hid_backend.h"
#include "main_window_fixture.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/edit.h"
#include <QTest>

namespace zintor::testing {
namespace {

using app::Family;
using sim::MouseModel;

TEST_F(MainWindowTest, AMousePresentAtStartUpGetsAnItemAndAPage) {
  Plug(MouseModel::Cable);
  Open();
  // The first two presentation rows have items from the start, hidden.
  ASSERT_EQ(window->Items().size(), 2u);
  ASSERT_EQ(window->Devices(Family::Mice).size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));

  EXPECT_TRUE(Item(0)->IsSelected());
  EXPECT_FALSE(Item(1)->IsShown());
  EXPECT_EQ(window->CurrentDevice(), Mouse());
  EXPECT_FALSE(Mouse()->ViaReceiver());
  auto* pages = window->Find<ui::TabLayout>(QStringLiteral("device_switch"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->CurrentPage(), Item(0)->PageIndex());
  EXPECT_EQ(pages->ItemAt(pages->CurrentPage()), Mouse());
  EXPECT_FALSE(Control("No_device_Link")->IsVisible());
  EXPECT_TRUE(window->isVisible()) << "a binding brings the window up";
  // The page shows what was read from the mouse: stage 2 of the factory settings.
  EXPECT_EQ(Mouse()->Find<ui::Edit>(QStringLiteral("DPI_edit_1"))->Text(), QStringLiteral("800"));
}

TEST_F(MainWindowTest, WithNothingPluggedInTheHintShowsAndTheWindowComesUp) {
  Open();
  ASSERT_TRUE(RunUntil([&] { return window->isVisible(); })) << "the first scan brings the window up";
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());
  EXPECT_FALSE(Control("device_power_switch")->IsVisible());
  EXPECT_EQ(window->CurrentDevice(), nullptr);
}

TEST_F(MainWindowTest, UnpluggingFreesTheDeviceAndPluggingBackReattachesTheSameObject) {
  auto mouse = Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  devices::CTessarinMouseDevice* device = Mouse();
  const int pages = window->Find<ui::TabLayout>(QStringLiteral("device_switch"))->Count();

  mouse->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !device->IsConnected() && !Item(0)->IsShown(); }));
  EXPECT_FALSE(window->DeviceShown());
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());

  mouse->Plug();
  ASSERT_TRUE(RunUntil([&] { return device->IsConnected() && Item(0)->IsShown(); }));
  EXPECT_EQ(Mouse(), device);
  EXPECT_EQ(window->Items().size(), 2u);
  EXPECT_EQ(window->Devices(Family::Mice).size(), 2u);
  EXPECT_EQ(window->Find<ui::TabLayout>(QStringLiteral("device_switch"))->Count(), pages);
  EXPECT_EQ(window->CurrentDevice(), device);
  EXPECT_FALSE(Control("No_device_Link")->IsVisible());
}

TEST_F(MainWindowTest, MovingBetweenCableAndReceiverKeepsOneObjectItemAndPage) {
  Plug(MouseModel::Receiver, "receiver");
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()) && PowerText() != QStringLiteral("--%"); }));
  devices::CTessarinMouseDevice* device = Mouse();
  EXPECT_TRUE(device->ViaReceiver());
  EXPECT_TRUE(PartVisible(QStringLiteral("device_wuxian_logo_text")));
  const int page = Item(0)->PageIndex();

  // The cable goes in: the mouse moves to it.
  auto cable = Plug(MouseModel::Cable, "cable");
  ASSERT_TRUE(RunUntil([&] { return device->IsConnected() && !device->ViaReceiver(); }));
  ASSERT_TRUE(RunUntil([&] { return PartVisible(QStringLiteral("device_youxian_logo_text")); }));
  EXPECT_EQ(Mouse(), device);
  EXPECT_EQ(window->Items().size(), 2u);
  EXPECT_EQ(Item(0)->PageIndex(), page);
  EXPECT_TRUE(Item(0)->IsShown());
  EXPECT_EQ(window->CurrentDevice(), device);

  // The cable comes out: back to the receiver, still the same object.
  cable->Unplug();
  ASSERT_TRUE(RunUntil([&] { return device->IsConnected() && device->ViaReceiver(); }));
  ASSERT_TRUE(RunUntil([&] { return PartVisible(QStringLiteral("device_wuxian_logo_text")); }));
  EXPECT_EQ(Mouse(), device);
  EXPECT_EQ(window->Items().size(), 2u);
  EXPECT_TRUE(Item(0)->IsShown());
}

TEST_F(MainWindowTest, TheBatteryDisplayShowsTheSimulatedLevel) {
  auto mouse = Plug(MouseModel::Cable);
  mouse->SetBattery(63);
  Open();
  ASSERT_TRUE(RunUntil([&] { return PowerText() == QStringLiteral("63%"); }));
  EXPECT_TRUE(PartVisible(QStringLiteral("device_youxian_logo_text")));
  EXPECT_FALSE(PartVisible(QStringLiteral("device_wuxian_logo_text")));
  EXPECT_TRUE(Control("device_power_switch")->IsVisible());
}

TEST_F(MainWindowTest, AReceiverWhoseMouseDoesNotAnswerKeepsTheItemHidden) {
  auto receiver = Plug(MouseModel::Receiver, "receiver");
  receiver->SetLinked(false);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Mouse()->IsConnected(); }));
  RunFor(300);
  EXPECT_FALSE(Item(0)->IsShown()) << "the receiver is there, the mouse is not";
  EXPECT_TRUE(Control("No_device_Link")->IsVisible());

  // The mouse is switched on: the item appears at the next try.
  receiver->SetLinked(true);
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  // And switched off again: the link check drops it while the receiver stays.
  receiver->SetLinked(false);
  ASSERT_TRUE(RunUntil([&] { return !Item(0)->IsShown(); }));
  EXPECT_TRUE(Mouse()->IsConnected());
}

TEST_F(MainWindowTest, UnpluggingTheSelectedDeviceSelectsTheOtherOne) {
  auto cable = Plug(MouseModel::Cable, "cable");
  // The second receiver model stands for the second mouse row.
  Plug(MouseModel::SecondReceiver, "second");
  Open();
  ASSERT_TRUE(RunUntil([&] { return Item(0)->IsShown() && Item(1)->IsShown(); }));
  EXPECT_TRUE(Item(0)->IsSelected());
  EXPECT_TRUE(Item(0)->SyncCheck()->IsVisible()) << "two devices can share one lighting";
  // Two mice in the selector are told apart.
  auto name = [&](int item) { return Item(item)->FindControl(QStringLiteral("device_select_name"))->ShownText(); };
  EXPECT_EQ(name(0), context.Text("ms_device_name_text"));
  EXPECT_EQ(name(1), context.Text("ms_device_name_text") + " 2");

  // Previous on the first shown item and next on the last do nothing.
  window->SelectPrevious();
  EXPECT_TRUE(Item(0)->IsSelected());
  window->SelectNext();
  EXPECT_TRUE(Item(1)->IsSelected());
  EXPECT_EQ(window->CurrentDevice(), window->Devices(Family::Mice)[1]);
  window->SelectNext();
  EXPECT_TRUE(Item(1)->IsSelected());
  window->SelectPrevious();
  ASSERT_TRUE(Item(0)->IsSelected());

  cable->Unplug();
  ASSERT_TRUE(RunUntil([&] { return !Item(0)->IsShown(); }));
  EXPECT_TRUE(Item(1)->IsSelected());
  EXPECT_EQ(window->CurrentDevice(), window->Devices(Family::Mice)[1]);
  EXPECT_EQ(window->Find<ui::TabLayout>(QStringLiteral("device_switch"))->CurrentPage(), Item(1)->PageIndex());
  EXPECT_FALSE(Item(1)->SyncCheck()->IsVisible());
  EXPECT_FALSE(Control("No_device_Link")->IsVisible());
  EXPECT_EQ(name(1), context.Text("ms_device_name_text")) << "alone again, the mouse needs no number";
}

TEST_F(MainWindowTest, ThePageTabsSwitchTheCurrentDevicesPage) {
  Plug(MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  EXPECT_EQ(Mouse()->GetFunctionPage(), 1);
  auto* performance = window->Find<ui::Option>(QStringLiteral("performance_Op_tab"));
  ASSERT_NE(performance, nullptr);
  QTest::mouseClick(performance, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(window->Page(), 8);
  EXPECT_EQ(Mouse()->GetFunctionPage(), 8);
  EXPECT_TRUE(performance->IsSelected());
  EXPECT_FALSE(window->Find<ui::Option>(QStringLiteral("deng_Op_tab"))->IsSelected());
  EXPECT_EQ(Mouse()->Find<ui::TabLayout>(QStringLiteral("device_function_switch"))->CurrentPage(), 3);
}

// Fails the first opens for writing, as a device node that is not ready yet would.
class FlakyBackend : public hid::HidBackend {
 public:
  FlakyBackend(hid::HidBackend& inner, int failures) : inner_(inner), failures_(failures) {}
  std::optional<std::vector<std::string>> EnumeratePaths() override { return inner_.EnumeratePaths(); }
  std::unique_ptr<hid::HotplugSource> WatchChanges() override { return inner_.WatchChanges(); }
  std::unique_ptr<hid::HidDevice> Open(const std::string& path, const hid::HidOpenMode& mode) override {
    if (mode.write && failures_ > 0) {
      --failures_;
      return nullptr;
    }
    return inner_.Open(path, mode);
  }
  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  bool Handles(const std::string& path) const override { return inner_.Handles(path); }
  int FailuresLeft() const { return failures_; }

 private:
  hid::HidBackend& inner_;
  std::atomic<int> failures_;
};

TEST_F(MainWindowTest, AnAttachWhoseChannelFailsToOpenIsTriedAgainShortly) {
  Plug(MouseModel::Cable);
  FlakyBackend flaky(backend, 3);
  Open(&flaky);
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  EXPECT_EQ(flaky.FailuresLeft(), 0);
  window.reset();  // before the backend goes
}

}  // namespace
}  // namespace zintor::testing

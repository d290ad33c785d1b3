// The mouse pad's page offscreen, built from its layout, on a simulated pad:
// its 15 zone buttons and the pad's modes, a panel change that reaches the
// pad's record (from the pad's worker, a second change queued behind the
// first), the re-read the pad asks for, the running preview, and the shell's
// tabs that the pad has nothing for.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "hid/supported_interfaces.h"
#include "profiles/json_document.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/pages/mouse_pad_device_page.h"
#include "shell/panels/light_control_ui.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "sim/pad_memory.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse_pad.h"
#include "tests/support/user_folder.h"

namespace zintor::testing {
namespace {

constexpr int kZones = 15;
const QString kLayout = QStringLiteral("XML/DeviceXml/mousepaddevice.xml");

class MousePadPage : public ::testing::Test {
 protected:
  MousePadPage() : pad(std::make_shared<sim::SimMousePad>("mouse-pad")) {
    backend.Add(pad);
    ui::RegisterCustomControls(context.Factory());
    devices::RegisterDeviceControls(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
  }

  void SetUp() override {
    window = std::make_unique<ui::Window>(context);
    ASSERT_TRUE(window->Build(kLayout, QStringLiteral("PadWnd")));
    device = dynamic_cast<devices::CTessarinMousePadDevice*>(window->Root());
    ASSERT_NE(device, nullptr);
    // As the shell sets up a page from the pad's presentation row.
    device->UseBackend(backend);
    device->Logic().Transport().SetSleepFunction([](std::chrono::milliseconds) {});
    device->SetPageLayoutFile(kLayout);
    device->SetZoneCount(kZones);
    device->SetKeyCount(0);
    device->SetModelIndex(hid::g_deviceOptionTable[3].modelIndex);
    device->InitPage();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
  }
  void TearDown() override { window.reset(); }

  void Connect() {
    ASSERT_TRUE(device->AttachCommand(pad->CommandPath(), false));
    device->OnConnected();
    Settle();
    ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe("mouse pad");
  }
  // The pad's worker has finished what was asked of it, and its results are shown.
  void Settle() { ASSERT_TRUE(device->SettleDeviceWork(std::chrono::seconds(10))); }
  ui::Combo* ModeCombo() { return window->Find<ui::Combo>(QStringLiteral("light_combo_modeSelect")); }
  int ShownTab() { return window->Find<ui::TabLayout>(QStringLiteral("device_function_switch"))->CurrentPage(); }

  UserFolder folder;
  sim::SimBackend backend;
  std::shared_ptr<sim::SimMousePad> pad;
  ui::UiContext context;
  std::unique_ptr<ui::Window> window;
  devices::CTessarinMousePadDevice* device = nullptr;
};

TEST_F(MousePadPage, FifteenZonesShowTheProfilesWaveAndThePanelOffersThePadsModes) {
  for (int z = 0; z < kZones; ++z) ASSERT_NE(device->ZoneButton(z), nullptr) << z;
  EXPECT_EQ(device->ZoneButton(kZones), nullptr);
  // The default profile: the pad's wave in the rainbow's colours, zones apart.
  device->Refresh();
  EXPECT_NE(device->ZoneButton(0)->Preview().colour, device->ZoneButton(1)->Preview().colour);
  EXPECT_EQ(device->ZoneButton(0)->Preview().strength, 255);

  ui::Combo* modes = ModeCombo();
  ASSERT_NE(modes, nullptr);
  EXPECT_EQ(modes->Count(), 9);
  EXPECT_EQ(modes->ItemAt(7)->text, QStringLiteral("Group ripple"));
  EXPECT_EQ(window->Find<panels::CLightControlUI>(QStringLiteral("LightControlItem"))->LightingKind(), 3);
}

TEST_F(MousePadPage, APanelChangeReachesThePadsRecordAndTheProfile) {
  Connect();
  const uint8_t active = 2;
  pad->WriteSettingsMemory(sim::kPadActiveProfileAddress, std::span(&active, 1));
  ModeCombo()->SelectItem(7, true);
  Settle();
  ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe("mouse pad");
  const std::vector<uint8_t> record = pad->Record(0);
  EXPECT_EQ(record[0], 2) << "the pad's active profile stays";
  EXPECT_EQ(record[sim::kPadRecordMode], 7);
  EXPECT_EQ(device->Preview().Settings().mode, 7);
  // The profile panel keeps the pad's profiles in their own folder.
  const std::string path = device->Logic().CurrentDocumentPath();
  EXPECT_NE(path.find("/Pyrel Device/MousePad/"), std::string::npos) << path;
  const Json::Value document = profiles::LoadJsonDocument(path);
  EXPECT_EQ(document["Device"][0]["LightInfo"]["SelectItem"].asInt(), 7);
}

TEST_F(MousePadPage, AChangeWhileTheRecordIsWrittenWaitsItsTurnAndIsNotLost) {
  Connect();
  ModeCombo()->SelectItem(7, true);
  // The write runs on the pad's worker: the panel is free at once.
  EXPECT_TRUE(device->DeviceWorkPending());
  ModeCombo()->SelectItem(3, true);
  Settle();
  ASSERT_TRUE(device->LastResult().Ok()) << device->LastResult().Describe("mouse pad");
  EXPECT_EQ(pad->Record(0)[sim::kPadRecordMode], 3) << "the later change is the one the pad keeps";
  EXPECT_EQ(device->Preview().Settings().mode, 3);
  const Json::Value document = profiles::LoadJsonDocument(device->Logic().CurrentDocumentPath());
  EXPECT_EQ(document["Device"][0]["LightInfo"]["SelectItem"].asInt(), 3);
}

TEST_F(MousePadPage, ThePadsRereadRequestReadsItsRecordHalfASecondLater) {
  Connect();
  ASSERT_TRUE(device->OpenNotification(pad->NotificationPath(), hid::kKindMousePad));
  EXPECT_FALSE(device->Logic().SettingsRead());
  pad->SwitchProfile(3);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !device->DeviceWorkPending() && device->Logic().SettingsRead(); }, 5000));
  EXPECT_EQ(device->Logic().ActiveProfile(), 3);
  EXPECT_EQ(device->Logic().SettingsImage()[devices::pad_record::kLightMode], 3) << "profile 3 is steady";
}

TEST_F(MousePadPage, TheZonesAnimateWhileThePadIsConnected) {
  Connect();
  ASSERT_TRUE(device->LightingThreadRunning());
  const lighting::ZoneColour first = device->GetZoneColour(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return device->GetZoneColour(0) != first; }, 5000));
}

TEST_F(MousePadPage, EveryTabButAboutShowsTheLightingOrSaysWhereItIs) {
  struct Case {
    int pageType;
    int tab;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{8, 1}, Case{9, 2}}) {
    device->SetFunctionPage(c.pageType);
    EXPECT_EQ(ShownTab(), c.tab) << "page type " << c.pageType;
  }
}

}  // namespace
}  // namespace zintor::testing

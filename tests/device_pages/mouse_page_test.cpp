// The mouse page offscreen: what it shows after connecting, the rules of
// its controls, and changes made on it reaching the mouse and the profile.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <atomic>
#include <chrono>
#include <future>

#include "page_fixture.h"
#include "profiles/json_document.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/list.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/render.h"

namespace zintor::testing {
namespace {

using ui::CheckBox;
using ui::Option;

TEST_F(MousePage, BindsTheKeyAndZoneButtonsOfThePicture) {
  for (int k = 0; k < 11; ++k) {
    ASSERT_NE(device->KeyButton(k), nullptr) << k;
    EXPECT_EQ(device->KeyButton(k)->Name(), QString("key_%1").arg(k));
  }
  EXPECT_EQ(device->KeyButton(11), nullptr);
  for (int z = 0; z < 15; ++z) {
    ASSERT_NE(device->ZoneButton(z), nullptr) << z;
    // Painted from the start: with the profile's lighting (mouse_lighting_test).
    EXPECT_TRUE(device->ZoneButton(z)->Preview().on);
  }
  // Fewer zones than the picture has: the rest stay unbound.
  device->SetZoneCount(3);
  device->InitPage();
  EXPECT_NE(device->ZoneButton(2), nullptr);
  EXPECT_EQ(device->ZoneButton(3), nullptr);
}

TEST_F(MousePage, ShowsTheSettingsReadFromTheMouse) {
  Connect();
  const int factory[] = {400, 800, 1600, 3200, 6400, 8000, 10000};
  for (int s = 0; s < 7; ++s) {
    EXPECT_EQ(Find<ui::Edit>("DPI_edit_", s)->Text(), QString::number(factory[s])) << s;
    EXPECT_EQ(Find<ui::Slider>("DPI_slider_", s)->Value(), factory[s]) << s;
    EXPECT_EQ(Find<CheckBox>("DPI_enable_check_", s)->IsSelected(), s < 5) << s;
    EXPECT_EQ(Find<Option>("DPI_select_check_", s)->IsSelected(), s == 1) << s;
    EXPECT_FALSE(Find<ui::Edit>("DPI_edit_", s)->IsEnabled()) << "opened only by a click";
  }
  EXPECT_EQ(Find<ui::Control>("DPI_color_option_", 2)->BkColour(), 0xFF0000FFu);
  EXPECT_TRUE(Find<Option>("polling_rate_option_", 3)->IsSelected());
  EXPECT_TRUE(Find<Option>("Silent_Altitude_option_", 1)->IsSelected());
  auto* sleep = Find<ui::Combo>(QStringLiteral("Dormancy_combo_timeSelect"));
  EXPECT_EQ(sleep->CurrentIndex(), sleep->FindUserData(QStringLiteral("5")));
  EXPECT_GE(sleep->CurrentIndex(), 0);
  // No slider without a name beside it: the choices and combos say it all.
  for (const char* spare : {"polling_rate_slider", "Dormancy_slider", "Key_Delay_slider"}) {
    EXPECT_EQ(window->FindControl(QString::fromLatin1(spare)), nullptr) << spare;
  }
  // Deep sleep is a receiver's matter.
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("deep_sleep_Layout"))->IsVisible());
  // Key captions: name and assignment, and one row per key in the list.
  EXPECT_TRUE(device->KeyButton(0)->ToolTip().startsWith("mouse_key_left\n"));
  EXPECT_TRUE(device->KeyButton(10)->ToolTip().startsWith("mouse_key_fire_key\n"));
  EXPECT_EQ(Find<ui::List>(QStringLiteral("device_setkeyinfo_list"))->Count(), 11);
}

TEST_F(MousePage, TheLastActiveStageCannotBeSwitchedOff) {
  Connect();
  // Stages 0 to 4 are on. Switch off 4, 3, 2 and 1.
  for (int s = 4; s >= 1; --s) Click(Find<CheckBox>("DPI_enable_check_", s));
  for (int s = 0; s < 7; ++s) {
    EXPECT_EQ(Find<CheckBox>("DPI_enable_check_", s)->IsSelected(), s == 0) << s;
    EXPECT_EQ(Find<ui::Control>("DPI_layout_", s)->IsEnabled(), s == 0) << s;
  }
  EXPECT_FALSE(Find<CheckBox>("DPI_enable_check_", 0)->IsEnabled());
  EXPECT_TRUE(Find<CheckBox>("DPI_enable_check_", 1)->IsEnabled());
  // A click on the disabled check does nothing.
  Click(Find<CheckBox>("DPI_enable_check_", 0));
  EXPECT_TRUE(Find<CheckBox>("DPI_enable_check_", 0)->IsSelected());
  const std::vector<uint8_t> record = MouseRecord();
  for (int s = 0; s < 7; ++s) EXPECT_EQ(record[14 + 9 * s], s == 0 ? 1 : 0) << s;

  // Switching one on again opens every check.
  Click(Find<CheckBox>("DPI_enable_check_", 6));
  for (int s = 0; s < 7; ++s) EXPECT_TRUE(Find<CheckBox>("DPI_enable_check_", s)->IsEnabled()) << s;
  EXPECT_EQ(MouseRecord()[14 + 9 * 6], 1);
}

TEST_F(MousePage, SettingTabs) {
  auto* tabs = Find<ui::TabLayout>(QStringLiteral("mouse_device_seting_layout"));
  Click(Find<Option>("mouse_device_seting_option_", 2));
  EXPECT_EQ(tabs->CurrentPage(), 2);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(Find<Option>("mouse_device_seting_option_", n)->IsSelected(), n == 2);
  // A tab number beyond the pages shows page 0, and only that option is marked.
  auto* extra = new Option;
  extra->SetName(QStringLiteral("mouse_device_seting_option_7"));
  Find<ui::Container>(QStringLiteral("mouse_option_layout"))->Add(extra);
  extra->Notify(QStringLiteral("click"));
  EXPECT_EQ(tabs->CurrentPage(), 0);
  EXPECT_TRUE(extra->IsSelected());
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(Find<Option>("mouse_device_seting_option_", n)->IsSelected());
}

TEST_F(MousePage, FunctionPages) {
  auto* functions = Find<ui::TabLayout>(QStringLiteral("device_function_switch"));
  auto* keys = Find<ui::TabLayout>(QStringLiteral("device_key_function_switch"));
  struct Case {
    int type, functionPage, keyPage;
  };
  // The mouse on its cable is a wired kind: type 4 is its system page.
  const Case cases[] = {{2, 0, 1}, {1, 0, 0}, {8, 3, 0}, {4, 4, 0}, {3, 1, 0}, {9, 5, 0}, {5, 2, 0}};
  for (const Case& c : cases) {
    device->SetFunctionPage(c.type);
    EXPECT_EQ(functions->CurrentPage(), c.functionPage) << c.type;
    EXPECT_EQ(keys->CurrentPage(), c.keyPage) << c.type;
    EXPECT_EQ(device->GetFunctionPage(), c.type);
  }
  EXPECT_FALSE(Find<ui::Control>(QStringLiteral("device_tishi_info"))->IsVisible());
}

TEST_F(MousePage, SetDpiThroughThePage) {
  Connect();
  auto* edit = Find<ui::Edit>("DPI_edit_", 1);
  // The edit opens on a click; every stage takes its slider's value.
  Click(edit->LineEdit());
  EXPECT_TRUE(edit->IsEnabled());
  EXPECT_TRUE(Find<Option>("DPI_select_check_", 1)->IsSelected());
  edit->SetText(QStringLiteral("1600"));
  edit->Notify(QStringLiteral("killfocus"));
  Settle();
  EXPECT_TRUE(device->LastResult().Ok());
  EXPECT_EQ(edit->Text(), QStringLiteral("1600"));
  EXPECT_EQ(Find<ui::Slider>("DPI_slider_", 1)->Value(), 1600);
  // In the mouse: stage 1's X code, (1600 - 100) / 50.
  EXPECT_EQ(MouseRecord()[14 + 9 + 2], 30);
  // In the profile document.
  const Json::Value document = profiles::LoadJsonDocument(device->Logic().CurrentDocumentPath());
  EXPECT_EQ(document["Device"][0]["DPIStages"]["StageDPIs"][1]["StageDPIX"].asInt(), 30);

  // Opening another stage's edit makes that stage the active one on the
  // mouse too, as its radio does: page and mouse agree.
  EXPECT_EQ(MouseRecord()[12], 1);
  Click(Find<ui::Edit>("DPI_edit_", 2)->LineEdit());
  EXPECT_TRUE(Find<Option>("DPI_select_check_", 2)->IsSelected());
  EXPECT_FALSE(Find<Option>("DPI_select_check_", 1)->IsSelected());
  EXPECT_EQ(MouseRecord()[12], 2);
  EXPECT_EQ(device->Logic().ActiveStage(), 2);
  // A typed value is raised to the next 50; a slider value goes the same way.
  Find<ui::Edit>("DPI_edit_", 2)->SetText(QStringLiteral("2430"));
  Find<ui::Edit>("DPI_edit_", 2)->Notify(QStringLiteral("killfocus"));
  Settle();
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 2)->Text(), QStringLiteral("2450"));
  auto* slider = Find<ui::Slider>("DPI_slider_", 3);
  slider->SetValue(5000);
  slider->Notify(QStringLiteral("movevaluechanged"));
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 3)->Text(), QStringLiteral("5000"));
  EXPECT_EQ(MouseRecord()[14 + 27 + 2], 62) << "nothing written while dragging";
  slider->Notify(QStringLiteral("valuechanged"));
  Settle();
  EXPECT_EQ(MouseRecord()[14 + 27 + 2], 98);
}

// The reading after a connect runs on the page's worker: the interface
// thread returns at once and shows the profile's values, a change made
// during the reading waits its turn, and the mouse's values follow.
TEST_F(MousePage, TheReadingLeavesTheInterfaceFreeAndAChangeMadeMeanwhileFollowsIt) {
  std::promise<void> resume;
  const std::shared_future<void> resumed = resume.get_future().share();
  std::atomic<bool> pausing{false};
  device->Logic().Transport().SetSleepFunction([&](std::chrono::milliseconds) {
    pausing = true;
    resumed.wait();  // the first pause between two commands holds the worker
  });
  ASSERT_TRUE(device->AttachCommand(mouse->CommandPath(), mouse->IsReceiver()));
  device->OnConnected();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pausing && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  ASSERT_TRUE(pausing);
  // The page is the profile's while the mouse is read (no DPI can be coded
  // before the information block).
  EXPECT_NE(Find<ui::Edit>("DPI_edit_", 0)->Text(), QStringLiteral("400"));
  auto* slider = Find<ui::Slider>("DPI_slider_", 1);
  slider->SetValue(1600);
  slider->Notify(QStringLiteral("valuechanged"));
  const std::vector<uint8_t> before = MouseRecord();
  resume.set_value();
  Settle();
  // The mouse's own stage 0 (400 DPI), then the change made meanwhile.
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 0)->Text(), QStringLiteral("400"));
  EXPECT_NE(before[14 + 9 + 2], 30);
  EXPECT_EQ(MouseRecord()[14 + 9 + 2], 30);
  EXPECT_TRUE(device->LastResult().Ok());
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 1)->Text(), QStringLiteral("1600"));
}

TEST_F(MousePage, ChoicesGoToTheRecordAndTheProfile) {
  Connect();
  Click(Find<Option>("polling_rate_option_", 1));
  Click(Find<Option>("Linear_Calibration_option_", 1));
  Click(Find<Option>("Silent_Altitude_option_", 0));
  const std::vector<uint8_t> record = MouseRecord();
  EXPECT_EQ(record[11], 1);
  EXPECT_EQ(record[88], 1);
  EXPECT_EQ(record[89], 0);
  // Motion sync is kept in the profile only.
  Click(Find<Option>("motion_sync_option_", 1));
  const Json::Value document = profiles::LoadJsonDocument(device->Logic().CurrentDocumentPath());
  EXPECT_EQ(document["Device"][0]["SystemStages"]["MotionSync"].asInt(), 1);
  EXPECT_EQ(document["Device"][0]["SystemStages"]["ReportSelectItemUSB"].asInt(), 1);
}

class DirectSensorPage : public MousePage {
 protected:
  static sim::MouseConfig Config() {
    sim::MouseConfig config;
    config.sensor = 0x3325;
    return config;
  }
  DirectSensorPage() : MousePage(sim::MouseModel::Cable, Config()) {}
};

TEST_F(DirectSensorPage, ASliderUsesTheSensorsRule) {
  Connect();
  auto* slider = Find<ui::Slider>("DPI_slider_", 2);
  slider->SetValue(2000);
  slider->Notify(QStringLiteral("valuechanged"));
  Settle();
  // 2000 = 0x07D0, not the other sensors' code 40.
  EXPECT_EQ(MouseRecord()[14 + 18 + 2], 0xD0);
  EXPECT_EQ(MouseRecord()[14 + 18 + 3], 0x07);
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 2)->Text(), QStringLiteral("2000"));
}

TEST_F(MousePage, NoDpiBeforeTheInformationBlock) {
  // Not connected: the slider's value cannot be coded.
  auto* slider = Find<ui::Slider>("DPI_slider_", 2);
  slider->SetValue(2000);
  slider->Notify(QStringLiteral("valuechanged"));
  Settle();
  EXPECT_TRUE(device->LastResult().refused);
  EXPECT_TRUE(mouse->ReceivedLog().empty());
}

class ReceiverPage : public MousePage {
 protected:
  ReceiverPage() : MousePage(sim::MouseModel::Receiver) {}
};

class SecondReceiverPage : public MousePage {
 protected:
  SecondReceiverPage() : MousePage(sim::MouseModel::SecondReceiver) {}
};

TEST_F(MousePage, ReportRatesFourAndFiveOnlyOnTheSecondReceiver) {
  Connect();
  EXPECT_FALSE(Find<Option>("polling_rate_option_", 4)->IsVisible());
  EXPECT_FALSE(Find<Option>("polling_rate_option_", 5)->IsVisible());
  EXPECT_TRUE(Find<Option>("polling_rate_option_", 3)->IsVisible());
}

TEST_F(ReceiverPage, ReportRatesFourAndFiveOnlyOnTheSecondReceiver) {
  Connect();
  EXPECT_FALSE(Find<Option>("polling_rate_option_", 4)->IsVisible());
  EXPECT_TRUE(Find<ui::Control>(QStringLiteral("deep_sleep_Layout"))->IsVisible());
}

TEST_F(SecondReceiverPage, ReportRatesFourAndFiveOnlyOnTheSecondReceiver) {
  Connect();
  EXPECT_TRUE(Find<Option>("polling_rate_option_", 4)->IsVisible());
  EXPECT_TRUE(Find<Option>("polling_rate_option_", 5)->IsVisible());
  // The second receiver's choice is kept in the profile, not in the record.
  const uint8_t before = MouseRecord()[11];
  Click(Find<Option>("polling_rate_option_", 5));
  EXPECT_EQ(MouseRecord()[11], before);
  const Json::Value document = profiles::LoadJsonDocument(device->Logic().CurrentDocumentPath());
  EXPECT_EQ(document["Device"][0]["SystemStages"]["ReportSelectItem24K"].asInt(), 5);
}

// A skin may add "polling_rate_slider": it runs over the choices shown.
TEST_F(SecondReceiverPage, AReportRateSliderSpansTheChoicesShown) {
  auto* slider = new ui::Slider;
  slider->SetName(QStringLiteral("polling_rate_slider"));
  Find<ui::Container>(QStringLiteral("mouse_device_seting_layout"))->Add(slider);
  device->ShowSettings();
  EXPECT_EQ(slider->Maximum(), 3) << "four choices before the mouse is read";
  Connect();
  EXPECT_EQ(slider->Minimum(), 0);
  EXPECT_EQ(slider->Maximum(), 5);
}

TEST_F(ReceiverPage, ALostLinkWritesNothingAndKeepsThePage) {
  Connect();
  mouse->SetLinked(false);
  const std::vector<uint8_t> before = MouseRecord();
  Click(Find<Option>("polling_rate_option_", 0));
  EXPECT_TRUE(device->LastResult().linkLost);
  EXPECT_EQ(MouseRecord(), before);
  // A re-read that meets no mouse leaves the page as it was.
  std::vector<uint8_t> changed = before;
  changed[14 + 2] = 99;
  mouse->WriteSettingsMemory(0, changed);
  device->DeferredTask1();
  Settle();
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 0)->Text(), QStringLiteral("400"));
}

TEST_F(ReceiverPage, NotificationsReachThePageOnItsOwnThread) {
  Connect();
  ASSERT_TRUE(OpenNotifications());
  mouse->SwitchStage(4);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Find<Option>("DPI_select_check_", 4)->IsSelected(); }, 5000));
  // The mouse changed stage 0 and asks to be read again: the deferred task does it.
  std::vector<uint8_t> changed = MouseRecord();
  changed[14 + 2] = 46;  // 2400 DPI
  mouse->WriteSettingsMemory(0, changed);
  mouse->Notify(0x0401);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Find<ui::Edit>("DPI_edit_", 0)->Text() == "2400"; }, 5000));
  device->CloseNotification(devices::kNotifyReceiver);
  EXPECT_FALSE(device->Logic().NotificationThreadRunning(devices::kNotifyReceiver));
}

TEST_F(MousePage, NumraDpiControlsOnlyLimitTheValue) {
  window.reset();
  window = std::make_unique<ui::Window>(context);
  ASSERT_TRUE(window->Build(QStringLiteral("XML/DeviceXml/mousedevice1.xml"), QStringLiteral("MouseWnd")));
  auto* edit = window->Find<ui::Edit>(QStringLiteral("numra_DPI_edit_0"));
  ASSERT_NE(edit, nullptr);
  edit->SetText(QStringLiteral("9000"));
  edit->Notify(QStringLiteral("killfocus"));
  EXPECT_EQ(edit->Text(), QStringLiteral("6500"));
  EXPECT_EQ(window->Find<ui::Slider>(QStringLiteral("numra_DPI_slider_0"))->Value(), 6500);
  edit->SetText(QStringLiteral("20"));
  edit->Notify(QStringLiteral("killfocus"));
  EXPECT_EQ(edit->Text(), QStringLiteral("200"));
  EXPECT_TRUE(mouse->ReceivedLog().empty());
}

TEST_F(MousePage, TheLightingPanelChangesTheRecord) {
  Connect();
  auto* brightness = Find<ui::Slider>(QStringLiteral("deng_light_slider"));
  brightness->SetValue(2);
  brightness->Notify(QStringLiteral("valuechanged"));
  Settle();
  EXPECT_TRUE(device->LastResult().Ok());
  EXPECT_EQ(MouseRecord()[2], 2);
  EXPECT_EQ(device->Logic().ProfileData().GetLightInfo().brightness, 2);
}

TEST_F(MousePage, ASelectedProfileIsLoadedShownAndWritten) {
  Connect();
  auto* panel = window->Find<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"));
  ASSERT_NE(panel, nullptr);
  const std::string first = device->Logic().ProfileId();
  EXPECT_EQ(panel->GetCurrentUuid(), first);
  ASSERT_TRUE(panel->AddProfile().Ok());
  // The user picks the new profile; the panel carries it out 400 ms later.
  panel->SelectProfile(1, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return device->Logic().ProfileId() != first; }, 5000));
  Settle();
  EXPECT_EQ(device->Logic().ProfileId(), panel->GetCurrentUuid());
  // The new profile holds the defaults: stage 0 is code 8 (500 DPI).
  EXPECT_EQ(MouseRecord()[14 + 2], 8);
  EXPECT_EQ(Find<ui::Edit>("DPI_edit_", 0)->Text(), QStringLiteral("500"));
}

class RecordingPower : public devices::PowerDisplay {
 public:
  void UpdatePower(const devices::BatteryBlock& block) override { blocks.push_back(block); }
  void ShowPowerGroup(bool shown) override { groupShown = shown; }
  std::vector<devices::BatteryBlock> blocks;
  bool groupShown = false;
};

TEST_F(ReceiverPage, TheBatteryGoesToThePowerDisplay) {
  RecordingPower power;
  device->SetPowerDisplay(&power);
  device->SetBatteryShown(true);
  EXPECT_TRUE(power.groupShown);
  mouse->SetBattery(37, true);
  Connect();
  device->ReadBattery();
  Settle();
  ASSERT_EQ(power.blocks.size(), 1u);
  EXPECT_EQ(power.blocks[0].Level(), 37);
  EXPECT_EQ(power.blocks[0].ChargeState(), 1);
  EXPECT_TRUE(power.blocks[0].OnReceiver());
  device->SetPowerDisplay(nullptr);
}

// Pictures of the page for looking at: written to $ZINTOR_RENDER_DIR when set.
TEST_F(SecondReceiverPage, Pictures) {
  Connect();
  device->Refresh();
  const QString folder = qEnvironmentVariable("ZINTOR_RENDER_DIR");
  const std::pair<int, const char*> pages[] = {{8, "performance"}, {2, "keys"}, {4, "system"}, {1, "lighting"}};
  for (const auto& [type, name] : pages) {
    device->SetFunctionPage(type);
    if (type == 4) Click(Find<Option>("mouse_device_seting_option_", 1));
    window->Relayout();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString("mouse_page_%1.png").arg(name)));
  }
}

}  // namespace
}  // namespace zintor::testing

// The battery display's parts for each kind of battery block.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "shell/app/control_registry.h"
#include "shell/app/device_power_ui.h"
#include "shell/ui/container.h"
#include "shell/ui/layout_loader.h"
#include "shell/ui/ui_context.h"

namespace zintor::app {
namespace {

class PowerDisplay : public ::testing::Test {
 protected:
  PowerDisplay() {
    RegisterControlClasses(context.Factory());
    context.SetSkinFolder(QStringLiteral(ZINTOR_DATA_DIR "/skin"));
    ui::LoadedLayout loaded = ui::LoadLayout(context, QStringLiteral("XML\\CustomControlXML\\MpDevicePower.xml"));
    EXPECT_TRUE(loaded.Ok());
    display.reset(dynamic_cast<CMpDevicePowerUI*>(loaded.root.release()));
  }
  ui::Control* Part(const char* name) { return display->FindControl(QString::fromLatin1(name)); }
  QString Image(const char* name) { return Part(name)->BkImage().file; }

  ui::UiContext context;
  std::unique_ptr<CMpDevicePowerUI> display;
};

TEST_F(PowerDisplay, AMouseBlockShowsLevelConnectionAndCharge) {
  ASSERT_NE(display, nullptr);
  display->SetFamily(2, 0);
  struct Case {
    uint8_t level, charge, receiver;
  };
  for (const Case c : {Case{80, 0, 1}, Case{5, 1, 0}, Case{100, 2, 1}}) {
    Part("device_powering_status_text")->SetVisible(true);
    const uint8_t block[] = {c.level, c.charge, 0, c.receiver, 0, 0};
    display->UpdatePower(block);
    EXPECT_EQ(Part("device_power_value")->Text(), QString::number(c.level) + "%");
    EXPECT_EQ(Part("device_wuxian_logo_text")->IsVisible(), c.receiver != 0);
    EXPECT_EQ(Part("device_youxian_logo_text")->IsVisible(), c.receiver == 0);
    EXPECT_EQ(Image("device_wuxian_logo"), "power/WIFI_normal.png");
    // The bolt shows while charging (state 1) only.
    EXPECT_EQ(Image("device_powering_status"), "power/charging.png");
    EXPECT_EQ(Part("device_powering_status")->IsVisible(), c.charge == 1) << int(c.charge);
    EXPECT_FALSE(Part("device_powering_status_text")->IsVisible());
    EXPECT_TRUE(Part("device_power_value")->IsVisible());
  }
}

TEST_F(PowerDisplay, TheSymbolShowsTheLevel) {
  display->SetFamily(2, 0);
  const std::vector<std::pair<uint8_t, const char*>> levels = {
      {0, "battery_empty"}, {1, "battery_low"}, {10, "battery_low"}, {11, "battery_1"}, {20, "battery_1"},
      {35, "battery_1"},    {36, "battery_2"},  {60, "battery_2"},   {61, "battery_3"}, {85, "battery_3"},
      {86, "powering"},     {100, "powering"},  {255, "powering"}};
  for (const auto& [level, image] : levels) {
    const uint8_t block[] = {level, 0, 0, 1};
    display->UpdatePower(block);
    EXPECT_EQ(Image("device_power_status"), QStringLiteral("power/%1.png").arg(QString::fromLatin1(image))) << int(level);
  }
  // Every symbol is in the skin.
  for (const auto& [level, image] : levels) {
    EXPECT_NE(context.Image(QStringLiteral("power/%1.png").arg(QString::fromLatin1(image))), nullptr) << image;
  }
  EXPECT_NE(context.Image(QStringLiteral("power/charging.png")), nullptr);
}

TEST_F(PowerDisplay, AnotherChargeStateChangesOnlyTheLevel) {
  display->SetFamily(2, 0);
  Part("device_powering_status_text")->SetVisible(true);
  Part("device_powering_status")->SetVisible(true);
  const uint8_t block[] = {42, 3, 0, 0};
  display->UpdatePower(block);
  EXPECT_EQ(Part("device_power_value")->Text(), QStringLiteral("42%"));
  EXPECT_EQ(Image("device_power_status"), QStringLiteral("power/battery_2.png"));
  EXPECT_TRUE(Part("device_powering_status_text")->IsVisible());
  EXPECT_TRUE(Part("device_powering_status")->IsVisible());
}

TEST_F(PowerDisplay, AMousePadShowsThePhoneOnIt) {
  display->SetFamily(3, 0);
  const std::vector<std::pair<uint8_t, const char*>> phones = {
      {1, "Phone_type_iphone"}, {2, "Phone_type_samsung"}, {3, "Phone_type_other"}, {0, "Phone_type_no_device"},
      {9, "Phone_type_no_device"}};
  for (const auto& [type, name] : phones) {
    const uint8_t block[] = {50, 0, 0, 0, 0, type};
    display->UpdatePower(block);
    EXPECT_EQ(Part("device_phone_type")->Text(), QString::fromLatin1(name));
    EXPECT_EQ(Image("device_phone_type"), QStringLiteral("power/%1.png").arg(QString::fromLatin1(name)));
  }
}

TEST_F(PowerDisplay, AtMostSixtyFourBytesAreTakenAndAMissingPartStopsEverything) {
  display->SetFamily(2, 0);
  std::vector<uint8_t> longBlock(200, 0);
  longBlock[0] = 77;
  display->UpdatePower(longBlock);
  EXPECT_EQ(Part("device_power_value")->Text(), QStringLiteral("77%"));

  auto* group = display->Find<ui::Container>(QStringLiteral("device_power_Layout"));
  group->Remove(Part("device_phone_type"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const uint8_t block[] = {12, 0, 0, 1};
  display->UpdatePower(block);
  EXPECT_EQ(Part("device_power_value")->Text(), QStringLiteral("77%"));
}

TEST_F(PowerDisplay, TheDeviceShowsOrHidesItsGroup) {
  display->ShowPowerGroup(false);
  EXPECT_FALSE(Part("device_power_Layout")->IsVisible());
  display->ShowPowerGroup(true);
  EXPECT_TRUE(Part("device_power_Layout")->IsVisible());
}

}  // namespace
}  // namespace zintor::app

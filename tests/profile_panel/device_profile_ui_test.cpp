// The profile panel on a device page, offscreen: built from its layout,
// driven through its controls (clicks, the combo box, its edit field),
// with the questions answered by the test.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "profiles/json_document.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "tests/profiles/panel_fakes.h"
#include "tests/support/temp_folder.h"

namespace zintor::profile_panel {
namespace {

using profiles::testing::RecordingHost;
using profiles::testing::ScriptedUser;
using zintor::testing::Exists;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

const std::string kDefaultData = std::string(ZINTOR_DATA_DIR) + "/DefaultData/";

// A device page: the tab strip and the profile panel from its layout.
constexpr const char* kPage = R"(<Window size="640,240">
  <VerticalLayout name="page_root">
    <HorizontalLayout height="30">
      <Option name="deng_Op_tab" group="tabs"/><Option name="key_Op_tab" group="tabs"/>
      <Option name="macro_Op_tab" group="tabs"/><Option name="system_Op_tab" group="tabs"/>
      <Option name="cursor_Op_tab" group="tabs"/><Option name="6533_voice_Op_tab" group="tabs" visible="false"/>
      <Option name="magic_Op_tab" group="tabs" visible="false"/><Option name="About_Op_tab" group="tabs"/>
      <Option name="Virtual7.1_Op_tab" group="tabs" visible="false"/>
    </HorizontalLayout>
    <DeviceProfileUI height="120"/>
  </VerticalLayout>
</Window>)";

class DeviceProfileUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    RegisterProfilePanel(context_.Factory());
  }

  // A page for a device of `kind` over `folder`, shown.
  std::unique_ptr<ui::Window> OpenPage(uint16_t kind, const TempFolder& folder, const char* typeWord) {
    WriteFile(layouts_ / "page.xml", kPage);
    auto window = std::make_unique<ui::Window>(context_);
    EXPECT_TRUE(window->Build(QString::fromStdString(layouts_ / "page.xml"), "DevicePage"));
    window->show();
    auto* panel = window->Find<CDeviceProfileUI>("DeviceProfileItem");
    EXPECT_NE(panel, nullptr);
    if (panel != nullptr) {
      panel->SetDeviceType(kind);
      panel->SetFolders(folder.Path(), kDefaultData + typeWord + ".Json");
      panel->SetHost(&host_);
      panel->SetPrompts(&user_, &user_);
      panel->InitProfileList();
      panel->SelectTab(kTabLighting);
    }
    return window;
  }

  void Click(ui::Window& window, const char* name) {
    ui::Control* control = window.FindControl(name);
    ASSERT_NE(control, nullptr) << name;
    ASSERT_GT(control->width(), 0) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
  }

  static std::vector<std::string> Items(ui::Window& window) {
    std::vector<std::string> items;
    auto* combo = window.Find<ui::Combo>("device_profile_combo");
    for (int i = 0; combo != nullptr && i < combo->Count(); ++i) items.push_back(combo->ItemAt(i)->text.toStdString());
    return items;
  }

  static std::vector<std::string> StoredNames(const TempFolder& folder) {
    std::vector<std::string> names;
    const Json::Value list = profiles::LoadJsonDocument(folder / "ProfileList.ini");
    for (const Json::Value& entry : list["profilelist"]) names.push_back(entry["profilename"].asString());
    return names;
  }

  static std::string Shown(ui::Window& window) {
    return window.FindControl("device_profile_name_edit")->Text().toStdString();
  }

  TempFolder layouts_;
  TempFolder folder_;
  ui::UiContext context_;
  ScriptedUser user_;
  RecordingHost host_;
};

TEST_F(DeviceProfileUiTest, TheComboBoxMirrorsTheStoredListAndTheKindPicksItsTabs) {
  auto page = OpenPage(7, folder_, "HD");
  auto* panel = page->Find<CDeviceProfileUI>("DeviceProfileItem");
  EXPECT_EQ(Items(*page), std::vector<std::string>{"Profile1"});
  EXPECT_EQ(panel->GetSelectedIndex(), 0);
  EXPECT_EQ(Shown(*page), "Profile1");
  EXPECT_EQ(panel->GetCurrentUuid(), profiles::LoadJsonDocument(folder_ / "ProfileList.ini")["profilelist"][0]["profileUUID"].asString());

  for (const char* hidden : {"cursor_Op_tab", "macro_Op_tab", "system_Op_tab", "key_Op_tab"}) {
    EXPECT_FALSE(page->FindControl(hidden)->IsVisible()) << hidden;
  }
  for (const char* shown : {"6533_voice_Op_tab", "magic_Op_tab", "Virtual7.1_Op_tab", "deng_Op_tab"}) {
    EXPECT_TRUE(page->FindControl(shown)->IsVisible()) << shown;
  }
  EXPECT_TRUE(page->Find<ui::Option>("deng_Op_tab")->IsSelected());
  panel->SelectTab(kTabMacro);
  EXPECT_TRUE(page->Find<ui::Option>("macro_Op_tab")->IsSelected());
  EXPECT_FALSE(page->Find<ui::Option>("deng_Op_tab")->IsSelected());
  panel->SelectTab(8);
  for (const char* tab : {"deng_Op_tab", "macro_Op_tab", "About_Op_tab"}) {
    EXPECT_FALSE(page->Find<ui::Option>(tab)->IsSelected()) << tab;
  }

  // The spread button shows and hides the buttons as one.
  EXPECT_TRUE(panel->IsProfileMenuShown());
  Click(*page, "profile_fun_spread_btn");
  EXPECT_FALSE(page->FindControl("profile_menu_layout")->IsVisible());
  Click(*page, "profile_fun_spread_btn");
  EXPECT_TRUE(page->FindControl("profile_menu_layout")->IsVisible());
}

TEST_F(DeviceProfileUiTest, TheButtonsRunTheOperationsAfterTheirConfirmation) {
  auto page = OpenPage(2, folder_, "mouse");
  auto* panel = page->Find<CDeviceProfileUI>("DeviceProfileItem");

  user_.answer = false;
  Click(*page, "device_add_btn");
  Click(*page, "device_copy_btn");
  EXPECT_EQ(user_.asked, (std::vector<std::string>{"message_text_27", "message_text_26"}));
  EXPECT_EQ(Items(*page), std::vector<std::string>{"Profile1"});

  user_.answer = true;
  Click(*page, "device_add_btn");
  Click(*page, "device_copy_btn");
  EXPECT_EQ(Items(*page), (std::vector<std::string>{"Profile1", "Profile2", "Profile1 copy"}));
  EXPECT_EQ(StoredNames(folder_), Items(*page));
  EXPECT_EQ(panel->GetSelectedIndex(), 0) << "new profiles are not selected";
  EXPECT_EQ(host_.calls, std::vector<std::string>{"list changed"});

  // Renaming takes the text typed into the combo box's edit field.
  QComboBox* box = page->Find<ui::Combo>("device_profile_combo")->Box();
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), "Office");
  Click(*page, "device_profile_edit_save_btn");
  EXPECT_EQ(Items(*page), (std::vector<std::string>{"Office", "Profile2", "Profile1 copy"}));
  EXPECT_EQ(Shown(*page), "Office");
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), "PROFILE2");
  Click(*page, "device_profile_edit_save_btn");
  box->lineEdit()->setText("   ");
  Click(*page, "device_profile_edit_save_btn");
  EXPECT_EQ(user_.told, (std::vector<std::string>{"message_text_5", "message_text_25"}));
  EXPECT_EQ(Items(*page), (std::vector<std::string>{"Office", "Profile2", "Profile1 copy"}));

  // Export, then import the file back.
  user_.file = layouts_ / "Shared.json";
  Click(*page, "device_export_btn");
  ASSERT_TRUE(Exists(layouts_ / "Shared.json"));
  Click(*page, "device_import_btn");
  EXPECT_EQ(Items(*page).back(), "Shared");
  WriteFile(layouts_ / "foreign.json", "[1,2,3]");
  user_.file = layouts_ / "foreign.json";
  Click(*page, "device_import_btn");
  ASSERT_EQ(user_.problems.size(), 1u);
  EXPECT_NE(user_.problems[0].find("the document is an array"), std::string::npos) << user_.problems[0];
  EXPECT_EQ(Items(*page).size(), 4u);

  // Reset, then delete the selected profile: the device is told where to go.
  host_.calls.clear();
  const std::string office = panel->CurrentDocumentPath();
  Click(*page, "device_reset_btn");
  Click(*page, "device_sub_btn");
  EXPECT_FALSE(Exists(office));
  EXPECT_EQ(Items(*page), (std::vector<std::string>{"Profile2", "Profile1 copy", "Shared"}));
  EXPECT_EQ(panel->GetSelectedIndex(), 0);
  EXPECT_EQ(Shown(*page), "Profile2");
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"reset " + office, "switch " + panel->CurrentDocumentPath()}));
  EXPECT_EQ(user_.asked.back(), "message_text_29");
}

TEST_F(DeviceProfileUiTest, ABurstOfSelectionsSwitchesTheDeviceOnceAfterTheDelay) {
  auto page = OpenPage(2, folder_, "mouse");
  auto* panel = page->Find<CDeviceProfileUI>("DeviceProfileItem");
  ASSERT_TRUE(panel->AddProfile().Ok());
  ASSERT_TRUE(panel->AddProfile().Ok());
  host_.calls.clear();

  QComboBox* box = page->Find<ui::Combo>("device_profile_combo")->Box();
  box->setCurrentIndex(1);
  box->setCurrentIndex(2);
  EXPECT_TRUE(panel->IsTimerRunning(kSelectionTimerId));
  EXPECT_TRUE(host_.calls.empty()) << "nothing happens before the timer fires";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.calls.empty(); }, 5000));
  QTest::qWait(50);
  EXPECT_FALSE(panel->IsTimerRunning(kSelectionTimerId));
  EXPECT_EQ(host_.calls, std::vector<std::string>{"switch " + panel->GetProfilePath(2)});
  EXPECT_EQ(profiles::LoadJsonDocument(folder_ / "ProfileList.ini")["profileselect"], 2);
  EXPECT_EQ(Shown(*page), "Profile3");

  // An index outside the list is ignored.
  panel->SelectProfile(7, false);
  EXPECT_EQ(panel->GetSelectedIndex(), 2);
  EXPECT_EQ(profiles::LoadJsonDocument(folder_ / "ProfileList.ini")["profileselect"], 2);
}

TEST_F(DeviceProfileUiTest, ASecondPageOfTheKindSeesTheChangeAfterARefresh) {
  auto first = OpenPage(2, folder_, "mouse");
  auto second = OpenPage(2, folder_, "mouse");
  Click(*first, "device_add_btn");
  EXPECT_EQ(Items(*second), std::vector<std::string>{"Profile1"});
  second->Find<CDeviceProfileUI>("DeviceProfileItem")->RefreshProfileList();
  EXPECT_EQ(Items(*second), (std::vector<std::string>{"Profile1", "Profile2"}));
}

}  // namespace
}  // namespace zintor::profile_panel

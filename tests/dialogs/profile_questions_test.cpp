// The profile panel asks and tells through the message window: a scripted
// user clicks its buttons, and the list changes only on a confirmation.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "message_answer.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/combo.h"
#include "shell/ui/ui_context.h"
#include "shell/ui/window.h"
#include "tests/profiles/panel_fakes.h"
#include "tests/support/temp_folder.h"

namespace zintor::dialogs::test {
namespace {

using profile_panel::CDeviceProfileUI;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

class ProfileQuestionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    profile_panel::RegisterProfilePanel(context_.Factory());
    WriteFile(layouts_ / "page.xml", R"(<Window size="640,200"><VerticalLayout><DeviceProfileUI/></VerticalLayout></Window>)");
    page_ = std::make_unique<ui::Window>(context_);
    ASSERT_TRUE(page_->Build(QString::fromStdString(layouts_ / "page.xml"), "DevicePage"));
    page_->show();
    panel_ = page_->Find<CDeviceProfileUI>("DeviceProfileItem");
    ASSERT_NE(panel_, nullptr);
    panel_->SetDeviceType(2);
    panel_->SetFolders(folder_.Path(), std::string(ZINTOR_DATA_DIR) + "/DefaultData/mouse.Json");
    panel_->SetHost(&host_);
    panel_->SetPrompts(nullptr, &files_);  // questions go to the message window
    panel_->InitProfileList();
  }

  // Clicks a panel button and answers the message window with `answer`;
  // returns the message it showed.
  QString ClickAndAnswer(const char* button, const char* answer) {
    QString shown;
    AnswerNextMessage([&shown, answer](CMsgWnd& window) {
      shown = window.FindControl("MessageText")->ShownText();
      ClickControl(window, answer);
    });
    ClickControl(*page_, button);
    return shown;
  }

  int Count() const { return page_->Find<ui::Combo>("device_profile_combo")->Count(); }

  TempFolder layouts_, folder_;
  ui::UiContext context_;
  std::unique_ptr<ui::Window> page_;
  CDeviceProfileUI* panel_ = nullptr;
  profiles::testing::ScriptedUser files_;
  profiles::testing::RecordingHost host_;
};

TEST_F(ProfileQuestionsTest, AddCopyDeleteAndResetActOnlyWhenConfirmed) {
  ui::TextTable table;
  table.Set("message_text_27", "Add a new profile?");
  context_.SetTextTable(table);
  ASSERT_EQ(Count(), 1);

  EXPECT_EQ(ClickAndAnswer("device_add_btn", "cancel_btn"), "Add a new profile?");
  EXPECT_EQ(Count(), 1);
  ClickAndAnswer("device_add_btn", "confirm_btn");
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(host_.calls, std::vector<std::string>{"list changed"});

  ClickAndAnswer("device_copy_btn", "closebtn");
  EXPECT_EQ(Count(), 2);
  ClickAndAnswer("device_copy_btn", "confirm_btn");
  EXPECT_EQ(Count(), 3);

  host_.calls.clear();
  ClickAndAnswer("device_reset_btn", "cancel_btn");
  EXPECT_TRUE(host_.calls.empty());
  ClickAndAnswer("device_reset_btn", "confirm_btn");
  ASSERT_EQ(host_.calls.size(), 1u);
  EXPECT_EQ(host_.calls[0].rfind("reset ", 0), 0u);

  ClickAndAnswer("device_sub_btn", "cancel_btn");
  EXPECT_EQ(Count(), 3);
  ClickAndAnswer("device_sub_btn", "confirm_btn");
  EXPECT_EQ(Count(), 2);
}

TEST_F(ProfileQuestionsTest, RefusalsAndResultsAreReportedWithOnlyTheConfirmButton) {
  ClickAndAnswer("device_add_btn", "confirm_btn");
  auto* box = page_->Find<ui::Combo>("device_profile_combo")->Box();
  // The other profile's name, in other letters.
  box->lineEdit()->setText(panel_->GetSelectedIndex() == 0 ? "PROFILE2" : "PROFILE1");
  bool cancelShown = true;
  QString text;
  AnswerNextMessage([&](CMsgWnd& window) {
    cancelShown = window.FindControl("cancel_btn")->IsVisible();
    text = window.FindControl("MessageText")->Text();
    ClickControl(window, "confirm_btn");
  });
  ClickControl(*page_, "device_profile_edit_save_btn");
  EXPECT_FALSE(cancelShown);
  EXPECT_EQ(text, "message_text_5");

  // An import that is refused names what is wrong, as a finished text.
  WriteFile(layouts_ / "foreign.json", R"({"profilename":"a","profileUUID":"b","Device":[5]})");
  files_.file = layouts_ / "foreign.json";
  bool isKey = true;
  AnswerNextMessage([&](CMsgWnd& window) {
    isKey = window.FindControl("MessageText")->IsResourceText();
    text = window.FindControl("MessageText")->ShownText();
    ClickControl(window, "confirm_btn");
  });
  ClickControl(*page_, "device_import_btn");
  EXPECT_FALSE(isKey);
  EXPECT_TRUE(text.contains("\"Device\"[0]")) << text.toStdString();
  EXPECT_EQ(Count(), 2);

  files_.file = layouts_ / "Shared.json";
  EXPECT_EQ(ClickAndAnswer("device_export_btn", "confirm_btn"), context_.Text("profile_export_done_text"));
  EXPECT_TRUE(zintor::testing::Exists(layouts_ / "Shared.json"));
}

}  // namespace
}  // namespace zintor::dialogs::test

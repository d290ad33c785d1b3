// The about window (version in the language, home page, closing) and the
// skin window (each choice reaches the observer; list picks and resets are
// recorded in "main.ini").

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "message_answer.h"
#include "settings/skin_change.h"
#include "shell/dialogs/about_wnd.h"
#include "shell/dialogs/skin_frame.h"
#include "shell/ui/text_check.h"
#include "shell/ui/ui_context.h"
#include "tests/support/temp_folder.h"

namespace zintor::dialogs::test {
namespace {

using zintor::testing::ReadFile;
using zintor::testing::TempFolder;

class AuxWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterCustomControls(context_.Factory());
    context_.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    ui::Diagnostics diagnostics;
    ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_en.qm", diagnostics));
  }
  ui::UiContext context_;
};

TEST_F(AuxWindowsTest, TheAboutWindowShowsTheVersionInTheLanguageAndOpensTheHomePage) {
  std::vector<QString> opened;
  CAboutWnd about(context_, nullptr, "1.2.3", "https://home.example/", [&opened](const QString& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(about.Create()) << about.BuildDiagnostics().size();
  EXPECT_EQ(about.FindControl("software_ver_label")->Text(), "Version 1.2.3");
  ui::Diagnostics diagnostics;
  ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_zh_CN.qm", diagnostics));
  about.LanguageChanged();
  EXPECT_EQ(about.FindControl("software_ver_label")->Text(), QString::fromUtf8("版本 1.2.3"));
  EXPECT_TRUE(ui::CheckShownTexts(*about.Root(), context_).empty());

  // Run it: the home page button opens the page, the system close command closes the window.
  QTimer::singleShot(0, &about, [&about] {
    ClickControl(about, "homepage_btn");
    about.close();
  });
  EXPECT_EQ(about.ShowModal(), 0);
  EXPECT_EQ(opened, std::vector<QString>{"https://home.example/"});
}

TEST_F(AuxWindowsTest, WithoutAHomePageTheButtonIsHidden) {
  CAboutWnd about(context_, nullptr, "1.2.3", "");
  ASSERT_TRUE(about.Create());
  EXPECT_FALSE(about.FindControl("homepage_btn")->IsVisible());
  QTimer::singleShot(0, &about, [&about] { ClickControl(about, "closebtn"); });
  EXPECT_EQ(about.ShowModal(), 0);
}

class Recorder : public settings::ReceiverImpl {
 public:
  int Receive(settings::SkinChangedParam param) override {
    got.push_back(param);
    return 1;
  }
  std::vector<settings::SkinChangedParam> got;
};

TEST_F(AuxWindowsTest, TheSkinWindowHandsEachChoiceOnAndRecordsListPicksAndResets) {
  TempFolder folder;
  Recorder receiver;
  settings::ObserverImpl::Instance().AddReceiver(&receiver);
  std::optional<QString> picked;
  QPointer<CSkinFrame> frame = new CSkinFrame(context_, folder / "main.ini", [&picked](QWidget*) { return picked; });
  ASSERT_TRUE(frame->Open(nullptr));

  // The second image of the list.
  const auto images = frame->FindControl("skin_tab")->findChildren<ui::Control*>("skin_image_btn");
  ASSERT_GE(images.size(), 2);
  QTest::mouseClick(images[1], Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(receiver.got.size(), 1u);
  EXPECT_FALSE(receiver.got[0].useColour);
  EXPECT_EQ(receiver.got[0].image, images[1]->UserData().toStdString());
  EXPECT_EQ(ReadFile(folder / "main.ini"), "[SKINIMAGE]\nFLAGS=1\nIMAGE=" + receiver.got[0].image + "\n");

  // A colour: handed on, nothing written.
  ClickControl(*frame.data(), "skin_color");
  const auto colours = frame->FindControl("skin_tab")->findChildren<ui::Control*>("skin_color_btn");
  ASSERT_FALSE(colours.isEmpty());
  QTest::mouseClick(colours[2], Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(receiver.got.size(), 2u);
  EXPECT_TRUE(receiver.got[1].useColour);
  EXPECT_EQ(receiver.got[1].colour, colours[2]->BkColour());

  // An own image, cancelled, then chosen: handed on, nothing written.
  ClickControl(*frame.data(), "skin_Custom");
  EXPECT_EQ(receiver.got.size(), 2u);
  picked = "/home/someone/picture.png";
  ClickControl(*frame.data(), "skin_Custom");
  ASSERT_EQ(receiver.got.size(), 3u);
  EXPECT_EQ(receiver.got[2].image, "/home/someone/picture.png");
  EXPECT_NE(ReadFile(folder / "main.ini").find("FLAGS=1"), std::string::npos);

  ClickControl(*frame.data(), "skin_reset");
  ASSERT_EQ(receiver.got.size(), 4u);
  EXPECT_EQ(receiver.got[3].image, "common/background.png");
  EXPECT_EQ(ReadFile(folder / "main.ini"), "[SKINIMAGE]\nFLAGS=0\nIMAGE=common/background.png\n");

  // Closed, it frees itself.
  frame->close();
  QTRY_VERIFY_WITH_TIMEOUT(frame.isNull(), 5000);
  settings::ObserverImpl::Instance().RemoveReceiver(&receiver);
}

}  // namespace
}  // namespace zintor::dialogs::test

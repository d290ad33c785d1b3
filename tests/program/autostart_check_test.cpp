// The About page's check box that starts the program with the session: a
// click writes or removes the autostart entry, the box shows the entry found
// at start-up, and a change that cannot be made leaves the box as it was.

#include <QtTest/QTest>
#include <filesystem>

#include "platform/autostart.h"
#include "shell/ui/button.h"
#include "tests/program/main_window_fixture.h"

namespace zintor::testing {
namespace {

namespace fs = std::filesystem;
using sim::MouseModel;

class AutostartCheckTest : public MainWindowTest {
 protected:
  AutostartCheckTest() {
    setenv("XDG_CONFIG_HOME", (config.Path() + "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (config.Path() + "system").c_str(), 1);
  }
  ~AutostartCheckTest() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_DIRS");
  }

  // Opens the window and the mouse's About page; the page's check box.
  ui::CheckBox* OpenAboutPage() {
    Plug(MouseModel::Cable);
    Open();
    if (!RunUntil([&] { return Ready(Mouse()); })) return nullptr;
    auto* about = window->Find<ui::Option>(QStringLiteral("About_Op_tab"));
    if (about == nullptr) return nullptr;
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(4, 4));
    auto* check = Mouse()->Find<ui::CheckBox>(QStringLiteral("autostart_check"));
    if (check != nullptr) check->resize(300, 22);
    return check;
  }

  TempFolder config;
};

TEST_F(AutostartCheckTest, AClickWritesTheEntryAndASecondOneRemovesIt) {
  ui::CheckBox* check = OpenAboutPage();
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->IsSelected());
  EXPECT_FALSE(check->Text().isEmpty());

  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, 11));
  EXPECT_TRUE(check->IsSelected());
  EXPECT_TRUE(platform::IsAutostartEnabled());
  const std::string entry = ReadFile(platform::AutostartEntryPath());
  EXPECT_NE(entry.find(" --tray\n"), std::string::npos) << entry;

  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, 11));
  EXPECT_FALSE(check->IsSelected());
  EXPECT_FALSE(fs::exists(platform::AutostartEntryPath()));
}

TEST_F(AutostartCheckTest, TheBoxShowsAnEntryMadeBeforeTheWindowOpened) {
  std::string error;
  ASSERT_TRUE(platform::SetAutostart(true, "/usr/bin/zintor", &error)) << error;
  ui::CheckBox* check = OpenAboutPage();
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->IsSelected());
}

TEST_F(AutostartCheckTest, AnEntryThatCannotBeWrittenLeavesTheBoxClearWithTheReason) {
  // The configuration folder is a file: no autostart folder can be made.
  std::FILE* file = std::fopen((config.Path() + "config").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  ui::CheckBox* check = OpenAboutPage();
  ASSERT_NE(check, nullptr);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, 11));
  EXPECT_FALSE(check->IsSelected());
  EXPECT_TRUE(check->toolTip().contains(QStringLiteral("cannot create"))) << check->toolTip().toStdString();
}

}  // namespace
}  // namespace zintor::testing

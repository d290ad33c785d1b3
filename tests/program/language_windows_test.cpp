// The main window's language (applied at start, changed, stored, told to the
// open about window), its auxiliary windows' slots and the skin receiver.

#include <QApplication>
#include <QTimer>

#include "main_window_fixture.h"
#include "settings/config_store.h"
#include "shell/dialogs/about_wnd.h"
#include "shell/ui/combo.h"
#include "shell/ui/custom_controls.h"
#include "tests/dialogs/message_answer.h"
#include "shell/ui/text_check.h"

namespace zintor::testing {
namespace {

int OpenAboutWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<dialogs::CAboutWnd*>(widget) && widget->isVisible()) ++count;
  }
  return count;
}

TEST_F(MainWindowTest, AChosenLanguageRetextsTheWindowAndThePagesAndIsStored) {
  Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Mouse() && Ready(Mouse()); }));
  EXPECT_EQ(window->CurrentLanguage(), window->ReadLanguageChoice());

  window->OnLanguageChanged(1);
  EXPECT_EQ(window->CurrentLanguage(), 1);
  EXPECT_EQ(window->FindControl("deng_Op_tab")->ShownText(), "Beleuchtung");
  EXPECT_TRUE(Mouse()->KeyButton(0)->toolTip().startsWith("Linke Taste\n"));
  EXPECT_EQ(settings::ConfigStore(configFolder.Path()).ReadInt("LANGUAGE"), 1031);
  EXPECT_EQ(window->ReadLanguageChoice(), 1);

  window->OnLanguageChanged(2);
  const auto problems = ui::CheckShownTexts(*window->Root(), context);
  for (const auto& problem : problems) ADD_FAILURE() << problem.ToString().toStdString();
  EXPECT_EQ(settings::ConfigStore(configFolder.Path()).ReadInt("LANGUAGE"), 2052);
}

TEST_F(MainWindowTest, OneAboutWindowAtATimeToldOfLanguageChangesAndClosedAlone) {
  Open();
  window->OnLanguageChanged(0);
  int seenInside = 0;
  QString version;
  QTimer::singleShot(0, window.get(), [&] {
    // A second "about" while it is open opens nothing.
    window->OnMenuCommand("about_menu");
    seenInside = OpenAboutWindows();
    window->OnLanguageChanged(1);
    auto* about = window->AuxWindow(app::CMainWnd::AuxSlot::About);
    ASSERT_NE(about, nullptr);
    version = about->FindControl("software_ver_label")->Text();
    // The system's close command closes the about window, not the program.
    about->close();
  });
  window->OnMenuCommand("about_menu");
  EXPECT_EQ(seenInside, 1);
  EXPECT_TRUE(version.startsWith("Version ")) << version.toStdString();
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::About), nullptr);
  EXPECT_EQ(OpenAboutWindows(), 0);
  EXPECT_FALSE(window->IsShutDown());
}

TEST_F(MainWindowTest, TheSkinChoiceReachesTheRootAtOnce) {
  Open();
  ui::Control* root = window->FindControl("root");
  settings::ObserverImpl::Instance().Broadcast({true, 0xFF1E2A3Au, ""});
  EXPECT_EQ(root->BkColour(), 0xFF1E2A3Au);
  EXPECT_TRUE(root->BkImage().IsEmpty());
  settings::ObserverImpl::Instance().Broadcast({false, 0, "skin/bg_blue.png"});
  EXPECT_EQ(root->BkColour(), 0u);
  EXPECT_EQ(root->BkImage().file, "skin/bg_blue.png");
}

TEST_F(MainWindowTest, AddOnTheMousePageAsksAndAddsAProfileWhenConfirmed) {
  Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Mouse() && Mouse()->IsConnected(); }));
  window->OnLanguageChanged(0);
  auto* combo = Mouse()->Find<ui::Combo>("device_profile_combo");
  ASSERT_NE(combo, nullptr);
  const int before = combo->Count();
  QString asked;
  dialogs::test::AnswerNextMessage([&asked](dialogs::CMsgWnd& message) {
    asked = message.FindControl("MessageText")->ShownText();
    dialogs::test::ClickControl(message, "confirm_btn");
  });
  dialogs::test::ClickControl(*window, "device_add_btn");
  EXPECT_EQ(asked, "Add a new profile?");
  EXPECT_EQ(combo->Count(), before + 1);
}

}  // namespace
}  // namespace zintor::testing

// The tray menu's settings entry: the update page lists the connected
// mouse's firmware and the program, one window at a time.

#include <QApplication>
#include <QTimer>

#include "main_window_fixture.h"
#include "shell/dialogs/set_wnd.h"
#include "shell/dialogs/update_list_item.h"
#include "zintor_version.h"

namespace zintor::testing {
namespace {

TEST_F(MainWindowTest, TheSettingsEntryOpensTheUpdatePageWithTheConnectedMouse) {
  Plug(sim::MouseModel::Cable);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  const std::vector<update::UPDATE_ITEM> items = update::ItemsToCheck(window->BuildUpdateItems());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].currentVersion, 0x0103);
  EXPECT_TRUE(items[1].IsProgram());

  std::vector<QString> shown;
  int openInside = 0;
  QTimer::singleShot(0, window.get(), [&] {
    auto* settings = dynamic_cast<dialogs::CSetWnd*>(window->AuxWindow(app::CMainWnd::AuxSlot::Settings));
    if (settings == nullptr) {
      ADD_FAILURE() << "no settings window";
      return;
    }
    RunUntil([&] { return settings->Entries().size() == 2; });
    for (dialogs::CUpdateInfoListItemUI* entry : settings->Entries()) {
      shown.push_back(entry->FindControl("OldRev")->Text());
    }
    // A second request while it is open opens nothing.
    window->OnMenuCommand("setwnd_menu");
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (dynamic_cast<dialogs::CSetWnd*>(widget) && widget->isVisible()) ++openInside;
    }
    settings->close();
  });
  window->OnMenuCommand("setwnd_menu");
  EXPECT_EQ(openInside, 1);
  EXPECT_EQ(shown, (std::vector<QString>{"V0103", QString("V") + zintor::kVersion}));
  EXPECT_EQ(window->AuxWindow(app::CMainWnd::AuxSlot::Settings), nullptr);
}

}  // namespace
}  // namespace zintor::testing

// A mouse with firmware older than supported: the program offers its
// updater at once and starts it when the user agrees, or ends.

#include <sys/stat.h>

#include "main_window_fixture.h"
#include "settings/config_store.h"
#include "tests/dialogs/message_answer.h"
#include "update/forced_update.h"

namespace zintor::testing {
namespace {

class ForcedUpdateTest : public MainWindowTest {
 protected:
  // An updater that notes what it was started with.
  void InstallUpdater() {
    const std::string path = updaters / update::kMouseUpdaterName;
    WriteFile(path, "#!/bin/sh\necho \"$1\" > '" + (updaters / "started") + "'\n");
    chmod(path.c_str(), 0700);
  }
  void OpenInTheFirstLanguage() {
    ASSERT_TRUE(settings::ConfigStore(configFolder.Path()).WriteInt("LANGUAGE", 1033));
    Open(nullptr, updaters.Path());
  }
  TempFolder updaters;
};

TEST_F(ForcedUpdateTest, AgreeingStartsTheUpdaterWithItsArgument) {
  InstallUpdater();
  Plug(sim::MouseModel::Cable, "mouse", 0x0102);
  int asked = 0;
  dialogs::test::AnswerNextMessage([&](dialogs::CMsgWnd& message) {
    ++asked;
    EXPECT_EQ(message.FindControl("MessageText")->Text(), "message_text_30");
    dialogs::test::ClickControl(message, "confirm_btn");
  });
  OpenInTheFirstLanguage();
  ASSERT_TRUE(RunUntil([&] { return ReadFile(updaters / "started") == "On the upgrade\n"; }));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(window->IsShutDown());
}

TEST_F(ForcedUpdateTest, DecliningEndsTheProgram) {
  InstallUpdater();
  Plug(sim::MouseModel::Cable, "mouse", 0x0102);
  dialogs::test::AnswerNextMessage(
      [](dialogs::CMsgWnd& message) { dialogs::test::ClickControl(message, "cancel_btn"); });
  OpenInTheFirstLanguage();
  ASSERT_TRUE(RunUntil([&] { return window->IsShutDown(); }));
  EXPECT_FALSE(Exists(updaters / "started"));
}

TEST_F(ForcedUpdateTest, CurrentFirmwareOrNoUpdaterAsksNothing) {
  Plug(sim::MouseModel::Cable, "mouse", 0x0102);  // no updater installed
  OpenInTheFirstLanguage();
  ASSERT_TRUE(RunUntil([&] { return Ready(Mouse()); }));
  RunFor(100);
  EXPECT_EQ(dialogs::test::ShownMessageWindow(), nullptr);
  EXPECT_FALSE(window->IsShutDown());
  EXPECT_FALSE(update::ForcedUpdaterName(0x0001, 0x0103).has_value());
}

}  // namespace
}  // namespace zintor::testing

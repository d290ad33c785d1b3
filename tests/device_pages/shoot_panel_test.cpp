// The recoil panel on the mouse page: the default tables put in place, one
// shot edited through the controls, a gun reset, imported and exported, and
// the four tables written into the simulated mouse.

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "profiles/json_document.h"
#include "shell/panels/shoot_control_ui.h"
#include "tests/profiles/panel_fakes.h"

namespace zintor::testing {
namespace {

constexpr int kMacroPage = 3;

class ShootPanel : public MousePage {
 protected:
  void SetUp() override {
    MousePage::SetUp();
    panel = Find<panels::CShootControlUI>(QStringLiteral("ShootControlItem"));
    ASSERT_NE(panel, nullptr);
    panel->SetPrompts(&user, &user);
    device->SetFunctionPage(kMacroPage);
  }
  void TearDown() override {
    panel = nullptr;
    MousePage::TearDown();
  }

  std::string UserFile(int gun) const { return panel->Store().UserPath(gun); }
  std::string DefaultFile(int gun) const { return panel->Store().DefaultPath(gun); }
  void Press(const char* name) { Find<ui::Control>(QString::fromLatin1(name))->Notify(QStringLiteral("click")); }
  void Type(const char* edit, const char* text) {
    Find<ui::Edit>(QString::fromLatin1(edit))->SetText(QString::fromLatin1(text));
    Find<ui::Edit>(QString::fromLatin1(edit))->Notify(QStringLiteral("killfocus"));
  }
  QString Shown(const char* edit) { return Find<ui::Edit>(QString::fromLatin1(edit))->Text(); }
  ui::Option* Check(const char* name) { return Find<ui::Option>(QString::fromLatin1(name)); }

  panels::CShootControlUI* panel = nullptr;
  profiles::testing::ScriptedUser user;
};

TEST_F(ShootPanel, StartsOnTheDefaultTablesWithGunAndShotZero) {
  for (int gun = 0; gun < 4; ++gun) EXPECT_EQ(ReadFile(UserFile(gun)), ReadFile(DefaultFile(gun))) << gun;
  EXPECT_TRUE(Find<ui::Option>("shoot_gun_op_", 0)->IsSelected());
  EXPECT_TRUE(Find<ui::Option>("bullet_op_", 0)->IsSelected());
  EXPECT_EQ(Find<ui::Control>(QStringLiteral("bullet_select_index"))->Text(), "1");
  const macros::Shot first = panel->Store().LoadShot(0, 0);
  EXPECT_EQ(Shown("bullet_y_eidt"), QString::number(first.y));
  EXPECT_EQ(Shown("bullet_delay_eidt"), QString::number(first.pause));
}

TEST_F(ShootPanel, PreviousAndNextStayWithinTheShots) {
  Press("bullet_selected_prev");
  EXPECT_EQ(panel->SelectedShot(), 0);
  Find<ui::Option>("bullet_op_", 29)->Notify(QStringLiteral("click"));
  EXPECT_EQ(panel->SelectedShot(), 29);
  EXPECT_EQ(Find<ui::Control>(QStringLiteral("bullet_select_index"))->Text(), "30");
  Press("bullet_selected_next");
  EXPECT_EQ(panel->SelectedShot(), 29);
  Press("bullet_selected_prev");
  EXPECT_EQ(panel->SelectedShot(), 28);
  EXPECT_TRUE(Find<ui::Option>("bullet_op_", 28)->IsSelected());
  EXPECT_FALSE(Find<ui::Option>("bullet_op_", 29)->IsSelected());
}

TEST_F(ShootPanel, AShotIsEditedThroughTheControls) {
  Find<ui::Option>("shoot_gun_op_", 1)->Notify(QStringLiteral("click"));
  Find<ui::Option>("bullet_op_", 2)->Notify(QStringLiteral("click"));
  const Json::Value before = profiles::LoadJsonDocument(UserFile(1), profiles::DocumentKind::RecoilTable)["Events"];

  // A direction only changes its text until the shot is saved.
  Check("bullet_x_check")->SetSelected(true);
  EXPECT_EQ(Check("bullet_x_check")->Text(), "mouse_move_to_left_text");
  EXPECT_EQ(ReadFile(UserFile(1)), ReadFile(DefaultFile(1)));
  Check("bullet_y_check")->SetSelected(false);
  EXPECT_EQ(Check("bullet_y_check")->Text(), "mouse_move_to_down_text");

  Type("bullet_x_eidt", "3");
  Type("bullet_y_eidt", "7");
  Type("bullet_delay_eidt", "20");
  EXPECT_EQ(panel->Store().LoadShot(1, 2), (macros::Shot{3, true, 7, false, 20}));
  const Json::Value after = profiles::LoadJsonDocument(UserFile(1), profiles::DocumentKind::RecoilTable)["Events"];
  for (Json::ArrayIndex i = 0; i < 180; ++i) {
    if (i < 12 || i > 17) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  }
  EXPECT_EQ(ReadFile(UserFile(0)), ReadFile(DefaultFile(0)));

  // Another shot and back: the editor shows what the file holds.
  Find<ui::Option>("bullet_op_", 3)->Notify(QStringLiteral("click"));
  Find<ui::Option>("bullet_op_", 2)->Notify(QStringLiteral("click"));
  EXPECT_EQ(Shown("bullet_x_eidt"), "3");
  EXPECT_TRUE(Check("bullet_x_check")->IsSelected());

  // Reset gives the default file back byte for byte.
  Press("shootdate_reset_btn");
  EXPECT_EQ(ReadFile(UserFile(1)), ReadFile(DefaultFile(1)));
  EXPECT_EQ(Shown("bullet_x_eidt"), QString::number(panel->Store().LoadShot(1, 2).x));
}

TEST_F(ShootPanel, ImportAndExportThroughTheDialogs) {
  TempFolder files;
  user.file = files / "mine.shoot";
  Press("shootdate_export_btn");
  ASSERT_EQ(user.dialogs.size(), 1u);
  EXPECT_EQ(user.dialogs[0], "Shoot Files(*.shoot) *.shoot;");
  EXPECT_EQ(ReadFile(*user.file), ReadFile(UserFile(0)));

  WriteFile(*user.file, "{\"Events\":[{},{},{\"Action\":\"up\",\"Button\":9,\"Type\":4}]}");
  Find<ui::Option>("shoot_gun_op_", 2)->Notify(QStringLiteral("click"));
  Press("shootdate_import_btn");
  EXPECT_EQ(ReadFile(UserFile(2)), ReadFile(*user.file));
  EXPECT_EQ(Shown("bullet_x_eidt"), "9");
  EXPECT_EQ(Shown("bullet_y_eidt"), "0");

  // A file that is no table is refused with a reason, and the gun keeps its table.
  WriteFile(*user.file, "not json");
  Press("shootdate_import_btn");
  ASSERT_EQ(user.problems.size(), 1u);
  EXPECT_NE(user.problems[0].find("not a recoil table"), std::string::npos) << user.problems[0];
  EXPECT_EQ(Shown("bullet_x_eidt"), "9");
}

TEST_F(ShootPanel, TheWriteButtonSendsTheFourTables) {
  Connect();
  Press("shootdate_save_btn");
  Settle();
  EXPECT_TRUE(user.told.empty());
  EXPECT_EQ(mouse->RecoilBlockCheck(), sim::BlockCheck::Valid);
  const std::vector<uint8_t> recoil = mouse->MemorySnapshot().recoil;
  EXPECT_EQ(recoil[0], 0xAA);
  EXPECT_EQ(recoil[4], 4);

  mouse->QueueFault(sim::SimFault::WriteFailure);
  Press("shootdate_save_btn");
  EXPECT_TRUE(user.told.empty()) << "told when the worker has the answer";
  Settle();
  EXPECT_EQ(user.told, (std::vector<std::string>{"shoot_write_failed_text"}));
}

}  // namespace
}  // namespace zintor::testing

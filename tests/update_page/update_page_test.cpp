// The settings window's update page against the local service: what it
// lists, choosing and confirming an update, the installer it runs and the
// updater's reports, and the page of a program with no service configured.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "shell/dialogs/set_wnd.h"
#include "shell/dialogs/update_list_item.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/text_check.h"
#include "shell/ui/ui_context.h"
#include "tests/support/https_test_server.h"
#include "tests/support/temp_folder.h"

namespace zintor::dialogs {
namespace {

using testing::RecordedRequest;
using testing::Route;

update::UPDATE_ITEM Mouse() { return {update::kMouseClass, 1, 0x0102, "ZNT", "A01", "MOUSE", "Mouse", ""}; }
update::UPDATE_ITEM Program() {
  return {update::kProgramClass, 1, 105, "ZNT", update::kAllChipsCode, "APP", "Zintor", "V1.0.5"};
}

class UpdatePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    ui::RegisterCustomControls(context.Factory());
    context.SetSkinFolder(QString::fromUtf8(ZINTOR_DATA_DIR) + "/skin");
    ui::Diagnostics diagnostics;
    ASSERT_TRUE(context.LoadLanguage(":/lang/zintor_en.qm", diagnostics));
    authority = std::make_unique<testing::TestAuthority>(folder / "authority.pem");
    server = std::make_unique<testing::HttpsTestServer>(*authority);
    ASSERT_EQ(server->Error(), "") << "the local HTTPS server could not start";
  }

  std::unique_ptr<CSetWnd> Open(std::vector<update::UPDATE_ITEM> items, bool configured = true) {
    update::UpdateSessionSettings settings;
    if (configured) settings.serviceAddress = server->Url("/api/");
    settings.client.authorityFile = folder / "authority.pem";
    settings.dataFolder = folder.Path();
    settings.installerFolder = folder / "UpdateData/";
    settings.pauseAfterDownload = std::chrono::milliseconds(0);
    settings.pauseBeforeInstall = std::chrono::milliseconds(0);
    settings.today = [] { return std::string("2026-3-7"); };
    auto window = std::make_unique<CSetWnd>(context, nullptr, std::move(items), settings, [this] { ++badgeCleared; });
    EXPECT_TRUE(window->Create());
    window->show();
    return window;
  }

  static QString Shown(CSetWnd& window, const char* name) {
    ui::Control* control = window.FindControl(QString::fromLatin1(name));
    return control != nullptr ? control->ShownText() : QString("(no %1)").arg(name);
  }
  static QString EntryPart(CUpdateInfoListItemUI& entry, const char* name) {
    ui::Control* control = entry.FindControl(QString::fromLatin1(name));
    return control != nullptr ? control->ShownText() : QString();
  }
  static void Click(ui::Control* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
  }

  zintor::testing::TempFolder folder;
  ui::UiContext context;
  std::unique_ptr<testing::TestAuthority> authority;
  std::unique_ptr<testing::HttpsTestServer> server;
  int badgeCleared = 0;
};

TEST_F(UpdatePageTest, OfferedFirmwareIsChosenDownloadedAndRunAfterTheUserAgrees) {
  const std::string started = folder / "started";
  const std::string go = folder / "go";
  server->SetRoute("/fw", Route{200, "#!/bin/sh\necho started >> '" + started + "'\nwhile [ ! -e '" + go +
                                         "' ] && [ -e '" + started + "' ]; do sleep 0.02; done\n"});
  const std::string offer =
      R"({"version":"0103","version_name":"1.3","name":"M","device_id":2,"path":")" + server->Url("/fw") + "\"}";
  server->SetHandler("/api/updates", [offer](const RecordedRequest& request) {
    return Route{200, request.body.find("_MOUSE_") != std::string::npos ? offer : R"({"version":"105"})"};
  });
  std::unique_ptr<CSetWnd> window = Open({Mouse(), Program()});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(*window, "Update_Status_text") == "Updates are available"; }, 10000))
      << Shown(*window, "Update_Status_text").toStdString();
  ASSERT_EQ(window->Entries().size(), 2u);
  CUpdateInfoListItemUI& mouse = *window->Entries()[0];
  EXPECT_EQ(EntryPart(mouse, "check_name_select"), "Mouse");
  EXPECT_EQ(EntryPart(mouse, "OldRev"), "V0102");
  EXPECT_EQ(EntryPart(mouse, "updateRev"), "V0103");
  EXPECT_EQ(EntryPart(mouse, "update_status_text"), "Update available");
  EXPECT_TRUE(mouse.IsChecked());
  EXPECT_EQ(EntryPart(*window->Entries()[1], "update_status_text"), "Up to date");
  EXPECT_FALSE(window->FindControl("update_status_ring")->IsVisible());
  EXPECT_TRUE(ui::CheckShownTexts(*window->Root(), context).empty());
  window->grab().save(QString::fromStdString(folder / "offered.png"));

  // Clearing the only choice hides the update button; ticking it again shows it.
  Click(mouse.FindControl("check_name_select"));
  EXPECT_FALSE(window->FindControl("update_fw_and_ap")->IsVisible());
  Click(mouse.FindControl("check_name_select"));
  Click(window->FindControl("update_fw_and_ap"));
  EXPECT_FALSE(testing::Exists(folder / "UpdateData/Mouse")) << "nothing is fetched before the user agrees";
  Click(window->FindControl("update_OK_btn"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Session().UpdaterPid() != 0; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return EntryPart(mouse, "update_status_text") == "Updating"; }, 5000));
  EXPECT_EQ(Shown(*window, "Update_Status_text"), "Updating…");
  EXPECT_TRUE(mouse.FindControl("update_status_ing")->IsVisible());
  Click(window->FindControl("closebtn"));
  EXPECT_TRUE(window->isVisible()) << "closing is refused while the updater runs";

  const pid_t updater = window->Session().UpdaterPid();
  window->OnUpdaterReport(update::kReportProgress, 40, updater);
  EXPECT_EQ(EntryPart(mouse, "update_progress_value"), "40%");
  window->OnUpdaterReport(update::kReportFinished, 0, updater + 1);
  EXPECT_EQ(EntryPart(mouse, "update_status_text"), "Updating") << "only the updater we started is heard";
  window->OnUpdaterReport(update::kReportFinished, 0, updater);
  EXPECT_EQ(EntryPart(mouse, "update_status_text"), "Up to date");
  EXPECT_EQ(EntryPart(mouse, "OldRev"), "V0103");
  EXPECT_FALSE(window->isVisible()) << "after the report the window closes itself";
  testing::WriteFile(go, "");
}

TEST_F(UpdatePageTest, EverythingCurrentShowsTheDateAndClearsTheBadge) {
  server->SetRoute("/api/updates", Route{200, R"({"version":"105","name":"Zintor"})"});
  std::unique_ptr<CSetWnd> window = Open({Program()});
  ASSERT_TRUE(QTest::qWaitFor([&] { return badgeCleared == 1; }, 10000));
  EXPECT_EQ(Shown(*window, "Update_Status_text"), "Up to date  2026-3-7");
  EXPECT_FALSE(window->FindControl("update_fw_and_ap")->IsVisible());
  EXPECT_FALSE(window->FindControl("update_status_ring")->IsVisible());
}

TEST_F(UpdatePageTest, WithoutAServiceThePageSaysUpdatesAreNotConfigured) {
  std::unique_ptr<CSetWnd> window = Open({Mouse(), Program()}, false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Entries().size() == 2; }, 5000));
  EXPECT_EQ(Shown(*window, "Update_Status_text"),
            "Updates are not configured (zintorctl update service URL sets the service)");
  EXPECT_EQ(EntryPart(*window->Entries()[0], "OldRev"), "V0102");
  EXPECT_EQ(EntryPart(*window->Entries()[1], "check_name_select"), "Zintor");
  EXPECT_EQ(EntryPart(*window->Entries()[1], "update_status_text"), "Not checked") << "nothing was asked";
  EXPECT_FALSE(window->FindControl("update_fw_and_ap")->IsVisible());
  EXPECT_TRUE(server->Requests().empty());
  window->grab().save(QString::fromStdString(folder / "unconfigured.png"));
  Click(window->FindControl("closebtn"));
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zintor::dialogs

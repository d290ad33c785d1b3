// The update page's workers against the local service: the check, the
// chosen downloads and the installers they run, and stopping at any time.

#include "update/update_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "update/last_check_file.h"
#include "update_server_fixture.h"

namespace zintor::update {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::RecordedRequest;
using testing::Route;

UPDATE_ITEM Mouse(int version) {
  UPDATE_ITEM item{kMouseClass, 1, version, "ZNT", "A01", "MOUSE", "Mouse", ""};
  return item;
}
UPDATE_ITEM Program() { return {kProgramClass, 1, 105, "ZNT", kAllChipsCode, "APP", "Zintor", "V1.0.5"}; }

// An installer the session downloads and runs: it notes its start in a file
// and, when `waitFor` is given, stays until that file appears (or its folder
// is gone with the test).
std::string Installer(const std::string& startedFile, const std::string& waitFor, int exitCode = 0) {
  std::string script = "#!/bin/sh\necho started >> '" + startedFile + "'\n";
  if (!waitFor.empty()) {
    script += "while [ ! -e '" + waitFor + "' ] && [ -e '" + startedFile + "' ]; do sleep 0.02; done\n";
  }
  return script + "exit " + std::to_string(exitCode) + "\n";
}

class UpdateSessionTest : public testing::UpdateServerTest {
 protected:
  void TearDown() override {
    if (session) session->Stop();
  }

  void Open(std::vector<UPDATE_ITEM> items, std::string service = "") {
    UpdateSessionSettings config;
    config.serviceAddress = service.empty() ? BaseAddress() : service;
    config.client = settings;
    config.dataFolder = folder.Path();
    config.installerFolder = folder / "private/UpdateData/";
    config.pauseAfterDownload = milliseconds(0);
    config.pauseBeforeInstall = milliseconds(0);
    config.today = [] { return std::string("2026-3-7"); };
    session = std::make_unique<UpdateSession>(
        std::move(items), config,
        [this] {
          std::lock_guard lock(mutex);
          ++changes;
          changed.notify_all();
        },
        [this] { allCurrent = true; });
    session->Start();
  }

  // Waits, bounded, until the state satisfies `ready`: woken by each change,
  // and looking again now and then for what no change announces.
  bool Await(const std::function<bool(const UpdatePageState&)>& ready, seconds bound = seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::unique_lock lock(mutex);
    while (!ready(session->State())) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      changed.wait_for(lock, milliseconds(20));
    }
    return true;
  }
  bool AwaitPage(int pageStatus) {
    return Await([&](const UpdatePageState& s) { return s.pageStatus == pageStatus; });
  }
  bool AwaitEntry(size_t k, int status) {
    return Await([&](const UpdatePageState& s) { return s.entries.size() > k && s.entries[k].status == status; });
  }

  void Offer(const std::string& firmwareJson, const std::string& programJson) {
    server->SetHandler("/api/updates", [=](const RecordedRequest& request) {
      return Route{200, request.body.find("_MOUSE_") != std::string::npos ? firmwareJson : programJson};
    });
  }

  std::unique_ptr<UpdateSession> session;
  std::mutex mutex;
  std::condition_variable changed;
  int changes = 0;
  std::atomic<bool> allCurrent{false};
};

TEST_F(UpdateSessionTest, EverythingCurrentShowsTheCheckDateAndClearsTheBadge) {
  Offer("", R"({"version":"105","version_name":"1.0.5","name":"Zintor"})");
  Open({Program()});
  ASSERT_TRUE(AwaitPage(kPageUpToDate));
  const UpdatePageState state = session->State();
  EXPECT_EQ(state.lastCheckDate, "2026-3-7");
  EXPECT_EQ(ReadLastCheckDate(folder.Path()), "2026-3-7");
  ASSERT_EQ(state.entries.size(), 1u);
  EXPECT_EQ(state.entries[0].name, "Zintor");
  EXPECT_EQ(state.entries[0].status, kEntryUpToDate);
  EXPECT_FALSE(state.entries[0].checkEnabled);
  EXPECT_FALSE(state.updateButtonShown);
  EXPECT_TRUE(allCurrent);
}

TEST_F(UpdateSessionTest, UnreachableServiceLeavesEntriesCurrentAndSaysSo) {
  int port = 0;
  {
    testing::HttpsTestServer gone(*authority);
    port = gone.Port();
  }
  Open({Mouse(0x0102), Program()}, "https://127.0.0.1:" + std::to_string(port) + "/api/");
  ASSERT_TRUE(AwaitPage(kPageNotReached));
  const UpdatePageState state = session->State();
  ASSERT_EQ(state.entries.size(), 2u);
  EXPECT_EQ(state.entries[0].status, kEntryUpToDate);
  EXPECT_EQ(state.entries[0].oldRev, "V0102");
  EXPECT_EQ(state.entries[0].updateRev, "");
  EXPECT_FALSE(allCurrent);
}

TEST_F(UpdateSessionTest, WithoutAServiceNothingIsAsked) {
  session = std::make_unique<UpdateSession>(std::vector<UPDATE_ITEM>{Program()},
                                            UpdateSessionSettings{{}, settings, folder.Path(), folder.Path()},
                                            [] {}, [] {});
  server->SetRoute("/api/updates", Route{200, "{}"});
  const size_t before = server->Requests().size();
  session->Start();
  session->Stop();
  EXPECT_EQ(session->State().pageStatus, kPageNotConfigured);
  ASSERT_EQ(session->State().entries.size(), 1u);
  EXPECT_EQ(session->State().entries[0].status, kEntryNotApplicable) << "nothing was asked, so nothing is up to date";
  EXPECT_EQ(server->Requests().size(), before);
}

TEST_F(UpdateSessionTest, ChosenFirmwareIsDownloadedRunAndHeardFromItsOwnUpdaterOnly) {
  const std::string started = folder / "started";
  const std::string go = folder / "go";
  server->SetRoute("/fw", Route{200, Installer(started, go)});
  Offer(R"({"version":"0103","version_name":"1.3","name":"M","path":")" + server->Url("/fw") + R"(","device_id":2})",
        R"({"version":"105"})");
  Open({Mouse(0x0102), Program()});
  ASSERT_TRUE(AwaitPage(kPageOffered));
  UpdatePageState state = session->State();
  EXPECT_EQ(state.entries[0].status, kEntryOffered);
  EXPECT_EQ(state.entries[0].updateRev, "V0103");
  EXPECT_TRUE(state.entries[0].checked);
  EXPECT_TRUE(state.entries[0].checkEnabled);
  EXPECT_TRUE(state.updateButtonShown);
  EXPECT_FALSE(testing::Exists(folder / "private/UpdateData/Mouse")) << "nothing is fetched before the user agrees";

  session->Confirm();
  ASSERT_TRUE(AwaitEntry(0, kEntryInstalling));
  ASSERT_TRUE(Await([&](const UpdatePageState&) { return session->UpdaterPid() != 0; }));
  ASSERT_TRUE(Await([&](const UpdatePageState&) { return testing::ReadFile(started) == "started\n"; }));
  struct stat info {};
  ASSERT_EQ(stat((folder / "private/UpdateData").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(session->CloseAllowed()) << "closing is refused while an installer runs";

  const pid_t updater = session->UpdaterPid();
  EXPECT_FALSE(session->OnUpdaterReport(kReportFinished, 0, updater + 1)) << "a stranger's report is ignored";
  EXPECT_FALSE(session->OnUpdaterReport(kReportFinished, 0, 0));
  EXPECT_TRUE(session->OnUpdaterReport(kReportProgress, 40, updater));
  EXPECT_EQ(session->State().entries[0].progress, 40);
  EXPECT_TRUE(session->OnUpdaterReport(kReportFinished, 0, updater));
  testing::WriteFile(go, "");
  ASSERT_TRUE(AwaitPage(kPageUpToDate));
  state = session->State();
  EXPECT_EQ(state.entries[0].status, kEntryUpToDate);
  EXPECT_EQ(state.entries[0].oldRev, "V0103");
  EXPECT_EQ(state.entries[0].updateRev, "");
  EXPECT_FALSE(state.entries[0].checked);
  EXPECT_TRUE(session->CloseAllowed());
  EXPECT_EQ(testing::ReadFile(started), "started\n") << "the updater ran once";
}

TEST_F(UpdateSessionTest, ProgramInstallerIsNotWaitedForAndItsExitDecides) {
  const std::string started = folder / "started";
  server->SetRoute("/setup", Route{200, Installer(started, "")});
  Offer("", R"({"version":"106","version_name":"1.0.6","name":"Zintor","path":")" + server->Url("/setup") +
                R"(","device_id":1})");
  Open({Program()});
  ASSERT_TRUE(AwaitPage(kPageOffered));
  EXPECT_EQ(session->State().entries[0].updateRev, "1.0.6");
  session->Confirm();
  ASSERT_TRUE(AwaitEntry(0, kEntryUpToDate));
  EXPECT_EQ(session->State().entries[0].oldRev, "1.0.6");
  EXPECT_EQ(session->UpdaterPid(), 0) << "the program's installer is no updater to wait for";
  EXPECT_EQ(testing::ReadFile(started), "started\n");
}

TEST_F(UpdateSessionTest, UpdaterThatNeverReportsIsRetriedAFewTimesThenFails) {
  const std::string started = folder / "started";
  server->SetRoute("/fw", Route{200, Installer(started, "", 1)});
  Offer(R"({"version":"0103","name":"M","path":")" + server->Url("/fw") + R"("})", R"({"version":"105"})");
  Open({Mouse(0x0102)});
  ASSERT_TRUE(AwaitPage(kPageOffered));
  session->Confirm();
  ASSERT_TRUE(AwaitEntry(0, kEntryFailed));
  EXPECT_EQ(testing::ReadFile(started), "started\nstarted\nstarted\n");
  EXPECT_FALSE(session->TakeMessages().empty());
  EXPECT_TRUE(session->CloseAllowed());
}

TEST_F(UpdateSessionTest, FailedDownloadIsFailedAndLeavesNoFile) {
  server->SetRoute("/fw", Route{200, std::string(50000, 'x'), Route::Mode::CutShort, 1000});
  Offer(R"({"version":"0103","name":"M","path":")" + server->Url("/fw") + R"("})", R"({"version":"105"})");
  Open({Mouse(0x0102)});
  ASSERT_TRUE(AwaitPage(kPageOffered));
  session->Confirm();
  ASSERT_TRUE(AwaitEntry(0, kEntryFailed));
  EXPECT_FALSE(testing::Exists(folder / "private/UpdateData/Mouse"));
  EXPECT_FALSE(testing::Exists(folder / "private/UpdateData/Mouse.part"));
  EXPECT_FALSE(session->TakeMessages().empty());
}

TEST_F(UpdateSessionTest, StoppingMidDownloadEndsEveryWorkerAtOnce) {
  server->SetRoute("/fw", Route{200, std::string(200000, 'x'), Route::Mode::Stall, 50000});
  Offer(R"({"version":"0103","name":"M","path":")" + server->Url("/fw") + R"("})", R"({"version":"105"})");
  Open({Mouse(0x0102)});
  ASSERT_TRUE(AwaitPage(kPageOffered));
  session->Confirm();
  ASSERT_TRUE(Await([](const UpdatePageState& s) {
    return s.entries[0].status == kEntryDownloading && s.entries[0].progress > 0;
  }));
  EXPECT_FALSE(session->CloseAllowed()) << "closing is refused during a download";
  const auto asked = std::chrono::steady_clock::now();
  session->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, milliseconds(500));
  EXPECT_FALSE(testing::Exists(folder / "private/UpdateData/Mouse.part"));
}

TEST_F(UpdateSessionTest, StoppingDuringTheCheckEndsAtOnce) {
  server->SetRoute("/api/updates", Route{200, std::string(5000, ' '), Route::Mode::Stall, 10});
  Open({Mouse(0x0102), Program()});
  ASSERT_TRUE(Await([&](const UpdatePageState&) { return !server->Requests().empty(); }));
  const auto asked = std::chrono::steady_clock::now();
  session->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, milliseconds(500));
  EXPECT_EQ(session->State().pageStatus, kPageAsking);
}

}  // namespace
}  // namespace zintor::update

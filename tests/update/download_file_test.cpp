#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "update/download_file.h"
#include "update/stop_event.h"
#include "update_server_fixture.h"

namespace zintor::update {
namespace {

using testing::Route;

class DownloadFileTest : public testing::UpdateServerTest {
 protected:
  std::string Target() const { return folder / "Installer"; }
  std::vector<std::pair<double, double>> reports;
  DownloadProgress Recorder() {
    return [this](double total, double received) { reports.emplace_back(total, received); };
  }
};

std::string Payload(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  return bytes;
}

TEST_F(DownloadFileTest, WholeFileArrivesPrivateWithProgressInOrder) {
  const std::string payload = Payload(300000);
  server->SetRoute("/setup", Route{200, payload});
  const DownloadOutcome outcome = DownloadFile(server->Url("/setup"), Target(), Recorder(), settings);
  ASSERT_TRUE(outcome.ok) << outcome.errorText;
  EXPECT_EQ(testing::ReadFile(Target()), payload);
  struct stat info {};
  ASSERT_EQ(stat(Target().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "an installer is executable only once the user agreed";
  EXPECT_FALSE(testing::Exists(Target() + ".part"));

  ASSERT_FALSE(reports.empty());
  double last = 0;
  for (const auto& [total, received] : reports) {
    EXPECT_EQ(total, static_cast<double>(payload.size()));
    EXPECT_GT(received, last);
    last = received;
  }
  EXPECT_EQ(last, static_cast<double>(payload.size()));
}

TEST_F(DownloadFileTest, IncompleteOrRefusedDownloadsLeaveNoFile) {
  const std::string payload = Payload(100000);
  struct Case {
    const char* what;
    Route route;
  };
  const Case cases[] = {
      {"cut short", Route{200, payload, Route::Mode::CutShort, 40000}},
      {"no announced length", Route{200, payload, Route::Mode::NoLength}},
      {"not found", Route{404, "not here"}},
      {"server error", Route{500, payload}},
      {"empty", Route{200, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    testing::WriteFile(Target(), "an older installer");  // never left to be run in place of the new one
    server->SetRoute("/setup", c.route);
    const DownloadOutcome outcome = DownloadFile(server->Url("/setup"), Target(), Recorder(), settings);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.errorText.empty());
    EXPECT_FALSE(testing::Exists(Target()));
    EXPECT_FALSE(testing::Exists(Target() + ".part"));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, 0.0) << "a failure is reported with a total of 0";
  }
}

TEST_F(DownloadFileTest, LinkAtTheTargetIsNotWrittenThrough) {
  const std::string victim = folder / "victim";
  testing::WriteFile(victim, "keep me");
  ASSERT_EQ(symlink(victim.c_str(), (Target() + ".part").c_str()), 0);
  server->SetRoute("/setup", Route{200, "installer"});
  EXPECT_TRUE(DownloadFile(server->Url("/setup"), Target(), {}, settings).ok);
  EXPECT_EQ(testing::ReadFile(victim), "keep me");
  EXPECT_EQ(testing::ReadFile(Target()), "installer");
}

TEST_F(DownloadFileTest, StopEndsAStalledDownloadAtOnce) {
  server->SetRoute("/setup", Route{200, Payload(100000), Route::Mode::Stall, 20000});
  StopEvent stop;
  settings.stop = &stop;
  std::atomic<bool> started{false};
  DownloadOutcome outcome;
  std::thread worker([&] {
    outcome = DownloadFile(server->Url("/setup"), Target(), [&](double, double) { started = true; }, settings);
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!started && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(started) << "the download never began";
  const auto asked = std::chrono::steady_clock::now();
  stop.Set();
  worker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(testing::Exists(Target() + ".part"));
}

}  // namespace
}  // namespace zintor::update

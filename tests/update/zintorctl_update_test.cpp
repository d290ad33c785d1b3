// zintorctl update check against the local service, with a simulated mouse.

#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <cstdio>

#include "profiles/json_document.h"
#include "update_server_fixture.h"

namespace zintor::update {
namespace {

using testing::RecordedRequest;
using testing::Route;

struct CommandRun {
  int status = -1;
  std::string out;
};

class ZintorctlUpdateTest : public testing::UpdateServerTest {
 protected:
  CommandRun Zintorctl(const std::string& arguments, const std::string& environment = {}) {
    const std::string command = "env " + environment + " XDG_CONFIG_HOME='" + folder.Path() + "config' XDG_DATA_HOME='" + folder.Path() +
                                "data' HOME='" + folder.Path() + "' " ZINTORCTL_PATH " --only-sim " + arguments +
                                " 2>&1";
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  void PointAtTheLocalService() {
    ASSERT_EQ(Zintorctl("update service " + BaseAddress()).status, 0);
    // The test authority, as a self-hosted service's would be configured.
    Json::Value document = profiles::LoadJsonDocument(folder.Path() + "config/Pyrel Device/settings.json");
    document["update-service-ca"] = AuthorityFile();
    ASSERT_TRUE(profiles::WriteJsonDocument(folder.Path() + "config/Pyrel Device/settings.json", document));
  }
};

Json::Value ParseRows(const std::string& text) {
  return profiles::ParseJsonDocument(text).value_or(Json::Value());
}

TEST_F(ZintorctlUpdateTest, CheckPrintsWhatTheServiceOffersForEachItem) {
  PointAtTheLocalService();
  server->SetHandler("/api/updates", [](const RecordedRequest& request) {
    if (request.body.rfind("app_key=ZNT_1_A01_MOUSE_1&version=102", 0) == 0) {
      return Route{200, R"({"version":"0103","version_name":"1.03","name":"M","path":"https://x/m","device_id":2})"};
    }
    return Route{200, R"({"version":"0","version_name":"0","name":"P"})"};
  });
  const CommandRun run = Zintorctl("--sim mouse:firmware=0x0102 --json update check");
  ASSERT_EQ(run.status, 0) << run.out;
  const Json::Value rows = ParseRows(run.out);
  ASSERT_TRUE(rows.isArray()) << run.out;
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(rows[0]["name"], "Mouse");
  EXPECT_EQ(rows[0]["installed"], "V0102");
  EXPECT_EQ(rows[0]["offered"], "V0103");
  EXPECT_EQ(rows[0]["status"], "offered");
  EXPECT_EQ(rows[0]["download"], "https://x/m");
  EXPECT_EQ(rows[1]["name"], "Zintor");
  EXPECT_EQ(rows[1]["status"], "up-to-date");

  const CommandRun text = Zintorctl("--sim mouse:firmware=0x0102 update check");
  EXPECT_NE(text.out.find("offered V0103"), std::string::npos) << text.out;
}

TEST_F(ZintorctlUpdateTest, UnconfiguredOrUnreachableServiceFails) {
  CommandRun run = Zintorctl("update check");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("not configured"), std::string::npos) << run.out;
  EXPECT_TRUE(server->Requests().empty());

  EXPECT_EQ(Zintorctl("update service http://example.org/api/").status, 2) << "plain http is refused";
  ASSERT_EQ(Zintorctl("update service " + BaseAddress()).status, 0);
  // Without the test authority the local server is a stranger.
  run = Zintorctl("--json update check");
  EXPECT_EQ(run.status, 1);
  const Json::Value rows = ParseRows(run.out.substr(run.out.find('[')));
  ASSERT_TRUE(rows.isArray()) << run.out;
  EXPECT_EQ(rows[0]["status"], "not-reached");
  EXPECT_FALSE(rows[0]["error"].asString().empty());
}

TEST_F(ZintorctlUpdateTest, WithoutItsHttpsModuleTheCheckSaysSoAndSendsNothing) {
  PointAtTheLocalService();
  const CommandRun run = Zintorctl("--json update check", "ZINTOR_HTTPS_MODULE=/nonexistent/zintor-https.so");
  EXPECT_EQ(run.status, 1);
  const size_t rowsStart = run.out.find('[');
  ASSERT_NE(rowsStart, std::string::npos) << run.out;
  const Json::Value rows = ParseRows(run.out.substr(rowsStart));
  ASSERT_TRUE(rows.isArray()) << run.out;
  EXPECT_EQ(rows[0]["status"], "not-reached");
  EXPECT_NE(rows[0]["error"].asString().find("HTTPS client is not installed (looked for /nonexistent/zintor-https.so)"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace zintor::update

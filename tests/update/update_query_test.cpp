#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>

#include "update/update_query.h"
#include "update_server_fixture.h"

namespace zintor::update {
namespace {

using testing::Route;
using testing::UpdateServerTest;

class UpdateQueryTest : public UpdateServerTest {
 protected:
  void Answer(const std::string& json, int status = 200) { server->SetRoute("/api/updates", Route{status, json}); }
};

TEST_F(UpdateQueryTest, DecimalOfferIsComparedWithTheInstalledVersion) {
  struct Case {
    const char* version;
    int expectedStatus;
  };
  for (const Case& c : {Case{"106", kResultOffered}, Case{"105", kResultUpToDate}, Case{"104", kResultUpToDate}}) {
    Answer(std::string(R"({"path":"https://127.0.0.1/a","name":"Program","version_name":"V1.0.6","version":")") +
           c.version + R"(","device_id":1})");
    const UPDATE_RESULT result = QueryUpdate(BaseAddress(), "ZNT_0_ALL_APP_1", 105, false, settings);
    SCOPED_TRACE(c.version);
    EXPECT_EQ(result.status, c.expectedStatus);
    EXPECT_EQ(result.newVersionText, "V1.0.6");
    EXPECT_EQ(result.currentVersionText, "V0105");
    EXPECT_EQ(result.name, "Program");
    EXPECT_EQ(result.deviceId, 1);
    EXPECT_EQ(result.downloadUrl, "https://127.0.0.1/a");
  }
}

TEST_F(UpdateQueryTest, SendsTheFormWithItsZeroByteAndTheServiceHeaders) {
  Answer(R"({"version":"0103","version_name":"1.3"})");
  const UPDATE_RESULT result = QueryUpdate(BaseAddress(), "ZNT_1_A01_MOUSE_1", 0x0102, true, settings);
  EXPECT_EQ(result.status, kResultOffered);
  EXPECT_EQ(result.currentVersionText, "V0102");
  EXPECT_EQ(result.newVersionText, "V0103");

  const auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  const testing::RecordedRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/api/updates");
  EXPECT_EQ(request.body, std::string("app_key=ZNT_1_A01_MOUSE_1&version=102") + '\0');
  EXPECT_NE(request.head.find("\r\nContent-Length: 38\r\n"), std::string::npos) << request.head;
  EXPECT_NE(request.head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
  EXPECT_NE(request.head.find("\r\nAccept: application/prs.Numra.v1+json\r\n"), std::string::npos);
  EXPECT_NE(request.head.find("\r\nUser-Agent: WinHTTP Client/1.0\r\n"), std::string::npos);
}

TEST_F(UpdateQueryTest, ThirtyCharacterFormGoesWithContentLength31) {
  Answer(R"({"version":"1000"})");
  QueryUpdate(BaseAddress(), "ABCDEFGHI", 1000, false, settings);  // "app_key=ABCDEFGHI&version=1000"
  const auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, std::string("app_key=ABCDEFGHI&version=1000") + '\0');
  EXPECT_NE(requests[0].head.find("\r\nContent-Length: 31\r\n"), std::string::npos) << requests[0].head;
}

TEST(ReadUpdateAnswer, ForeignAnswersAreNoAnswer) {
  for (const char* answer : {"", "not json", "[1,2]", "\"text\"", R"({"version": )"}) {
    const UPDATE_RESULT result = ReadUpdateAnswer(answer, 105, false);
    EXPECT_EQ(result.status, kResultNoAnswer) << answer;
    EXPECT_EQ(result.name, "") << answer;
  }
}

TEST(ReadUpdateAnswer, MissingOrOddMembersReadAsEmpty) {
  // No version: up to date. A number where a text belongs is no text.
  UPDATE_RESULT result = ReadUpdateAnswer(R"({"name":7,"device_id":"2"})", 0x0102, true);
  EXPECT_EQ(result.status, kResultUpToDate);
  EXPECT_EQ(result.name, "");
  EXPECT_EQ(result.deviceId, 0);
  EXPECT_EQ(result.newVersionText, "V");
  // Leading digits only; a version too long for any number is an offer.
  EXPECT_EQ(ReadUpdateAnswer(R"({"version":"106beta"})", 105, false).status, kResultOffered);
  EXPECT_EQ(ReadUpdateAnswer(R"({"version":"beta"})", 105, false).status, kResultUpToDate);
  EXPECT_EQ(ReadUpdateAnswer(R"({"version":"99999999999999999999999"})", 105, false).status, kResultOffered);
  EXPECT_EQ(ReadUpdateAnswer(R"({"version":"ff"})", 0xfe, true).status, kResultOffered);
}

TEST_F(UpdateQueryTest, ErrorStatusesAndOverlongAnswersAreFailedQueries) {
  struct Case {
    int status;
    std::string body;
  };
  const std::string valid = R"({"version":"999","version_name":"9.9.9","name":"P"})";
  for (const Case& c : {Case{404, valid}, Case{500, valid}, Case{200, valid + std::string(kMaxAnswerBytes, ' ')}}) {
    Answer(c.body, c.status);
    const UPDATE_RESULT result = QueryUpdate(BaseAddress(), "K", 105, false, settings);
    SCOPED_TRACE(c.status);
    EXPECT_EQ(result.status, kResultNoAnswer);
    EXPECT_EQ(result.name, kNoLinkServer);
    EXPECT_FALSE(result.failure.empty());
  }
  // The longest answer that fits is read.
  Answer(valid + std::string(kMaxAnswerBytes - valid.size(), ' '));
  EXPECT_EQ(QueryUpdate(BaseAddress(), "K", 105, false, settings).status, kResultOffered);
}

TEST_F(UpdateQueryTest, UnreachableServiceIsNoLinkServerAtOnce) {
  // A port that was just free: nothing listens on it.
  int port = 0;
  {
    testing::HttpsTestServer gone(*authority);
    port = gone.Port();
  }
  const auto start = std::chrono::steady_clock::now();
  const UPDATE_RESULT result =
      QueryUpdate("https://127.0.0.1:" + std::to_string(port) + "/api/", "K", 105, false, settings);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(result.name, kNoLinkServer);
  EXPECT_EQ(result.status, kResultNoAnswer);
  EXPECT_EQ(LastError(), CURLE_COULDNT_CONNECT);
}

TEST_F(UpdateQueryTest, CertificateFromAnUnknownAuthorityIsRefused) {
  Answer(R"({"version":"999"})");
  testing::TestAuthority stranger(folder / "stranger.pem", "Someone else");
  ClientSettings trusting_stranger = settings;
  trusting_stranger.authorityFile = folder / "stranger.pem";
  const UPDATE_RESULT result = QueryUpdate(BaseAddress(), "K", 105, false, trusting_stranger);
  EXPECT_EQ(result.name, kNoLinkServer);
  EXPECT_TRUE(server->Requests().empty()) << "the request was sent to an unverified server";
}

TEST_F(UpdateQueryTest, HostNameMustMatchTheCertificate) {
  // The certificate names 127.0.0.1 and localhost, not this address of the same machine.
  Answer(R"({"version":"999"})");
  const std::string other = "https://127.0.0.2:" + std::to_string(server->Port()) + "/api/";
  EXPECT_EQ(QueryUpdate(other, "K", 105, false, settings).name, kNoLinkServer);
}

TEST_F(UpdateQueryTest, RedirectsAreFollowedOnlyToHttps) {
  Answer(R"({"version":"106","version_name":"1.0.6"})");
  server->SetRoute("/api/moved/updates", Route{301, "", Route::Mode::Whole, 0,
                                               "Location: " + server->Url("/api/updates") + "\r\n"});
  EXPECT_EQ(QueryUpdate(server->Url("/api/moved/"), "K", 105, false, settings).status, kResultOffered);

  server->SetRoute("/api/plain/updates", Route{302, "", Route::Mode::Whole, 0,
                                               "Location: http://127.0.0.1:" + std::to_string(server->Port()) +
                                                   "/api/updates\r\n"});
  EXPECT_EQ(QueryUpdate(server->Url("/api/plain/"), "K", 105, false, settings).name, kNoLinkServer);

  server->SetRoute("/api/loop/updates", Route{302, "", Route::Mode::Whole, 0,
                                              "Location: " + server->Url("/api/loop/updates") + "\r\n"});
  EXPECT_EQ(QueryUpdate(server->Url("/api/loop/"), "K", 105, false, settings).name, kNoLinkServer);
}

TEST(HttpRequest, PlainHttpEmptyAddressAndOtherMethodsAreRefused) {
  ClientSettings settings;
  EXPECT_FALSE(HttpRequest("POST", "http://127.0.0.1:1/api/updates", "x", false, settings).ok);
  EXPECT_EQ(LastError(), CURLE_UNSUPPORTED_PROTOCOL);
  EXPECT_FALSE(HttpRequest("GET", "", "", false, settings).ok);
  EXPECT_EQ(LastError(), kErrorEmptyAddress);
  EXPECT_FALSE(HttpRequest("PUT", "https://127.0.0.1:1/", "", false, settings).ok);
  EXPECT_EQ(LastError(), kErrorUnsupportedMethod);
}

TEST_F(UpdateQueryTest, MethodIsReadWithoutRegardToCase) {
  server->SetRoute("/x", Route{200, "hello"});
  const HttpAnswer answer = HttpRequest("get", server->Url("/x"), "", false, settings);
  EXPECT_TRUE(answer.ok) << answer.errorText;
  EXPECT_EQ(answer.body, "hello");
  EXPECT_EQ(server->Requests().at(0).method, "GET");
}

}  // namespace
}  // namespace zintor::update

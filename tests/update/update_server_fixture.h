#pragma once
// One test authority, a server it signed and the client settings that trust
// it, in a private folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/support/https_test_server.h"
#include "tests/support/temp_folder.h"
#include "update/http_client.h"

namespace zintor::testing {

class UpdateServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy of the environment must not stand between the client and 127.0.0.1.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    ASSERT_FALSE(folder.Path().empty()) << "no private folder for the test";
    authority = std::make_unique<TestAuthority>(AuthorityFile());
    server = std::make_unique<HttpsTestServer>(*authority);
    ASSERT_EQ(server->Error(), "") << "the local HTTPS server could not start";
    settings.authorityFile = AuthorityFile();
  }

  std::string AuthorityFile() const { return folder / "authority.pem"; }
  std::string BaseAddress() const { return server->Url("/api/"); }

  TempFolder folder;
  std::unique_ptr<TestAuthority> authority;
  std::unique_ptr<HttpsTestServer> server;
  update::ClientSettings settings;
};

}  // namespace zintor::testing

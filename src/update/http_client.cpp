#include "update/http_client.h"

#include <atomic>

#include "update/https_module.h"

namespace zintor::update {
namespace {

std::atomic<int> g_lastError{0};

}  // namespace

int LastError() { return g_lastError.load(); }
void SetLastError(int error) { g_lastError.store(error); }

HttpAnswer HttpRequest(std::string_view method, const std::string& address, std::string_view body, bool useProxy,
                       const ClientSettings& settings) {
  std::string why;
  const HttpsFunctions* https = HttpsModule(&why);
  if (https == nullptr) {
    SetLastError(kErrorNoHttpsClient);
    HttpAnswer failed;
    failed.error = kErrorNoHttpsClient;
    failed.errorText = why;
    return failed;
  }
  HttpAnswer answer = https->request(method, address, body, useProxy, settings);
  if (!answer.ok) SetLastError(answer.error);
  return answer;
}

}  // namespace zintor::update

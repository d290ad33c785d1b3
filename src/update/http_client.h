#pragma once
// The HTTPS client of the update service: one request, its answer read
// whole into memory (at most kMaxAnswerBytes), and the last error.
//
// Every exchange is safe by default: https only, the server's certificate
// and host name checked against the system's authorities (or the file the
// settings name), redirects followed only to https and at most
// kMaxRedirects times, an error status read as a failure, and a transfer
// abandoned the moment its stop event is set.

#include <cstddef>
#include <string>
#include <string_view>

namespace zintor::update {

class StopEvent;

inline constexpr const char* kUserAgent = "WinHTTP Client/1.0";
inline constexpr long kConnectTimeoutMs = 60000;
// Sending and receiving: a transfer that moves no byte for this long fails.
inline constexpr long kStallTimeoutSeconds = 30;
inline constexpr long kMaxRedirects = 3;
// The update query's answer buffer holds 102400 bytes with a terminating
// zero: an answer longer than this is refused, not cut.
inline constexpr size_t kAnswerBufferBytes = 102400;
inline constexpr size_t kMaxAnswerBytes = kAnswerBufferBytes - 1;

// What the update query's buffer holds when the service could not be reached.
inline constexpr std::string_view kNoLinkServer = "NO_LINK_SERVER";

// Last-error values of our own; any other is a libcurl error code.
inline constexpr int kErrorEmptyAddress = 3;
inline constexpr int kErrorUnsupportedMethod = 87;
// The HTTPS module (update/https_module.h) could not be loaded.
inline constexpr int kErrorNoHttpsClient = 126;

struct ClientSettings {
  // A PEM file of authorities to trust instead of the system's; empty: the system's.
  std::string authorityFile;
  // The named proxy used when a caller asks for one ("host:port"); empty: none.
  std::string proxy;
  const StopEvent* stop = nullptr;  // when set, the transfer ends at once
};

struct HttpAnswer {
  bool sent = false;      // false: the service was not reached (no connection, no TLS session)
  bool ok = false;        // a 2xx status with a whole answer within the limit
  long status = 0;        // the HTTP status, 0 when none came
  std::string body;       // the answer (empty unless ok)
  int error = 0;          // the last-error value of a failure
  std::string errorText;  // a sentence saying what went wrong
};

// Performs one request. `method` is "GET" or "POST" (any case); `body` is
// sent as is, as an application/x-www-form-urlencoded form. With
// `useProxy` the request goes through `settings.proxy`; otherwise the
// usual proxy variables of the environment apply.
HttpAnswer HttpRequest(std::string_view method, const std::string& address, std::string_view body, bool useProxy,
                       const ClientSettings& settings);

// The error of the last failed step of any request, in any thread; reading
// it does not clear it.
int LastError();
void SetLastError(int error);

}  // namespace zintor::update

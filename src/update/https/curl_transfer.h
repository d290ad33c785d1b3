#pragma once
// What every transfer of the update client shares: a libcurl handle set up
// safely (https only, certificates checked, bounded redirects and time-outs,
// no signals), and a transfer loop that a stop event ends at once.

#include <curl/curl.h>

#include <memory>
#include <string>

namespace zintor::update {

class StopEvent;
struct ClientSettings;

struct CurlHandleDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

// A new handle for `address`, set up as above; null when libcurl could not
// make one.
CurlHandle NewTransfer(const std::string& address, const ClientSettings& settings);

// Runs the transfer until it ends or `stop` is set (CURLE_ABORTED_BY_CALLBACK).
CURLcode RunTransfer(CURL* handle, const StopEvent* stop);

// Whether `code` means the server was never reached (nothing was sent).
bool NotReached(CURLcode code);

// A sentence for a failed transfer.
std::string TransferErrorText(CURLcode code, const std::string& address);

}  // namespace zintor::update

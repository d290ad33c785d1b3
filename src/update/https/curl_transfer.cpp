#include "update/https/curl_transfer.h"

#include <mutex>

#include "update/http_client.h"
#include "update/stop_event.h"

namespace zintor::update {
namespace {

void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called by libcurl during the transfer: a set stop event aborts it.
int OnProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return stop != nullptr && static_cast<const StopEvent*>(stop)->IsSet() ? 1 : 0;
}

struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

}  // namespace

CurlHandle NewTransfer(const std::string& address, const ClientSettings& settings) {
  InitialiseOnce();
  CurlHandle handle(curl_easy_init());
  if (!handle) return handle;
  CURL* h = handle.get();
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.authorityFile.empty()) {
    curl_easy_setopt(h, CURLOPT_CAINFO, settings.authorityFile.c_str());
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<StopEvent*>(settings.stop));
  return handle;
}

CURLcode RunTransfer(CURL* handle, const StopEvent* stop) {
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi) return CURLE_OUT_OF_MEMORY;
  if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_FAILED_INIT;
  // Setting the stop event wakes the poll below at once.
  CURLM* raw = multi.get();
  const int listener = stop != nullptr ? const_cast<StopEvent*>(stop)->AddListener([raw] { curl_multi_wakeup(raw); }) : 0;
  CURLcode result = CURLE_OK;
  int running = 1;
  while (running > 0) {
    if (stop != nullptr && stop->IsSet()) {
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (curl_multi_perform(raw, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running > 0 && curl_multi_poll(raw, nullptr, 0, 1000, nullptr) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
  }
  if (result == CURLE_OK) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(raw, &left)) {
      if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
  }
  if (stop != nullptr) const_cast<StopEvent*>(stop)->RemoveListener(listener);
  curl_multi_remove_handle(raw, handle);
  return result;
}

bool NotReached(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SEND_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return true;
    default:
      return false;
  }
}

std::string TransferErrorText(CURLcode code, const std::string& address) {
  return address + ": " + curl_easy_strerror(code);
}

}  // namespace zintor::update

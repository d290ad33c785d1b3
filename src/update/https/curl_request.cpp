#include <algorithm>
#include <cctype>

#include "update/https/curl_client.h"
#include "update/https/curl_transfer.h"

namespace zintor::update {
namespace {

struct Reading {
  std::string body;
  bool tooLarge = false;
};

size_t OnAnswerBytes(char* data, size_t size, size_t count, void* context) {
  auto* reading = static_cast<Reading*>(context);
  const size_t bytes = size * count;
  if (reading->body.size() + bytes > kMaxAnswerBytes) {
    reading->tooLarge = true;
    return 0;  // ends the transfer
  }
  reading->body.append(data, bytes);
  return bytes;
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

HttpAnswer Fail(HttpAnswer answer, int error, std::string text) {
  answer.ok = false;
  answer.body.clear();
  answer.error = error;
  answer.errorText = std::move(text);
  return answer;
}

struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  void Add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

}  // namespace

HttpAnswer RequestOverCurl(std::string_view method, const std::string& address, std::string_view body, bool useProxy,
                       const ClientSettings& settings) {
  HttpAnswer answer;
  if (address.empty()) return Fail(answer, kErrorEmptyAddress, "no address was given");
  const bool post = SameWord(method, "POST");
  if (!post && !SameWord(method, "GET")) {
    return Fail(answer, kErrorUnsupportedMethod, "the method " + std::string(method) + " is not supported");
  }
  CurlHandle handle = NewTransfer(address, settings);
  if (!handle) return Fail(answer, CURLE_FAILED_INIT, "the HTTP client could not be started");
  CURL* h = handle.get();
  HeaderList headers;
  if (post) {
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    headers.Add("Content-Type: application/x-www-form-urlencoded");
  }
  headers.Add("Accept: application/prs.Numra.v1+json");
  headers.Add("Expect:");  // the whole small body goes at once
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.list);
  if (useProxy && !settings.proxy.empty()) curl_easy_setopt(h, CURLOPT_PROXY, settings.proxy.c_str());
  Reading reading;
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnAnswerBytes);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &reading);

  const CURLcode code = RunTransfer(h, settings.stop);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.status);
  answer.sent = !NotReached(code) || answer.status != 0;
  if (reading.tooLarge) {
    return Fail(answer, CURLE_FILESIZE_EXCEEDED,
                address + ": the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
  }
  if (code != CURLE_OK) return Fail(answer, code, TransferErrorText(code, address));
  if (answer.status < 200 || answer.status > 299) {
    return Fail(answer, CURLE_HTTP_RETURNED_ERROR, address + ": the service answered " + std::to_string(answer.status));
  }
  answer.ok = true;
  answer.body = std::move(reading.body);
  return answer;
}

}  // namespace zintor::update

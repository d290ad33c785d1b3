#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "update/https/curl_client.h"
#include "update/https/curl_transfer.h"

namespace zintor::update {
namespace {

struct Receiving {
  CURL* handle = nullptr;
  int fd = -1;
  int64_t total = -1;  // announced length; -1 until the headers are in
  int64_t received = 0;
  const DownloadProgress* progress = nullptr;
  std::string refusal;  // why the transfer was ended by us
  int writeError = 0;
};

size_t OnDownloadBytes(char* data, size_t size, size_t count, void* context) {
  auto* r = static_cast<Receiving*>(context);
  const size_t bytes = size * count;
  if (r->total < 0) {
    long status = 0;
    curl_easy_getinfo(r->handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
      r->refusal = "the service answered " + std::to_string(status);
      return 0;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(r->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) {
      r->refusal = "the service announced no length";
      return 0;
    }
    if (length > kMaxDownloadBytes) {
      r->refusal = "the file is larger than " + std::to_string(kMaxDownloadBytes) + " bytes";
      return 0;
    }
    r->total = length;
  }
  if (r->received + static_cast<int64_t>(bytes) > r->total) {
    r->refusal = "the service sent more than it announced";
    return 0;
  }
  size_t written = 0;
  while (written < bytes) {
    const ssize_t n = write(r->fd, data + written, bytes - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      r->writeError = errno;
      r->refusal = std::string("the file could not be written: ") + std::strerror(errno);
      return 0;
    }
    written += static_cast<size_t>(n);
  }
  r->received += static_cast<int64_t>(bytes);
  if (*r->progress) (*r->progress)(static_cast<double>(r->total), static_cast<double>(r->received));
  return bytes;
}

DownloadOutcome Fail(int error, std::string text) {
  return {false, error, std::move(text)};
}

}  // namespace

DownloadOutcome DownloadOverCurl(const std::string& address, const std::string& filePath, const DownloadProgress& progress,
                             const ClientSettings& settings) {
  const std::string partPath = filePath + ".part";
  const auto report_failure = [&](double received) {
    if (progress) progress(0, received);
  };
  if (address.empty()) {
    report_failure(0);
    return Fail(kErrorEmptyAddress, "no address was given");
  }
  // A stale or planted file at either name goes first; O_EXCL then makes
  // sure the bytes land in a file of our own making, never through a link.
  unlink(partPath.c_str());
  unlink(filePath.c_str());
  const int fd = open(partPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int error = errno;
    report_failure(0);
    return Fail(CURLE_WRITE_ERROR, partPath + " could not be created: " + std::strerror(error));
  }
  CurlHandle handle = NewTransfer(address, settings);
  if (!handle) {
    close(fd);
    unlink(partPath.c_str());
    report_failure(0);
    return Fail(CURLE_FAILED_INIT, "the HTTP client could not be started");
  }
  Receiving receiving;
  receiving.handle = handle.get();
  receiving.fd = fd;
  receiving.progress = &progress;
  curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, OnDownloadBytes);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &receiving);
  // An installer is never served from a cache.
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");

  const CURLcode code = RunTransfer(handle.get(), settings.stop);
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
  if (code == CURLE_OK && receiving.total < 0) {
    // An empty body: its length must have been announced as 0, which is no installer either.
    curl_off_t length = -1;
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    receiving.refusal = length < 0 ? "the service announced no length" : "the file is empty";
  }
  std::string why;
  int error = code;
  if (!receiving.refusal.empty()) {
    why = address + ": " + receiving.refusal;
    error = receiving.writeError != 0 ? CURLE_WRITE_ERROR : CURLE_RECV_ERROR;
  } else if (code != CURLE_OK) {
    why = TransferErrorText(code, address);
  } else if (status < 200 || status > 299) {
    why = address + ": the service answered " + std::to_string(status);
    error = CURLE_HTTP_RETURNED_ERROR;
  } else if (receiving.received != receiving.total) {
    why = address + ": " + std::to_string(receiving.received) + " of " + std::to_string(receiving.total) +
          " bytes arrived";
    error = CURLE_PARTIAL_FILE;
  }
  const bool synced = why.empty() && fsync(fd) == 0;
  if (why.empty() && !synced) {
    why = partPath + " could not be written: " + std::strerror(errno);
    error = CURLE_WRITE_ERROR;
  }
  close(fd);
  if (why.empty() && rename(partPath.c_str(), filePath.c_str()) != 0) {
    why = filePath + " could not be written: " + std::strerror(errno);
    error = CURLE_WRITE_ERROR;
  }
  if (!why.empty()) {
    unlink(partPath.c_str());
    report_failure(static_cast<double>(receiving.received));
    return Fail(error, why);
  }
  return {true, 0, {}};
}

}  // namespace zintor::update

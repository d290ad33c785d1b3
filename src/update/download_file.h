#pragma once
// Downloading an installer into a file. The file appears at its path only
// whole: the bytes go to a private ".part" file beside it, which is renamed
// into place once the announced length has arrived. A download that fails,
// is stopped, is shorter than announced, announces no length or is larger
// than kMaxDownloadBytes leaves nothing at either path.

#include <cstdint>
#include <functional>
#include <string>

#include "update/http_client.h"

namespace zintor::update {

inline constexpr int64_t kMaxDownloadBytes = int64_t{512} * 1024 * 1024;

// Called after every chunk with the announced total and the bytes so far;
// once more with a total of 0 when the download failed.
using DownloadProgress = std::function<void(double total, double received)>;

struct DownloadOutcome {
  bool ok = false;
  int error = 0;  // the last-error value of a failure
  std::string errorText;
};

// The file is created with mode 0600 (not executable).
DownloadOutcome DownloadFile(const std::string& address, const std::string& filePath, const DownloadProgress& progress,
                             const ClientSettings& settings);

}  // namespace zintor::update

#include "update/download_file.h"

#include "update/https_module.h"

namespace zintor::update {

DownloadOutcome DownloadFile(const std::string& address, const std::string& filePath, const DownloadProgress& progress,
                             const ClientSettings& settings) {
  std::string why;
  const HttpsFunctions* https = HttpsModule(&why);
  if (https == nullptr) {
    if (progress) progress(0, 0);
    SetLastError(kErrorNoHttpsClient);
    return {false, kErrorNoHttpsClient, why};
  }
  DownloadOutcome outcome = https->download(address, filePath, progress, settings);
  if (!outcome.ok) SetLastError(outcome.error);
  return outcome;
}

}  // namespace zintor::update

#pragma once
// The entry point of the HTTPS module (zintor-https.so), which holds
// libcurl and the TLS libraries behind it: the program loads it when it
// first talks to the update service, not at start. Module and program are
// built together, so the C++ types below cross between them as they are;
// the version catches a module left from another build.

#include <string>
#include <string_view>

#include "update/download_file.h"
#include "update/http_client.h"

namespace zintor::update {

inline constexpr int kHttpsFunctionsVersion = 1;
inline constexpr const char* kHttpsEntryPoint = "zintor_https_functions";
inline constexpr const char* kHttpsModuleFile = "zintor-https.so";

struct HttpsFunctions {
  int version = kHttpsFunctionsVersion;
  HttpAnswer (*request)(std::string_view method, const std::string& address, std::string_view body, bool useProxy,
                        const ClientSettings& settings) = nullptr;
  DownloadOutcome (*download)(const std::string& address, const std::string& filePath,
                              const DownloadProgress& progress, const ClientSettings& settings) = nullptr;
};

using HttpsEntryPoint = const HttpsFunctions* (*)();

}  // namespace zintor::update

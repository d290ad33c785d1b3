#pragma once
// The HTTPS client on libcurl, as the module that holds it exports it (see
// update/https_functions.h): what HttpRequest and DownloadFile do, without
// the last-error value, which the program keeps on its side.

#include <string>
#include <string_view>

#include "update/download_file.h"
#include "update/http_client.h"

namespace zintor::update {

HttpAnswer RequestOverCurl(std::string_view method, const std::string& address, std::string_view body, bool useProxy,
                           const ClientSettings& settings);

DownloadOutcome DownloadOverCurl(const std::string& address, const std::string& filePath,
                                 const DownloadProgress& progress, const ClientSettings& settings);

}  // namespace zintor::update

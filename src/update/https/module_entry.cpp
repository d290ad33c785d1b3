// The module's one exported symbol: the table of its functions.

#include "update/https/curl_client.h"
#include "update/https_functions.h"

extern "C" __attribute__((visibility("default"))) const zintor::update::HttpsFunctions* zintor_https_functions() {
  static const zintor::update::HttpsFunctions functions{
      .version = zintor::update::kHttpsFunctionsVersion,
      .request = zintor::update::RequestOverCurl,
      .download = zintor::update::DownloadOverCurl,
  };
  return &functions;
}

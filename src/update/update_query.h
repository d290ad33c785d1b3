#pragma once
// The update query: asks the service whether a product has a newer version
// than the one installed, and reads its answer into an UPDATE_RESULT.

#include <string>

#include "update/http_client.h"

namespace zintor::update {

inline constexpr int kResultNoAnswer = 0;
inline constexpr int kResultOffered = 1;
inline constexpr int kResultUpToDate = 7;

struct UPDATE_RESULT {
  int status = kResultNoAnswer;
  int deviceId = 0;
  std::string name;  // "NO_LINK_SERVER" when the query failed
  std::string currentVersionText;
  std::string versionName;
  std::string newVersionText;
  std::string downloadUrl;
  std::string reserved;  // the update flow keeps the entry's installer path here
  std::string failure;   // why the query failed, for the user; empty otherwise
};

// The query's address: the service's base address (ending in "/api/") and "updates".
std::string UpdateQueryAddress(const std::string& baseAddress);

// The form sent: "app_key=KEY&version=N", N in decimal, or in lower-case
// hexadecimal for firmware, with its terminating zero byte included.
std::string UpdateQueryBody(const std::string& productKey, int currentVersion, bool hexVersion);

// Reads the service's answer (a JSON object) into a result.
UPDATE_RESULT ReadUpdateAnswer(const std::string& answer, int currentVersion, bool hexVersion);

// Asks the service at `baseAddress`. A query that fails in any way (not
// reached, an error status, an answer too long) has `name` "NO_LINK_SERVER",
// `status` 0 and the reason in `failure`: it never reads as up to date.
UPDATE_RESULT QueryUpdate(const std::string& baseAddress, const std::string& productKey, int currentVersion,
                          bool hexVersion, const ClientSettings& settings);

}  // namespace zintor::update

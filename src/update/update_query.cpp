#include "update/update_query.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "profiles/json_document.h"

namespace zintor::update {
namespace {

std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string TextMember(const Json::Value& root, const char* name) {
  const Json::Value& value = root[name];
  return value.isString() ? value.asString() : std::string();
}

// The leading digits of `text` in `base`; 0 when there are none, the
// largest number when there are too many.
long long LeadingNumber(const std::string& text, int base) {
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error == std::errc::result_out_of_range) return LLONG_MAX;
  if (error != std::errc()) return 0;
  return number < 0 ? 0 : number;
}

}  // namespace

std::string UpdateQueryAddress(const std::string& baseAddress) { return baseAddress + "updates"; }

std::string UpdateQueryBody(const std::string& productKey, int currentVersion, bool hexVersion) {
  std::string body = "app_key=" + productKey;
  body += Format(hexVersion ? "&version=%x" : "&version=%d", currentVersion);
  body.push_back('\0');
  return body;
}

UPDATE_RESULT ReadUpdateAnswer(const std::string& answer, int currentVersion, bool hexVersion) {
  UPDATE_RESULT result;
  const std::optional<Json::Value> parsed = profiles::ParseJsonDocument(answer);
  if (!parsed || !parsed->isObject()) return result;
  const Json::Value& root = *parsed;
  result.downloadUrl = TextMember(root, "path");
  result.name = TextMember(root, "name");
  result.versionName = TextMember(root, "version_name");
  const std::string version = TextMember(root, "version");
  result.newVersionText = "V" + version;
  const Json::Value& deviceId = root["device_id"];
  if (deviceId.isInt()) result.deviceId = deviceId.asInt();
  const long long offered = LeadingNumber(version, hexVersion ? 16 : 10);
  if (hexVersion) {
    result.currentVersionText = Format("V%04x", currentVersion);
  } else {
    result.currentVersionText = Format("V0%d", currentVersion);
    result.newVersionText = result.versionName;
  }
  result.status = offered > currentVersion ? kResultOffered : kResultUpToDate;
  return result;
}

UPDATE_RESULT QueryUpdate(const std::string& baseAddress, const std::string& productKey, int currentVersion,
                          bool hexVersion, const ClientSettings& settings) {
  const HttpAnswer answer = HttpRequest("POST", UpdateQueryAddress(baseAddress),
                                        UpdateQueryBody(productKey, currentVersion, hexVersion), false, settings);
  if (!answer.ok) {
    UPDATE_RESULT result;
    result.name = std::string(kNoLinkServer);
    result.failure = answer.errorText;
    return result;
  }
  return ReadUpdateAnswer(answer.body, currentVersion, hexVersion);
}

}  // namespace zintor::update

#include "update/last_check_file.h"

#include "profiles/json_document.h"

namespace zintor::update {

std::string DateText(const std::tm& date) {
  return std::to_string(date.tm_year + 1900) + "-" + std::to_string(date.tm_mon + 1) + "-" +
         std::to_string(date.tm_mday);
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateText(local);
}

std::optional<std::string> ReadLastCheckDate(const std::string& folder) {
  const Json::Value document = profiles::LoadJsonDocument(folder + kLastCheckFileName);
  if (!document.isObject()) return std::nullopt;
  const Json::Value& last = document["updatelasttime"];
  if (!last.isObject() || !last["value"].isString()) return std::nullopt;
  return last["value"].asString();
}

bool WriteLastCheckDate(const std::string& folder, const std::string& date) {
  Json::Value document(Json::objectValue);
  document["updatelasttime"]["value"] = date;
  return profiles::WriteJsonDocument(folder + kLastCheckFileName, document);
}

}  // namespace zintor::update

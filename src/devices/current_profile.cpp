#include "devices/current_profile.h"

#include <json/value.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"

namespace zintor::devices {
namespace {

constexpr const char* kFirstProfileName = "Profile1";

// A text that can name a document inside the user folder.
bool IsUsableUuid(const std::string& uuid) {
  return !uuid.empty() && uuid != "." && uuid != ".." && uuid.find('/') == std::string::npos &&
         uuid.find('\0') == std::string::npos;
}

std::string SelectedUuid(const Json::Value& list) {
  const Json::Value& profiles = profiles::Peek(list, "profilelist");
  if (!profiles.isArray() || profiles.empty()) return {};
  const Json::Value& selectValue = profiles::Peek(list, "profileselect");
  Json::ArrayIndex selected = 0;
  if (selectValue.isIntegral() && selectValue.asLargestInt() >= 0 &&
      selectValue.asLargestInt() < static_cast<Json::LargestInt>(profiles.size())) {
    selected = static_cast<Json::ArrayIndex>(selectValue.asLargestInt());
  }
  const Json::Value& entry = profiles[selected];
  const Json::Value& uuid = profiles::Peek(entry, "profileUUID");
  return uuid.isString() ? uuid.asString() : std::string();
}

}  // namespace

std::string NewProfileUuid() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%d_%02d_%02d_%02d_%02d_%02d_%03d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
  return text;
}

std::string CurrentProfileUuid(std::string_view typeWord) {
  const std::string listPath = profiles::ProfileListPath(typeWord);
  const profiles::LoadedDocument loaded = profiles::LoadJsonDocumentWithState(listPath);
  const std::string existing = SelectedUuid(loaded.root);
  if (!existing.empty()) return IsUsableUuid(existing) ? existing : std::string();
  // A list that exists but cannot be read is never overwritten.
  if (loaded.state == profiles::DocumentState::Unreadable) return {};
  if (loaded.state == profiles::DocumentState::Invalid && !profiles::SetAsideBrokenDocument(listPath)) return {};

  const std::string uuid = NewProfileUuid();
  Json::Value entry(Json::objectValue);
  entry["profilename"] = kFirstProfileName;
  entry["profileUUID"] = uuid;
  entry["profileislink"] = 0;
  entry["profilelinkmame"] = "";
  Json::Value list(Json::objectValue);
  list["profilelist"].append(entry);
  list["profileselect"] = 0;
  if (!profiles::WriteJsonDocument(listPath, list)) return {};

  Json::Value document = profiles::LoadJsonDocument(profiles::DefaultDocumentPath(typeWord));
  if (!document.isObject()) document = Json::Value(Json::objectValue);
  document["profilename"] = kFirstProfileName;
  document["profileUUID"] = uuid;
  profiles::WriteJsonDocument(profiles::SettingsDocumentPath(typeWord, uuid), document);
  return uuid;
}

}  // namespace zintor::devices

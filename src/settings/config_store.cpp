#include "settings/config_store.h"

#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"
#include "profiles/json_document.h"

namespace zintor::settings {

std::string ConfigFolder() {
  const char* configured = std::getenv("XDG_CONFIG_HOME");
  std::string base = configured ? configured : "";
  if (base.empty() || base.front() != '/') {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  if (base.back() != '/') base += '/';
  return base + std::string(platform::kProductFolderName) + "/";
}

ConfigStore::ConfigStore(std::string folder) : folder_(folder.empty() ? ConfigFolder() : std::move(folder)) {
  if (folder_.back() != '/') folder_ += '/';
}

std::string ConfigStore::Path() const { return folder_ + std::string(kConfigFileName); }

std::optional<int> ConfigStore::ReadInt(std::string_view name) const {
  const Json::Value document = profiles::LoadJsonDocument(Path());
  if (!document.isObject()) return std::nullopt;
  const Json::Value& value = document[std::string(name)];
  if (!value.isIntegral() || !value.isInt()) return std::nullopt;
  return value.asInt();
}

std::optional<std::string> ConfigStore::ReadText(std::string_view name) const {
  const Json::Value document = profiles::LoadJsonDocument(Path());
  if (!document.isObject()) return std::nullopt;
  const Json::Value& value = document[std::string(name)];
  if (!value.isString()) return std::nullopt;
  return value.asString();
}

namespace {

bool WriteMember(const std::string& folder, const std::string& path, std::string_view name, Json::Value value) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Json::Value document = profiles::LoadJsonDocument(path);
  if (!document.isObject()) document = Json::Value(Json::objectValue);
  document[std::string(name)] = std::move(value);
  return profiles::WriteJsonDocument(path, document);
}

}  // namespace

bool ConfigStore::WriteInt(std::string_view name, int value) { return WriteMember(folder_, Path(), name, value); }

bool ConfigStore::WriteText(std::string_view name, std::string_view value) {
  return WriteMember(folder_, Path(), name, Json::Value(std::string(value)));
}

}  // namespace zintor::settings

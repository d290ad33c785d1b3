#include "profiles/document_paths.h"

#include "platform/folders.h"

namespace zintor::profiles {
namespace {

std::string Join(std::string folder, std::string_view name, std::string_view extension = {}) {
  folder += name;
  folder += extension;
  return folder;
}

}  // namespace

std::string UserFolderOf(std::string_view typeWord) { return platform::UserFolder(typeWord); }

std::string DefaultDataFolderPath() { return platform::DefaultDataFolder(); }

std::string ProfileListPath(std::string_view typeWord) { return Join(UserFolderOf(typeWord), kProfileListName); }

std::string SettingsDocumentPath(std::string_view typeWord, std::string_view profileUuid) {
  return Join(UserFolderOf(typeWord), profileUuid, kSettingsExtension);
}

std::string DefaultDocumentPath(std::string_view typeWord) {
  return Join(DefaultDataFolderPath(), typeWord, kSettingsExtension);
}

std::string DefaultLightNamesPath() { return Join(DefaultDataFolderPath(), kDefaultLightNamesName); }

std::string LightingConfigPath(std::string_view typeWord) {
  return Join(UserFolderOf(typeWord), kLightingConfigBaseName, kLightingConfigExtension);
}

std::string LightEffectPath(std::string_view guid) { return Join(std::string(guid), kLightEffectExtension); }

}  // namespace zintor::profiles

#pragma once
// Where each document of a device kind lives. The type word of a kind
// ("mouse", "keyboard", "MousePad", "HD") names its per-user folder and its
// default document. Settings documents carry the extension ".Json", with that
// capitalisation.

#include <string>
#include <string_view>

namespace zintor::profiles {

inline constexpr std::string_view kSettingsExtension = ".Json";
inline constexpr std::string_view kProfileListName = "ProfileList.ini";
inline constexpr std::string_view kDefaultLightNamesName = "default_light.json";
inline constexpr std::string_view kLightingConfigBaseName = "numra_light";
inline constexpr std::string_view kLightingConfigExtension = ".config";
inline constexpr std::string_view kLightEffectExtension = ".light";

// The per-user folder of a kind, created when missing; ends with '/'.
std::string UserFolderOf(std::string_view typeWord);
// The program's "DefaultData" folder; ends with '/'.
std::string DefaultDataFolderPath();

std::string ProfileListPath(std::string_view typeWord);
std::string SettingsDocumentPath(std::string_view typeWord, std::string_view profileUuid);
std::string DefaultDocumentPath(std::string_view typeWord);
std::string DefaultLightNamesPath();
std::string LightingConfigPath(std::string_view typeWord);
// A downloaded effect's file: its "Guid" text followed by ".light", used as given.
std::string LightEffectPath(std::string_view guid);

}  // namespace zintor::profiles

#pragma once
// Which language the interface speaks. The choice is stored as the chosen
// entry's "Language_ID" under "LANGUAGE" in the config store. Without a
// stored choice the interface follows the user's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order, as gettext reads them), falling back to
// English, then to the first entry. A stored identifier that no entry
// carries gives the first entry.

#include <functional>
#include <string>

#include "settings/config_store.h"
#include "settings/language_list.h"

namespace zintor::settings {

inline constexpr std::string_view kLanguageValue = "LANGUAGE";

using Environment = std::function<std::string(const char* name)>;
std::string ProcessEnvironment(const char* name);

// The index of the language the locale asks for; nothing when it names none
// of the list (or is "C"/"POSIX").
std::optional<int> LocaleLanguage(const LanguageList& list, const Environment& env = ProcessEnvironment);

int ReadLanguageChoice(const LanguageList& list, const ConfigStore& store, const Environment& env = ProcessEnvironment);

// False when the store could not be written.
bool StoreLanguageChoice(ConfigStore& store, int identifier);

}  // namespace zintor::settings

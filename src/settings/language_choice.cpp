#include "settings/language_choice.h"

#include <cstdlib>
#include <sstream>

#include "platform/trace.h"

namespace zintor::settings {

std::string ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<int> LocaleLanguage(const LanguageList& list, const Environment& env) {
  // LANGUAGE is a list of preferences ("de:en"), and counts only when a
  // locale is set at all, as gettext does.
  const std::string locale = [&env] {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (const std::string value = env(name); !value.empty()) return value;
    }
    return std::string();
  }();
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return std::nullopt;
  std::istringstream preferences(env("LANGUAGE"));
  for (std::string code; std::getline(preferences, code, ':');) {
    if (const auto index = list.IndexOfCode(code)) return index;
  }
  return list.IndexOfCode(locale);
}

int ReadLanguageChoice(const LanguageList& list, const ConfigStore& store, const Environment& env) {
  if (const auto stored = store.ReadInt(kLanguageValue)) return list.IndexOfId(*stored).value_or(0);
  if (const auto local = LocaleLanguage(list, env)) return *local;
  return list.IndexOfCode("en").value_or(0);
}

bool StoreLanguageChoice(ConfigStore& store, int identifier) {
  if (!store.WriteInt(kLanguageValue, identifier)) {
    trace::Printf("language: cannot write %s", store.Path().c_str());
    return false;
  }
  trace::Printf("language: %d stored", identifier);
  return true;
}

}  // namespace zintor::settings

#include "settings/language_list.h"

#include <algorithm>
#include <cctype>

#include "platform/folders.h"
#include "profiles/json_document.h"

namespace zintor::settings {
namespace {

// "zh-CN.UTF-8@x" -> ("zh", "cn"), lower case.
std::pair<std::string, std::string> SplitCode(std::string_view code) {
  const size_t end = code.find_first_of(".@");
  if (end != std::string_view::npos) code = code.substr(0, end);
  std::string language, country;
  const size_t sep = code.find_first_of("_-");
  language = std::string(code.substr(0, sep));
  if (sep != std::string_view::npos) country = std::string(code.substr(sep + 1));
  auto lower = [](std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  };
  lower(language);
  lower(country);
  return {language, country};
}

}  // namespace

LanguageEntry LanguageList::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return {};
  return entries[static_cast<size_t>(index)];
}

std::optional<int> LanguageList::IndexOfId(int id) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == id) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> LanguageList::IndexOfCode(std::string_view code) const {
  const auto [language, country] = SplitCode(code);
  if (language.empty()) return std::nullopt;
  std::optional<int> sameLanguage;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto [entryLanguage, entryCountry] = SplitCode(entries[i].name);
    if (entryLanguage != language) continue;
    if (entryCountry == country) return static_cast<int>(i);
    if (!sameLanguage) sameLanguage = static_cast<int>(i);
  }
  return sameLanguage;
}

LanguageList ReadLanguageList(const std::string& path) {
  LanguageList list;
  const Json::Value document = profiles::LoadJsonDocument(path);
  if (!document.isObject() || !document["Language"].isArray()) return list;
  for (const Json::Value& entry : document["Language"]) {
    if (!entry.isObject()) {
      list.entries.push_back({});  // keeps the positions of the others
      continue;
    }
    LanguageEntry out;
    if (entry["Language_name"].isString()) out.name = entry["Language_name"].asString();
    if (entry["Language_file"].isString()) out.file = entry["Language_file"].asString();
    if (entry["Language_ID"].isIntegral()) out.id = entry["Language_ID"].asInt();
    if (entry["Language_text"].isString()) out.captionKey = entry["Language_text"].asString();
    if (entry["Language_font"].isString()) out.fonts = entry["Language_font"].asString();
    list.entries.push_back(std::move(out));
  }
  return list;
}

std::string DefaultLanguageListPath() { return platform::DefaultDataFolder() + std::string(kLanguageListFile); }

}  // namespace zintor::settings

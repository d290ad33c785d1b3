#pragma once
// The language list document "Language.config" (in "DefaultData"): its
// member "Language" is an array of entries, each naming a language
// ("Language_name", the code used on the command line and matched against
// the locale), its compiled text table ("Language_file"), the number stored
// for it ("Language_ID"), the text key of its caption ("Language_text") and
// the faces of its fonts ("Language_font").
// A language's index is its position in the array, from 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::settings {

inline constexpr std::string_view kLanguageListFile = "Language.config";

struct LanguageEntry {
  std::string name;
  std::string file;
  int id = 0;
  std::string captionKey;
  // "Language_font": the faces of the interface fonts, comma-separated, the
  // first one present drawing what it can (ours: empty keeps the layouts').
  std::string fonts;
};

struct LanguageList {
  std::vector<LanguageEntry> entries;

  // The entry at `index`; an index outside the list gives an empty entry
  // (empty name and file, identifier 0).
  LanguageEntry At(int index) const;
  // The first entry with this identifier.
  std::optional<int> IndexOfId(int id) const;
  // The entry of a language code ("de", "zh_CN", "zh-CN", "de_AT.UTF-8"):
  // the same language and country first, then the same language.
  std::optional<int> IndexOfCode(std::string_view code) const;
};

// Reads the list; an unreadable or foreign document gives an empty list.
LanguageList ReadLanguageList(const std::string& path);
// "Language.config" of the program's "DefaultData".
std::string DefaultLanguageListPath();

}  // namespace zintor::settings

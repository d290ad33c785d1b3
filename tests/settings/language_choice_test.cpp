// The language list, the stored choice in the config store, and the
// locale's language when nothing is stored.

#include <gtest/gtest.h>

#include <map>

#include "settings/config_store.h"
#include "settings/language_choice.h"
#include "settings/language_list.h"
#include "tests/support/temp_folder.h"

namespace zintor::settings {
namespace {

using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

LanguageList ThreeLanguages() {
  return {{{"en", "zintor_en.qm", 1033, "language_en_text", ""},
           {"de", "zintor_de.qm", 1031, "language_de_text", ""},
           {"zh_CN", "zintor_zh_CN.qm", 2052, "language_zh_CN_text", ""}}};
}

Environment Env(std::map<std::string, std::string> values) {
  return [values](const char* name) {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };
}

TEST(LanguageList, TheShippedListNamesItsTablesAndReadsLeniently) {
  const LanguageList list = ReadLanguageList(std::string(ZINTOR_DATA_DIR) + "/DefaultData/Language.config");
  ASSERT_EQ(list.entries.size(), 3u);
  EXPECT_EQ(list.At(2).name, "zh_CN");
  EXPECT_EQ(list.At(2).file, "zintor_zh_CN.qm");
  EXPECT_EQ(list.At(1).id, 1031);
  EXPECT_EQ(list.At(7).file, "");  // outside: empty name and file, identifier 0
  EXPECT_EQ(list.At(-1).id, 0);

  TempFolder folder;
  for (const char* foreign : {"", "[1,2]", R"({"Language":{"a":1}})", "{not json"}) {
    WriteFile(folder / "Language.config", foreign);
    EXPECT_TRUE(ReadLanguageList(folder / "Language.config").entries.empty()) << foreign;
  }
  WriteFile(folder / "Language.config", R"({"Language":[7,{"Language_name":"de","Language_ID":"x"}]})");
  const LanguageList odd = ReadLanguageList(folder / "Language.config");
  ASSERT_EQ(odd.entries.size(), 2u);  // a foreign entry keeps the others' positions
  EXPECT_EQ(odd.At(1).name, "de");
  EXPECT_EQ(odd.At(1).id, 0);
}

TEST(LanguageList, CodesMatchLanguageAndCountryThenLanguage) {
  const LanguageList list = ThreeLanguages();
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"de", 1}, {"de_AT.UTF-8", 1}, {"DE-de", 1}, {"zh_CN.UTF-8", 2}, {"zh-cn", 2}, {"zh_TW", 2},
      {"en_US.UTF-8@euro", 0}, {"fr_FR", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [code, index] : cases) EXPECT_EQ(list.IndexOfCode(code), index) << code;
}

TEST(LanguageChoice, AStoredChoiceWinsAndAnUnknownOneGivesTheFirstEntry) {
  TempFolder folder;
  ConfigStore store(folder.Path());
  const LanguageList list = ThreeLanguages();
  const Environment german = Env({{"LANG", "de_DE.UTF-8"}});
  EXPECT_EQ(ReadLanguageChoice(list, store, german), 1);  // nothing stored: the locale

  ASSERT_TRUE(StoreLanguageChoice(store, 2052));
  EXPECT_EQ(ReadLanguageChoice(list, store, german), 2);
  EXPECT_NE(ReadFile(store.Path()).find("\"LANGUAGE\" : 2052"), std::string::npos) << ReadFile(store.Path());

  ASSERT_TRUE(StoreLanguageChoice(store, 520));
  EXPECT_EQ(ReadLanguageChoice(list, store, german), 0);
}

TEST(LanguageChoice, TheStoreKeepsOtherValuesAndSurvivesForeignDocuments) {
  TempFolder folder;
  WriteFile(folder / "settings.json", R"({"other":"kept","LANGUAGE":"de"})");
  ConfigStore store(folder.Path());
  EXPECT_FALSE(store.ReadInt("LANGUAGE"));  // not a number: nothing stored
  ASSERT_TRUE(store.WriteInt("LANGUAGE", 1031));
  EXPECT_EQ(store.ReadInt("LANGUAGE"), 1031);
  EXPECT_NE(ReadFile(store.Path()).find("\"other\" : \"kept\""), std::string::npos);

  WriteFile(folder / "settings.json", "[]");
  EXPECT_FALSE(store.ReadInt("LANGUAGE"));
  ASSERT_TRUE(store.WriteInt("LANGUAGE", 2052));
  EXPECT_EQ(store.ReadInt("LANGUAGE"), 2052);

  // A folder that does not exist yet is made.
  ConfigStore fresh(folder / "a/b");
  EXPECT_TRUE(fresh.WriteInt("LANGUAGE", 1033));
  EXPECT_EQ(fresh.ReadInt("LANGUAGE"), 1033);
}

TEST(LanguageChoice, WithoutAStoredChoiceTheLocaleDecidesThenEnglish) {
  TempFolder folder;
  const ConfigStore store(folder.Path());
  const LanguageList list = ThreeLanguages();
  struct Case {
    std::map<std::string, std::string> env;
    int expected;
  };
  const Case cases[] = {
      {{}, 0},
      {{{"LANG", "zh_CN.UTF-8"}}, 2},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, 2},
      {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "de_CH.UTF-8"}}, 1},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, 1},  // the first listed language we have
      {{{"LANGUAGE", "de"}}, 0},                                  // LANGUAGE alone counts for nothing
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, 0},
      {{{"LC_ALL", "POSIX"}}, 0},
      {{{"LANG", "fr_FR.UTF-8"}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLanguageChoice(list, store, Env(c.env)), c.expected)
        << (c.env.empty() ? "no locale" : c.env.begin()->first + "=" + c.env.begin()->second);
  }
  // Without English in the list, the first entry.
  const LanguageList noEnglish{{{"de", "", 1031, "", ""}, {"zh_CN", "", 2052, "", ""}}};
  EXPECT_EQ(ReadLanguageChoice(noEnglish, store, Env({})), 0);
}

TEST(ConfigStore, TheFolderIsTheUsersConfigFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string keep = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(ConfigFolder(), "/tmp/cfg/Pyrel Device/");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(ConfigFolder(), std::string(std::getenv("HOME")) + "/.config/Pyrel Device/");
  if (saved) setenv("XDG_CONFIG_HOME", keep.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace zintor::settings

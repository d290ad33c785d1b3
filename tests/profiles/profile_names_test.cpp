// Profile names compared without regard to case, blank names, names taken
// from file names, and the identifier's text form.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "profiles/profile_identifier.h"
#include "profiles/profile_names.h"

namespace zintor::profiles {
namespace {

TEST(ProfileNamesTest, CaseIsIgnoredForLettersOnly) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Profile1", "PROFILE1", true},
      {"Gaming copy", "gaming COPY", true},
      {"Profile1", "Profile1 ", false},
      {"Profile", "Profile1", false},
      {"Ärger", "ärger", true},         // Latin-1
      {"ŁÓDŹ", "łódź", true},           // Latin Extended-A
      {"ΑΘΗΝΑ", "αθηνα", true},         // Greek
      {"Игровой", "иГРОВОЙ", true},     // Cyrillic
      {"Ёлка", "ёлка", true},
      {"日本", "日本", true},
      {"日本", "日木", false},
      {"\xff", "\xfe", false},          // undecodable bytes match only themselves
      {"\xff", "\xff", true},
      {"", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameProfileName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(ProfileNamesTest, BlankNames) {
  for (const char* blank : {"", " ", "  \t\n", "\xc2\xa0", "\xe3\x80\x80"}) {
    EXPECT_TRUE(IsBlankProfileName(blank)) << blank;
  }
  for (const char* name : {"a", " a ", "\xff"}) EXPECT_FALSE(IsBlankProfileName(name)) << name;
}

TEST(ProfileNamesTest, InvalidUtf8IsReplacedSoTheNameCanBeStored) {
  EXPECT_EQ(ValidUtf8("Setup"), "Setup");
  EXPECT_EQ(ValidUtf8("Müll"), "Müll");
  EXPECT_EQ(ValidUtf8("a\xff" "b"), "a\xef\xbf\xbd" "b");
  EXPECT_EQ(ValidUtf8("\xc3"), "\xef\xbf\xbd");                  // cut short
  EXPECT_EQ(ValidUtf8("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd");  // overlong
  EXPECT_EQ(ValidUtf8("\xed\xa0\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");  // a surrogate
}

TEST(ProfileIdentifierTest, LocalTimeToTheMillisecond) {
  EXPECT_EQ(FormatProfileIdentifier({2024, 5, 6, 7, 8, 9, 10}), "2024_05_06_07_08_09_010");
  EXPECT_EQ(FormatProfileIdentifier({2031, 12, 31, 23, 59, 59, 999}), "2031_12_31_23_59_59_999");

  const char* zone = std::getenv("TZ");
  const std::string saved = zone != nullptr ? zone : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const auto time = std::chrono::system_clock::time_point(std::chrono::milliseconds(1715000000123));
  EXPECT_EQ(NewProfileIdentifier(time, {}), "2024_05_06_12_53_20_123");
  // Taken identifiers move it on, over the second.
  const auto late = std::chrono::system_clock::time_point(std::chrono::milliseconds(1715000000998));
  EXPECT_EQ(NewProfileIdentifier(late, [](const std::string& id) { return id < "2024_05_06_12_53_21_000"; }),
            "2024_05_06_12_53_21_000");
  if (zone != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(ProfileIdentifierTest, OnlyPlainFileNamesAreUsable) {
  for (const char* id : {"2024_05_06_07_08_09_010", "x", "a.b"}) EXPECT_TRUE(IsUsableProfileIdentifier(id)) << id;
  for (const char* id : {"", ".", "..", "../x", "a/b", "/etc/passwd"}) {
    EXPECT_FALSE(IsUsableProfileIdentifier(id)) << id;
  }
  EXPECT_FALSE(IsUsableProfileIdentifier(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace zintor::profiles

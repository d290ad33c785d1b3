// Key functions named in words: each form gives its value, and the words a
// value is shown with read back as the same value.

#include "keys/function_names.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zintor::testing {
namespace {

using keys::MakeAssignment;

const std::vector<std::string> kMacros = {"first", "Burst", "third"};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct NamedCase {
  const char* words;
  keys::KeyAssignment value;
  const char* shown;  // when the value is shown otherwise than typed
};

class FunctionNames : public ::testing::TestWithParam<NamedCase> {};

TEST_P(FunctionNames, ParseAndShow) {
  const keys::ParsedFunction parsed = keys::ParseFunctionWords(Words(GetParam().words), kMacros);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  ASSERT_TRUE(parsed.value.has_value());
  EXPECT_EQ(*parsed.value, GetParam().value);
  const std::string shown = keys::FunctionWords(GetParam().value, kMacros);
  EXPECT_EQ(shown, GetParam().shown ? GetParam().shown : GetParam().words);
  EXPECT_EQ(*keys::ParseFunctionWords(Words(shown), kMacros).value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FunctionNames,
    ::testing::Values(NamedCase{"button right", MakeAssignment(0x10, 0x02, 0), nullptr},
                      NamedCase{"dpi loop", MakeAssignment(0x13, 3, 0), nullptr},
                      NamedCase{"key ctrl+c", MakeAssignment(0x20, 0x01, 0x06), nullptr},
                      NamedCase{"key CTRL+Shift+a", MakeAssignment(0x20, 0x03, 0x04), "key ctrl+shift+a"},
                      NamedCase{"key rshift", MakeAssignment(0x20, 0x20, 0), nullptr},
                      NamedCase{"key ctrl+num-+", MakeAssignment(0x20, 0x01, 0x57), nullptr},
                      NamedCase{"key f5", MakeAssignment(0x20, 0, 0x3E), nullptr},
                      NamedCase{"media play", MakeAssignment(0x30, 0xCD, 0x00), nullptr},
                      NamedCase{"system sleep", MakeAssignment(0x40, 2, 0), nullptr},
                      NamedCase{"combo copy", MakeAssignment(0x20, 0x10, 0x06), nullptr},
                      NamedCase{"scroll down 3 1 2", MakeAssignment(0x12, 0x12, 0xFD), nullptr},
                      NamedCase{"scroll left", MakeAssignment(0x11, 0x00, 0x01), "scroll left 1 0 0"},
                      NamedCase{"fire 50 2", MakeAssignment(0x14, 50, 2), nullptr},
                      NamedCase{"macro burst --repeat 5", MakeAssignment(0x71, 1, 5), "macro Burst --repeat 5"},
                      NamedCase{"macro third --while-held", MakeAssignment(0x70, 2, 1), nullptr},
                      NamedCase{"macro first", MakeAssignment(0x70, 0, 0), "macro first --once"},
                      NamedCase{"gun 3", MakeAssignment(0x72, 3, 0), nullptr},
                      NamedCase{"special game-mode", MakeAssignment(0xA0, 0x1B, 0), nullptr},
                      NamedCase{"none", MakeAssignment(0, 0, 0), nullptr},
                      NamedCase{"raw 0x169001", MakeAssignment(0x16, 0x90, 0x01), nullptr}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FunctionNamesErrors, AreRefusedWithAReason) {
  for (const char* words : {"button sideways", "key ctrl+", "key nosuchkey", "macro missing", "macro first --repeat 0",
                            "gun 4", "gun -1", "fire 300 1", "scroll down 200", "scroll sideways", "raw 12",
                            "warp 9", ""}) {
    const keys::ParsedFunction parsed = keys::ParseFunctionWords(Words(words), kMacros);
    EXPECT_FALSE(parsed.Ok()) << words;
    EXPECT_FALSE(parsed.value.has_value()) << words;
  }
  EXPECT_TRUE(keys::ParseFunctionWords(Words("default"), kMacros).restoreDefault);
}

TEST(FunctionNamesShown, AMacroTheListLacks) {
  EXPECT_EQ(keys::FunctionWords(MakeAssignment(0x70, 7, 0), kMacros), "macro #7 (missing)");
}

}  // namespace
}  // namespace zintor::testing

// The document loader and the profile data against documents nobody planned
// for: the JSON parser test suite, random documents made of the real keys,
// and the shipped documents damaged at random. Bounded by a fixed number of
// cases from a fixed seed, so a failure repeats.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "profiles/json_access.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::ExerciseDocumentAsEveryKind;
using testing::ExerciseElement;
using zintor::testing::Exists;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

constexpr int kRandomDocuments = 300;
constexpr int kMutatedDocuments = 300;
// One case in this many also goes through files, as a selected profile.
constexpr int kThroughFilesEvery = 6;

const char* const kKeys[] = {
    "Device", "profilename", "profileUUID", "KeyList", "Assignment", "DefaultAssignment", "LightInfo", "SelectItem",
    "Light", "Speed", "Fx", "MultiColor", "Red", "Green", "Blue", "ZZCCLedMode", "CustomGroup", "OldLedmode",
    "LightList", "LEDREGMode", "LEDBrightness", "LEDSpeed", "LEDDirection", "LEDMultiColor", "red", "green", "blue",
    "AudioLightInfo", "AudioMode", "7ColorFlags", "ColorTypeFlags", "DPIStages", "StageActive", "StageDPIs",
    "StageXY", "StageDPIX", "StageDPIY", "StageColorR", "SystemStages", "DoubleClickTime", "SensorLif",
    "ReportStages", "Repeat", "CustomLightMode", "LightColorInfo", "CustomLightModeGroupIndex", "Alpha",
    "SystemSetStages", "EqType", "EQHzValueInfo", "value", "CustomEQNameInfo", "Name", "CustomEQHzValueInfo",
    "x", ""};

class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  Json::Value Value(int depth) {
    switch (Below(depth > 0 ? 10 : 6)) {
      case 0: return Json::Value();
      case 1: return Below(2) == 1;
      case 2: {
        static const Json::Int64 numbers[] = {0, 1, -1, 5, 13, 255, 256, 300, 65535, 65536, 2147483647, -2147483648LL,
                                             1000000, 9007199254740993LL};
        return numbers[Below(static_cast<int>(std::size(numbers)))];
      }
      case 3: return Below(3) == 0 ? 1e300 : Below(1000) / 7.0 - 50;
      case 4: return "text";
      case 5: return Json::Value(Json::UInt64(18446744073709551615ULL));
      case 6:
      case 7: {
        Json::Value array(Json::arrayValue);
        for (int i = Below(12); i > 0; --i) array.append(Value(depth - 1));
        return array;
      }
      default: {
        Json::Value object(Json::objectValue);
        for (int i = Below(8); i > 0; --i) object[kKeys[Below(static_cast<int>(std::size(kKeys)))]] = Value(depth - 1);
        return object;
      }
    }
  }

  // A settings document whose groups hold random content.
  Json::Value Document() {
    Json::Value element(Json::objectValue);
    for (int i = Below(14); i > 0; --i) element[kKeys[Below(static_cast<int>(std::size(kKeys)))]] = Value(4);
    Json::Value document(Json::objectValue);
    document["Device"].append(Below(5) == 0 ? Value(2) : element);
    return Below(10) == 0 ? Value(3) : document;
  }

  std::string Mutate(std::string text) {
    static const char* const tokens[] = {"{", "}", "[", "]", ",", ":", "null", "-1", "1e999", "\"", "\\u0000",
                                         "true", "[[[[[[[[", "\xff\xfe", "4294967296", "//", "/*"};
    for (int edits = 1 + Below(4); edits > 0 && !text.empty(); --edits) {
      const size_t at = static_cast<size_t>(Below(static_cast<int>(text.size())));
      switch (Below(5)) {
        case 0: text[at] = static_cast<char>(Below(256)); break;
        case 1: text.erase(at, static_cast<size_t>(Below(40))); break;
        case 2: text.insert(at, tokens[Below(static_cast<int>(std::size(tokens)))]); break;
        case 3: text.resize(at); break;
        default: text.insert(at, text.substr(at, static_cast<size_t>(Below(60)))); break;
      }
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

class FuzzTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(defaultPath_, R"({"Device":[{"KeyList":[],"LightInfo":{"Light":4}}]})"); }

  // Whatever `bytes` hold, nothing raises, and a document that could not be
  // used is either kept aside whole or replaced by a usable one.
  void Check(const std::string& bytes, bool throughFiles, const std::string& label) {
    std::optional<Json::Value> root;
    ASSERT_NO_THROW(root = ParseJsonDocument(bytes)) << label;
    if (root) {
      ASSERT_NO_THROW(ExerciseElement(*root)) << label;
      ASSERT_NO_THROW(ExerciseElement(PeekAt(Peek(*root, "Device"), 0))) << label;
    }
    if (!throughFiles) return;
    TempFolder folder;
    const std::string path = folder / "profile.Json";
    WriteFile(path, bytes);
    ASSERT_NO_THROW(ExerciseDocumentAsEveryKind(path, defaultPath_)) << label;
    const LoadedDocument after = LoadJsonDocumentWithState(path);
    EXPECT_EQ(after.state, DocumentState::Loaded) << label;
    EXPECT_TRUE(IsUsableSettingsDocument(after.root)) << label;
    if (!root || !IsUsableSettingsDocument(*root)) {
      EXPECT_EQ(ReadFile(path + ".broken"), bytes) << label;
    }
  }

  TempFolder folder_;
  const std::string defaultPath_ = folder_ / "default.Json";
};

TEST_F(FuzzTest, TheJsonParserTestSuiteNeverCrashesTheLoader) {
  const std::filesystem::path corpus = std::filesystem::path(ZINTOR_TEST_DATA_DIR) / "json-corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << "no corpus at " << corpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    ++files;
    const std::string bytes = ReadFile(entry.path().string());
    const LoadedDocument document = LoadJsonDocumentWithState(entry.path().string());
    if (name.rfind("y_", 0) == 0) {
      EXPECT_EQ(document.state, DocumentState::Loaded) << name;
    }
    Check(bytes, true, name);
  }
  EXPECT_GT(files, 100);
}

TEST_F(FuzzTest, RandomDocumentsOfTheRealKeys) {
  Generator generator(20240501);
  for (int i = 0; i < kRandomDocuments; ++i) {
    const std::string text = StyledDocumentText(generator.Document());
    Check(text, i % kThroughFilesEvery == 0, "random document " + std::to_string(i) + ":\n" + text);
    if (HasFatalFailure()) return;
  }
}

TEST_F(FuzzTest, DamagedShippedDocuments) {
  std::vector<std::string> originals;
  for (const char* name : {"mouse.Json", "keyboard.Json", "MousePad.Json", "HD.Json", "default_light.json"}) {
    originals.push_back(ReadFile(std::string(ZINTOR_DATA_DIR) + "/DefaultData/" + name));
    ASSERT_FALSE(originals.back().empty()) << name;
  }
  Generator generator(7);
  for (int i = 0; i < kMutatedDocuments; ++i) {
    const std::string text = generator.Mutate(originals[static_cast<size_t>(i) % originals.size()]);
    Check(text, i % kThroughFilesEvery == 0, "mutation " + std::to_string(i));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace zintor::profiles

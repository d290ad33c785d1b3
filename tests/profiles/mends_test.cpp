// A document that cannot be used is kept aside instead of being replaced,
// foreign content never makes a reader throw, far array indexes are refused
// and an interrupted write leaves the previous document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/trace.h"
#include "profiles/json_access.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::ExerciseDocumentAsEveryKind;
using testing::ExerciseElement;
using testing::Parse;
using zintor::testing::Exists;
using zintor::testing::ListFolder;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

constexpr const char* kDefaultDocument = R"({"Device":[{"KeyList":[],"LightInfo":{"SelectItem":3}}]})";
constexpr const char* kGoodProfile =
    R"({"profilename":"Mine","Device":[{"KeyList":[],"LightInfo":{"SelectItem":9,"Red":200}}]})";

class MendsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(defaultPath_, kDefaultDocument);
    trace::SetEnabled(true);
    trace::SetSink([this](std::string_view line) { traceLines_.emplace_back(line); });
  }
  void TearDown() override {
    trace::SetSink({});
    trace::SetEnabled(false);
  }

  bool TraceMentions(const std::string& text) const {
    for (const std::string& line : traceLines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "profile.Json";
  const std::string defaultPath_ = folder_ / "mouse.Json";
  std::vector<std::string> traceLines_;
};

TEST_F(MendsTest, AnUnusableProfileIsKeptAsideAndDefaultsAreUsed) {
  const std::string good = kGoodProfile;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not JSON", "\x89PNG\r\n"},
      {"an array", "[1,2,3]"},
      {"a number", "42"},
      {"\"Device\" not an array", R"({"profilename":"Mine","Device":{"0":{"KeyList":[]}}})"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder / "profile.Json";
    WriteFile(path, c.bytes);
    traceLines_.clear();
    CMouseProfiledata mouse;
    mouse.SetDefaultPath(defaultPath_);
    mouse.LoadDevice(path);
    EXPECT_EQ(ReadFile(path + ".broken"), c.bytes) << c.what;
    EXPECT_TRUE(TraceMentions(path + ".broken")) << c.what;
    EXPECT_EQ(mouse.GetLightInfo().mode, 3) << c.what << ": the default element is used";
    EXPECT_EQ(LoadJsonDocument(path)["Device"][0], Parse(kDefaultDocument)["Device"][0]) << c.what;
  }
}

TEST_F(MendsTest, SavingOverAnUnusableProfileKeepsItToo) {
  CMouseProfiledata mouse;
  mouse.SetDefaultPath(defaultPath_);
  mouse.SetFilePath(path_);
  mouse.LoadDevice(path_);
  // The document is damaged while the profile is selected.
  WriteFile(path_, "{\"Device\":[");
  mouse.SetLightInfo(LIGHT_INFO{.mode = 5});
  ASSERT_TRUE(mouse.Save());
  EXPECT_EQ(ReadFile(path_ + ".broken"), "{\"Device\":[");
  EXPECT_EQ(LoadJsonDocument(path_)["Device"][0]["LightInfo"]["SelectItem"], 5);

  WriteFile(path_, "again broken");
  ASSERT_TRUE(mouse.Save());
  EXPECT_EQ(ReadFile(path_ + ".broken"), "{\"Device\":[") << "an earlier copy is never replaced";
  EXPECT_EQ(ReadFile(path_ + ".broken.1"), "again broken");
}

TEST_F(MendsTest, AWriteInterruptedBeforeTheRenameLeavesThePreviousProfile) {
  WriteFile(path_, kGoodProfile);
  CMouseProfiledata mouse;
  mouse.SetDefaultPath(defaultPath_);
  mouse.LoadDevice(path_);
  mouse.SetLightInfo(LIGHT_INFO{.mode = 1});
  Json::Value changed = LoadJsonDocument(path_);
  changed["Device"][0] = mouse.Device();
  const std::string text = StyledDocumentText(changed);
  {
    platform::AtomicFileWriter writer(path_);
    ASSERT_TRUE(writer.Write(text.substr(0, text.size() / 2)));
  }  // the program stops here, before the rename

  CMouseProfiledata reread;
  reread.SetDefaultPath(defaultPath_);
  reread.LoadDevice(path_);
  EXPECT_EQ(reread.GetLightInfo().mode, 9);
  EXPECT_EQ(ReadFile(path_), kGoodProfile);
  EXPECT_EQ(ListFolder(folder_.Path()), (std::vector<std::string>{"mouse.Json", "profile.Json"}));
}

TEST_F(MendsTest, MembersOfTheWrongTypeReadAsAbsentAndAreReplacedOnWrite) {
  const char* elements[] = {
      // every group of the wrong type
      R"({"KeyList":5,"LightInfo":[1],"LightList":{},"AudioLightInfo":"x","DPIStages":[],"SystemStages":7,
          "ReportStages":"r","CustomLightMode":[],"SystemSetStages":true,"EQHzValueInfo":{},"CustomEQNameInfo":3,
          "CustomEQHzValueInfo":"no"})",
      // the groups right, their members wrong
      R"({"KeyList":[5,{"Assignment":"x","DefaultAssignment":{}}],"LightInfo":{"Red":{},"MultiColor":"yes"},
          "LightList":[5,"x",[]],"DPIStages":{"StageActive":[],"StageDPIs":{}},
          "SystemStages":{"Repeat":[],"DoubleClickTime":"long"},"ReportStages":{"StageActive":{}},
          "CustomLightMode":{"LightColorInfo":[5,{}],"CustomLightModeGroupIndex":"two"},
          "SystemSetStages":{"EqType":[13]},"EQHzValueInfo":[null,5,[3,{"value":{}}]],
          "CustomEQNameInfo":[5,{"Name":7}],"CustomEQHzValueInfo":[{"x":1},[[]]]})",
      // numbers beyond every width
      R"({"KeyList":[{"Assignment":1e300,"DefaultAssignment":-1e300}],"LightInfo":{"Red":1.5e9,"Light":-7e15},
          "DPIStages":{"StageActive":9007199254740993,"StageDPIs":[{"StageDPIX":18446744073709551615}]}})",
  };
  for (const char* text : elements) {
    const Json::Value element = Parse(text);
    EXPECT_NO_THROW(ExerciseElement(element)) << text;

    CMouseProfiledata mouse;
    mouse.AdoptDevice(element);
    EXPECT_EQ(mouse.GetMouseSystemStages().doubleClickTime, 0) << text;
    const LIGHT_INFO light = mouse.GetLightInfo();
    EXPECT_EQ(light.red, 0) << text;
    EXPECT_EQ(light.multiColor, 0) << text;

    CHs6533Profiledata headset;
    headset.AdoptDevice(element);
    EXPECT_EQ(headset.GetEqValues(2), std::vector<int32_t>(10, 0)) << text;
    headset.SetEqValues(2, std::vector<int32_t>(10, 4));
    EXPECT_EQ(headset.GetEqValues(2), std::vector<int32_t>(10, 4)) << text;

    CKeyboardProfiledata keyboard;
    keyboard.AdoptDevice(element);
    EXPECT_EQ(keyboard.GetCustomLightColors(0, 2), std::vector<LIGHT_COLOR>(2)) << text;
    keyboard.SetCustomLightColors({{1, 2, 3, 4}}, 0);
    EXPECT_EQ(keyboard.GetCustomLightColors(0, 1), (std::vector<LIGHT_COLOR>{{1, 2, 3, 4}})) << text;
  }
}

TEST_F(MendsTest, NegativeOrHugeIndexesAreRefusedWithoutGrowingAnything) {
  const Json::Value element = Parse(R"({"KeyList":[],"CustomLightMode":{"LightColorInfo":[[]]},
                                        "CustomEQHzValueInfo":[[{"value":1}]]})");
  for (const int32_t index : {-1, 1000000, INT32_MIN, INT32_MAX}) {
    CKeyboardProfiledata keyboard;
    keyboard.AdoptDevice(element);
    keyboard.SetCustomLightColors({{1, 2, 3, 4}}, index);
    EXPECT_EQ(keyboard.GetCustomLightColors(index, 8), std::vector<LIGHT_COLOR>(8)) << index;
    EXPECT_TRUE(keyboard.GetCustomLightColors(0, index).empty()) << index;
    EXPECT_EQ(keyboard.Device(), element) << index;

    CHs6533Profiledata headset;
    headset.AdoptDevice(element);
    headset.SetCustomEqValues(index, std::vector<int32_t>(10, 3));
    EXPECT_EQ(headset.GetCustomEqValues(index), std::vector<int32_t>(10, 0)) << index;
    EXPECT_EQ(headset.Device(), element) << index;

    TempFolder folder;
    const std::string path = folder / "p.Json";
    CMouseProfiledata mouse;
    mouse.SetDefaultPath(defaultPath_);
    mouse.SetDeviceIndex(index);
    EXPECT_TRUE(mouse.LoadDevice(path).isNull()) << index;
    EXPECT_FALSE(Exists(path)) << index;
    mouse.AdoptDevice(element);
    EXPECT_FALSE(mouse.Save()) << index;
    EXPECT_FALSE(Exists(path)) << index;
  }
}

TEST_F(MendsTest, AProfileThatCannotBeSetAsideIsNeitherReadNorOverwritten) {
  WriteFile(path_, "broken");
  // Every ".broken" name is taken, so the document cannot be moved.
  WriteFile(path_ + ".broken", "older");
  for (int i = 1; i < 100; ++i) WriteFile(path_ + ".broken." + std::to_string(i), "older");
  CMouseProfiledata mouse;
  mouse.SetDefaultPath(defaultPath_);
  mouse.SetFilePath(path_);
  mouse.LoadDevice(path_);
  EXPECT_EQ(mouse.GetLightInfo().mode, 3) << "defaults in memory";
  EXPECT_FALSE(mouse.Save());
  EXPECT_EQ(ReadFile(path_), "broken");
  EXPECT_TRUE(TraceMentions("cannot set"));
}

TEST_F(MendsTest, DocumentsOfEveryKindSurviveOneAnother) {
  // The same file selected as each kind in turn never raises and stays a settings document.
  WriteFile(path_, kGoodProfile);
  EXPECT_NO_THROW(ExerciseDocumentAsEveryKind(path_, defaultPath_));
  EXPECT_TRUE(IsUsableSettingsDocument(LoadJsonDocument(path_)));
  EXPECT_EQ(LoadJsonDocument(path_)["profilename"], "Mine");
}

}  // namespace
}  // namespace zintor::profiles

// The default documents shipped in data/DefaultData load into the profile
// data of their kind without any fallback.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/lighting_documents.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::ReadAndWriteBackEverything;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;

class DefaultDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("ZINTOR_DATA_DIR", ZINTOR_DATA_DIR, 1); }
  void TearDown() override { unsetenv("ZINTOR_DATA_DIR"); }
};

struct Kind {
  const char* typeWord;
  std::vector<const char*> groups;  // every group the kind uses
  std::function<std::unique_ptr<CBasicProfiledata>()> make;
  std::function<void(CBasicProfiledata&)> readAndWriteBack;
};

template <typename Profile>
Kind MakeKind(const char* typeWord, std::vector<const char*> groups) {
  return {typeWord, std::move(groups), [] { return std::make_unique<Profile>(); },
          [](CBasicProfiledata& profile) { ReadAndWriteBackEverything(static_cast<Profile&>(profile), false); }};
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      MakeKind<CMouseProfiledata>("mouse",
                                  {"KeyList", "LightInfo", "LightList", "DPIStages", "SystemStages", "ReportStages"}),
      MakeKind<CKeyboardProfiledata>("keyboard", {"KeyList", "LightInfo", "LightList", "AudioLightInfo",
                                                  "SystemStages", "CustomLightMode"}),
      MakeKind<CBasicProfiledata>("MousePad", {"KeyList", "LightInfo", "LightList"}),
      MakeKind<CHs6533Profiledata>("HD", {"KeyList", "LightInfo", "LightList", "SystemSetStages", "EQHzValueInfo",
                                          "CustomEQNameInfo", "CustomEQHzValueInfo"}),
  };
  return kinds;
}

TEST_F(DefaultDocumentsTest, EveryKindLoadsItsDefaultsWithoutFallingBack) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.typeWord);
    const std::string path = DefaultDocumentPath(kind.typeWord);
    const LoadedDocument document = LoadJsonDocumentWithState(path);
    ASSERT_EQ(document.state, DocumentState::Loaded) << path;
    EXPECT_EQ(ReadFile(path), StyledDocumentText(document.root)) << "shipped in the program's own form";
    EXPECT_FALSE(document.root.isMember("profilename"));
    const Json::Value& element = PeekAt(Peek(document.root, "Device"), 0);
    ASSERT_TRUE(element.isObject());
    for (const char* group : kind.groups) {
      const Json::Value& value = Peek(element, group);
      EXPECT_TRUE(value.isObject() || value.isArray()) << group;
    }
    EXPECT_TRUE(Peek(element, "KeyList").isArray());

    // A new profile takes the default element as it is.
    TempFolder folder;
    const std::string profilePath = folder / "new.Json";
    std::unique_ptr<CBasicProfiledata> profile = kind.make();
    profile->SetDefaultPath(path);
    profile->SetFilePath(profilePath);
    EXPECT_EQ(profile->LoadDevice(profilePath), element);
    // Every group reads completely: writing back what was read changes nothing.
    kind.readAndWriteBack(*profile);
    EXPECT_EQ(profile->Device(), element);
    EXPECT_FALSE(profile->GetLightList().empty());
    EXPECT_NE(profile->GetLightInfo().brightness, 0);
  }
}

TEST_F(DefaultDocumentsTest, FactorySettingsOfEachKind) {
  CMouseProfiledata mouse;
  mouse.AdoptDevice(LoadJsonDocument(DefaultDocumentPath("mouse"))["Device"][0]);
  EXPECT_EQ(mouse.GetDpiStages().size(), 7u);
  EXPECT_EQ(mouse.GetKeyList().size(), 12u);
  EXPECT_EQ(mouse.GetLightList().size(), 12u);
  EXPECT_EQ(mouse.GetKeyList()[0].defaultValue.ToStoredInteger(), 0x100100u);

  CKeyboardProfiledata keyboard;
  keyboard.AdoptDevice(LoadJsonDocument(DefaultDocumentPath("keyboard"))["Device"][0]);
  EXPECT_EQ(keyboard.GetKeyList().size(), 170u);
  EXPECT_EQ(keyboard.GetKeyList()[110].defaultValue.ToStoredInteger(), 0xA00100u) << "the Fn key";

  CHs6533Profiledata headset;
  headset.AdoptDevice(LoadJsonDocument(DefaultDocumentPath("HD"))["Device"][0]);
  EXPECT_EQ(headset.GetEqValues(1), (std::vector<int32_t>{7, 11, 2, -3, -1, 4, 9, 12, 9, 5}));
  EXPECT_EQ(headset.GetHeadsetSystemStages().eqType, 5);
  EXPECT_TRUE(headset.GetCustomEqNames().empty());
}

TEST_F(DefaultDocumentsTest, DefaultLightNamesCoverEveryLightingIndex) {
  const std::string path = DefaultLightNamesPath();
  ASSERT_EQ(LoadJsonDocumentWithState(path).state, DocumentState::Loaded);
  const Json::Value document = LoadJsonDocument(path);
  EXPECT_EQ(ReadFile(path), StyledDocumentText(document));
  // Lighting index 1 is the mouse; the others are the model indexes of keyboard (0), mouse pad (2), headset (3).
  const size_t modeCounts[] = {31, 12, 9, 9};
  for (int32_t index = 0; index < 4; ++index) {
    const std::vector<BuiltInLightMode> modes = ReadBuiltInLightModes(document, index);
    EXPECT_EQ(modes.size(), modeCounts[index]) << index;
    for (size_t mode = 0; mode < modes.size(); ++mode) {
      EXPECT_FALSE(modes[mode].name.empty()) << index << ":" << mode;
      EXPECT_EQ(modes[mode].value, static_cast<int32_t>(mode)) << index << ":" << mode;
    }
    EXPECT_FALSE(ReadLightAreaNames(document, index).empty()) << index;
  }
  EXPECT_FALSE(ReadBuiltInLightModes(document, kMouseLightingIndex)[7].visible);
  EXPECT_TRUE(ReadBuiltInLightModes(document, 9).empty());
}

TEST_F(DefaultDocumentsTest, PerUserPathsUseTheTypeWordAndTheJsonExtension) {
  TempFolder home;
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  EXPECT_EQ(SettingsDocumentPath("HD", "2024_01_02_03_04_05_006"),
            home.Path() + "Pyrel Device/HD/2024_01_02_03_04_05_006.Json");
  EXPECT_EQ(ProfileListPath("keyboard"), home.Path() + "Pyrel Device/keyboard/ProfileList.ini");
  EXPECT_EQ(LightingConfigPath("mouse"), home.Path() + "Pyrel Device/mouse/numra_light.config");
  EXPECT_EQ(DefaultDocumentPath("MousePad"), std::string(ZINTOR_DATA_DIR) + "/DefaultData/MousePad.Json");
  EXPECT_EQ(LightEffectPath("/x/abc"), "/x/abc.light");
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace zintor::profiles

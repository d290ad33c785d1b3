// The profile data against documents on disk: loading, defaults, saving, the
// null-member rules and the round trip of every record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profiles/basic_profiledata.h"
#include "profiles/hs6533_profiledata.h"
#include "profiles/json_document.h"
#include "profiles/keyboard_profiledata.h"
#include "profiles/mouse_profiledata.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::Parse;
using zintor::testing::Exists;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

constexpr const char* kDefaultDocument = R"({"Device":[{"KeyList":[{"Assignment":1048832,"DefaultAssignment":1048832}],
  "LightInfo":{"SelectItem":3,"Light":4}}]})";

class ProfileDataTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(defaultPath_, kDefaultDocument); }

  template <typename Profile>
  void Select(Profile& profile, int32_t deviceIndex = 0) {
    profile.SetDefaultPath(defaultPath_);
    profile.SetDeviceIndex(deviceIndex);
    profile.SetFilePath(path_);
    profile.LoadDevice(path_);
  }

  Json::Value Stored() const { return LoadJsonDocument(path_); }
  const Json::Value& DefaultElement() {
    defaultDocument_ = Parse(kDefaultDocument);
    return defaultDocument_["Device"][0];
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "2024_05_06_07_08_09_010.Json";
  const std::string defaultPath_ = folder_ / "mouse.Json";
  Json::Value defaultDocument_;
};

TEST_F(ProfileDataTest, SelectingANewProfileCopiesTheDefaultElementAndWritesTheFile) {
  CMouseProfiledata mouse;
  Select(mouse);
  EXPECT_EQ(mouse.Device(), DefaultElement());
  Json::Value expected(Json::objectValue);
  expected["Device"].append(DefaultElement());
  EXPECT_EQ(Stored(), expected) << "a new profile document holds only \"Device\"";
}

TEST_F(ProfileDataTest, AMissingElementIsAddedWithoutDisturbingTheRest) {
  WriteFile(path_, R"({"profilename":"Work","Device":[{"KeyList":[],"Mark":1}]})");
  // The default document has an element for each device index it serves.
  WriteFile(defaultPath_, std::string(R"({"Device":[null,null,)") + StyledDocumentText(DefaultElement()) + "]}");
  CMouseProfiledata mouse;
  Select(mouse, 2);
  const Json::Value stored = Stored();
  EXPECT_EQ(stored["profilename"], "Work");
  EXPECT_EQ(stored["Device"][0], Parse(R"({"KeyList":[],"Mark":1})"));
  EXPECT_TRUE(stored["Device"][1].isNull());
  EXPECT_EQ(stored["Device"][2], DefaultElement());

  mouse.SetLightInfo(LIGHT_INFO{.mode = 7});
  ASSERT_TRUE(mouse.Save());
  const Json::Value saved = Stored();
  EXPECT_EQ(saved["Device"][0], stored["Device"][0]);
  EXPECT_TRUE(saved["Device"][1].isNull());
  EXPECT_EQ(saved["Device"][2]["LightInfo"]["SelectItem"], 7);
  EXPECT_EQ(saved["profilename"], "Work");
}

TEST_F(ProfileDataTest, AnAbsentGroupIsSavedAsNullAndStillReadsAsDefaults) {
  CMouseProfiledata mouse;
  Select(mouse);
  EXPECT_EQ(mouse.GetMouseSystemStages(), MOUSE_SYSTEM_STAGES{});
  EXPECT_EQ(mouse.GetAudioLightInfo(), AUDIO_LIGHT_INFO{});
  ASSERT_TRUE(mouse.Save());
  const Json::Value element = Stored()["Device"][0];
  ASSERT_TRUE(element.isMember("SystemStages"));
  EXPECT_TRUE(element["SystemStages"].isNull());
  EXPECT_TRUE(element["AudioLightInfo"].isNull());

  CMouseProfiledata again;
  Select(again);
  EXPECT_EQ(again.GetMouseSystemStages(), MOUSE_SYSTEM_STAGES{});
}

TEST_F(ProfileDataTest, StoredValuesAreTruncatedAndFlagsNormalised) {
  WriteFile(path_, R"({"Device":[{"KeyList":[],"LightInfo":{"MultiColor":true,"Red":300,"Green":-1,"Fx":5},
    "LightList":[{"LEDDirection":5,"LEDMultiColor":true,"red":256}]}]})");
  CMouseProfiledata mouse;
  Select(mouse);
  const LIGHT_INFO info = mouse.GetLightInfo();
  EXPECT_EQ(info.multiColor, 1);
  EXPECT_EQ(info.red, 44);
  EXPECT_EQ(info.green, 255);
  EXPECT_EQ(info.effectOption, 5) << "\"Fx\" is a number, not a flag";
  const std::vector<LIGHT_INFO> list = mouse.GetLightList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].effectOption, 1);
  EXPECT_EQ(list[0].multiColor, 1);
  EXPECT_EQ(list[0].red, 0);

  mouse.SetLightInfo(info);
  ASSERT_TRUE(mouse.Save());
  EXPECT_EQ(Stored()["Device"][0]["LightInfo"]["MultiColor"], 1) << "true is written back as 1";
  EXPECT_EQ(Stored()["Device"][0]["LightInfo"]["Red"], 44);
}

TEST_F(ProfileDataTest, AnElementWithoutKeyListIsNeverSaved) {
  for (const char* document : {R"({"Device":[{"LightInfo":{}}]})", R"({"Device":[{"KeyList":null}]})"}) {
    WriteFile(path_, document);
    CMouseProfiledata mouse;
    Select(mouse);
    mouse.SetLightInfo(LIGHT_INFO{.mode = 2});
    EXPECT_FALSE(mouse.Save()) << document;
    EXPECT_EQ(ReadFile(path_), document);
  }
}

TEST_F(ProfileDataTest, AProfileWrittenByTheProgramIsReadBackIdentically) {
  const LIGHT_INFO light{.mode = 2, .brightness = 3, .speed = 1, .effectOption = 1, .multiColor = 1, .red = 10,
                         .green = 20, .blue = 30, .zzccLedMode = 4, .customGroup = 5, .previousMode = 6};
  const std::vector<DPI_STAGE> stages = {{1, 0, 16, 16, 255, 0, 0}, {1, 1, 800, 1600, 0, 255, 0},
                                         {0, 0, 65535, 1, 0, 0, 255}};
  MOUSE_SYSTEM_STAGES system{};
  system.doubleClickTime = 500;
  system.pointerSpeed = 10;
  system.pointerPrecision = 1;
  system.wheelPage = 1;
  system.wheelLines = 3;
  system.reportRateStage = 2;
  system.dormancyTime = 10;
  system.antiShake = 8;
  system.liftOff = 1;
  system.sensorLift = 1;
  system.motionSync = 1;
  system.linearCalibration = 1;
  system.keyDelay = 4;
  system.deepSleepOff = 1;
  system.sleepTime = 30;
  system.sleepTimeH = 2;
  system.reportRateCable = 3;
  system.reportRateReceiver = 5;

  CMouseProfiledata mouse;
  Select(mouse);
  std::vector<keys::KeyRecord> keys = mouse.GetKeyList();
  keys[0].current = keys::KeyAssignment::FromStoredInteger(0x700102, 0);
  mouse.SetKeyList(keys);
  mouse.SetLightInfo(light);
  mouse.SetDpiStages(stages);
  mouse.SetActiveDpiStage(1);
  mouse.SetMouseSystemStages(system);
  ASSERT_TRUE(mouse.Save());
  const std::string written = ReadFile(path_);

  CMouseProfiledata reread;
  Select(reread);
  EXPECT_EQ(reread.GetLightInfo(), light);
  EXPECT_EQ(reread.GetDpiStages(), stages);
  EXPECT_EQ(reread.GetActiveDpiStage(), 1);
  EXPECT_EQ(reread.GetMouseSystemStages(), system);
  const std::vector<keys::KeyRecord> rereadKeys = reread.GetKeyList();
  ASSERT_EQ(rereadKeys.size(), 1u);
  EXPECT_EQ(rereadKeys[0].current.ToStoredInteger(), 0x700102u);
  EXPECT_EQ(rereadKeys[0].defaultValue.ToStoredInteger(), 0x100100u) << "\"DefaultAssignment\" is never written";

  ASSERT_TRUE(reread.Save());
  EXPECT_EQ(ReadFile(path_), written);
  // The members come out in ascending key order.
  EXPECT_LT(written.find("\"DPIStages\""), written.find("\"KeyList\""));
  EXPECT_LT(written.find("\"KeyList\""), written.find("\"LightInfo\""));
}

TEST_F(ProfileDataTest, KeyboardRecordsRoundTrip) {
  const AUDIO_LIGHT_INFO audio{3, 1, 2, 3, 4, 5, 6, 1, 1};
  const KEYBOARD_SYSTEM_STAGES system{31, 2, 1, 3, 1, 1};
  const std::vector<LIGHT_COLOR> colors = {{1, 2, 3, 4}, {255, 255, 255, 255}, {0, 0, 0, 0}};
  CKeyboardProfiledata keyboard;
  Select(keyboard);
  EXPECT_EQ(keyboard.GetAudioLightInfo(), AUDIO_LIGHT_INFO{}) << "a keyboard document without the group";
  keyboard.SetAudioLightInfo(audio);
  keyboard.SetKeyboardSystemStages(system);
  keyboard.SetCustomLightColors(colors, 1);
  keyboard.SetCustomLightGroupIndex(1);
  ASSERT_TRUE(keyboard.Save());

  CKeyboardProfiledata reread;
  Select(reread);
  EXPECT_EQ(reread.GetAudioLightInfo(), audio);
  EXPECT_EQ(reread.GetKeyboardSystemStages(), system);
  EXPECT_EQ(reread.GetCustomLightGroupIndex(), 1);
  EXPECT_EQ(reread.GetCustomLightColors(1, 3), colors);
}

TEST_F(ProfileDataTest, HeadsetRecordsRoundTrip) {
  const std::vector<int32_t> curve = {-12, -9, -6, -3, 0, 3, 6, 9, 12, 15};
  const std::vector<int32_t> custom = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  CHs6533Profiledata headset;
  Select(headset);
  headset.SetHeadsetSystemStages(1, 3, 13, 1, 1, 80, 0, 55);
  headset.SetEqValues(7, curve);
  headset.SetCustomEqNames({"Bass", "Stimme äöü"});
  headset.SetCustomEqValues(1, custom);
  ASSERT_TRUE(headset.Save());

  CHs6533Profiledata reread;
  Select(reread);
  EXPECT_EQ(reread.GetHeadsetSystemStages(), (HEADSET_SYSTEM_STAGES{1, 3, 13, 1, 1, 80, 0, 55}));
  EXPECT_EQ(reread.GetEqValues(7), curve);
  EXPECT_EQ(reread.GetCustomEqNames(), (std::vector<std::string>{"Bass", "Stimme äöü"}));
  EXPECT_EQ(reread.GetCustomEqValues(1), custom);
}

TEST_F(ProfileDataTest, DpiStagesMergeByPositionAndAreNeverRemoved) {
  const auto stage = [](uint16_t x) { return DPI_STAGE{1, 0, x, x, 0, 0, 0}; };
  CMouseProfiledata mouse;
  Select(mouse);
  mouse.SetDpiStages({stage(1), stage(2), stage(3), stage(4), stage(5), stage(6)});
  mouse.SetDpiStages({stage(11), stage(12), stage(13), stage(14)});
  EXPECT_EQ(mouse.Device()["DPIStages"]["StageDPIs"].size(), 6u);
  EXPECT_EQ(mouse.Device()["DPIStages"]["StageDPIs"][4]["StageDPIX"], 5);

  // Reading four stored stages over six held in memory keeps the last two.
  CMouseProfiledata reader;
  reader.AdoptDevice(mouse.Device());
  reader.GetDpiStages();
  Json::Value four = mouse.Device();
  four["DPIStages"]["StageDPIs"].resize(4);
  reader.AdoptDevice(four);
  const std::vector<DPI_STAGE> merged = reader.GetDpiStages();
  ASSERT_EQ(merged.size(), 6u);
  EXPECT_EQ(merged[3].x, 14);
  EXPECT_EQ(merged[5].x, 6);

  // An absent group changes nothing, not even the active stage.
  reader.SetActiveDpiStage(3);
  reader.AdoptDevice(Parse(R"({"KeyList":[]})"));
  EXPECT_EQ(reader.GetDpiStages().size(), 6u);
  EXPECT_EQ(reader.GetActiveDpiStage(), 3);
}

TEST_F(ProfileDataTest, LightListElementsThatAreNotObjectsAreAbsentModes) {
  CMouseProfiledata mouse;
  mouse.AdoptDevice(Parse(R"({"LightList":[null,{"LEDREGMode":2,"red":9},5]})"));
  const std::vector<LIGHT_INFO> list = mouse.GetLightList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], LIGHT_INFO{});
  EXPECT_EQ(list[1], (LIGHT_INFO{.mode = 2, .red = 9, .present = 1}));
  EXPECT_EQ(list[2], LIGHT_INFO{});
}

TEST_F(ProfileDataTest, EqualiserTypesMapToRows) {
  const struct {
    int32_t type;
    int32_t row;  // -1: neither read nor written
  } cases[] = {{1, 1}, {12, 12}, {0, 1}, {14, 1}, {-1, 1}, {1000, 1}, {13, -1}};
  for (const auto& c : cases) {
    CHs6533Profiledata headset;
    headset.AdoptDevice(Parse(R"({"KeyList":[]})"));
    const std::vector<int32_t> values(10, c.type);
    headset.SetEqValues(c.type, values);
    if (c.row < 0) {
      EXPECT_EQ(headset.Device(), Parse(R"({"KeyList":[]})")) << c.type;
      EXPECT_TRUE(headset.GetEqValues(c.type).empty()) << c.type;
      continue;
    }
    EXPECT_EQ(headset.Device()["EQHzValueInfo"].size(), static_cast<Json::ArrayIndex>(c.row + 1)) << c.type;
    EXPECT_EQ(headset.Device()["EQHzValueInfo"][c.row][9]["value"], c.type) << c.type;
    EXPECT_EQ(headset.GetEqValues(c.type), values) << c.type;
  }
}

TEST_F(ProfileDataTest, ReadingAMissingEqualiserRowWritesItsFirstBand) {
  CHs6533Profiledata headset;
  headset.AdoptDevice(Parse(R"({"KeyList":[]})"));
  EXPECT_EQ(headset.GetEqValues(3), std::vector<int32_t>(10, 0));
  const Json::Value& row = headset.Device()["EQHzValueInfo"][3];
  ASSERT_EQ(row.size(), 10u);
  EXPECT_EQ(row[0], Parse(R"({"value":0})"));
  for (Json::ArrayIndex band = 1; band < 10; ++band) EXPECT_EQ(row[band], Parse(R"({"value":null})")) << band;
  EXPECT_TRUE(headset.Device()["EQHzValueInfo"][0].isNull());
}

TEST_F(ProfileDataTest, ReadingAMissingCustomColourGroupAddsZeroColours) {
  CKeyboardProfiledata keyboard;
  keyboard.AdoptDevice(Parse(R"({"KeyList":[]})"));
  EXPECT_EQ(keyboard.GetCustomLightColors(2, 8), std::vector<LIGHT_COLOR>(8));
  const Json::Value& groups = keyboard.Device()["CustomLightMode"]["LightColorInfo"];
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_TRUE(groups[0].isNull());
  ASSERT_EQ(groups[2].size(), 8u);
  EXPECT_EQ(groups[2][7], Parse(R"({"Red":0,"Green":0,"Blue":0,"Alpha":0})"));
  EXPECT_EQ(keyboard.GetCustomLightGroupIndex(), 0);
}

TEST_F(ProfileDataTest, LightEffectsComeFromTheEffectFileOfTheSelectedMode) {
  WriteFile(folder_ / "wave.light", R"({"LEDEffectList":[
    {"LEDREGMode":1,"LEDDirection":2,"LEDBrightness":3,"LEDSpeed":4,"LEDMultiColor":5,"red":300,"green":7,"blue":8,
     "Time":1000,"Cyle":3},
    {"Time":20}]})");
  const std::string config = folder_ / "numra_light.config";
  WriteFile(config, R"({"LightInfo":[[{"LightName":"a"},{"LightName":"Wave","Guid":")" + folder_ / "wave" +
                        R"("}]]})");
  CMouseProfiledata mouse;
  EXPECT_TRUE(mouse.GetLightEffects().empty()) << "no configuration loaded";
  mouse.AdoptDevice(Parse(R"({"LightInfo":{"SelectItem":1}})"));
  mouse.GetLightInfo();
  mouse.SetConfigPath(config);
  mouse.LoadConfig(mouse.GetConfigPath());
  const std::vector<LIGHT_EFFECT_STEP> steps = mouse.GetLightEffects();
  ASSERT_EQ(steps.size(), 2u);
  LIGHT_EFFECT_STEP first{.mode = 1, .brightness = 3, .speed = 4, .direction = 2, .multiColor = 5, .red = 44,
                          .green = 7, .blue = 8};
  first.duration = 1000;
  first.cycle = 3;
  EXPECT_EQ(steps[0], first);
  EXPECT_EQ(steps[1].duration, 20);

  mouse.AdoptDevice(Parse(R"({"LightInfo":{"SelectItem":0}})"));
  mouse.GetLightInfo();
  EXPECT_TRUE(mouse.GetLightEffects().empty()) << "an entry without \"Guid\"";
}

TEST_F(ProfileDataTest, SweepsOverOtherProfilesUseTheSecondaryElementOnly) {
  const std::string other = folder_ / "other.Json";
  WriteFile(other, R"({"profilename":"Other","Device":[{"KeyList":[{"Assignment":0,"DefaultAssignment":0}]}]})");
  CMouseProfiledata mouse;
  Select(mouse);
  const Json::Value device = mouse.Device();
  mouse.LoadSecondaryDevice(other);
  std::vector<keys::KeyRecord> keys = mouse.GetSecondaryKeyList();
  ASSERT_EQ(keys.size(), 1u);
  keys[0].current = keys::KeyAssignment::FromStoredInteger(0x200004, 0);
  mouse.SetSecondaryKeyList(keys);
  ASSERT_TRUE(mouse.SaveSecondary(other));
  EXPECT_EQ(LoadJsonDocument(other)["Device"][0]["KeyList"][0]["Assignment"], 0x200004);
  EXPECT_EQ(LoadJsonDocument(other)["profilename"], "Other");
  EXPECT_EQ(mouse.Device(), device);
}

TEST_F(ProfileDataTest, EmptyPathsLeaveThePathsAsTheyWere) {
  CBasicProfiledata pad;
  pad.SetFilePath("a.Json");
  pad.SetFilePath("");
  pad.SetDefaultPath("d.Json");
  pad.SetDefaultPath("");
  EXPECT_EQ(pad.GetFilePath(), "a.Json");
  EXPECT_EQ(pad.GetDefaultPath(), "d.Json");
  EXPECT_TRUE(pad.Device().isNull());
  EXPECT_FALSE(pad.Save()) << "nothing loaded, nothing to save";
  EXPECT_FALSE(Exists("a.Json"));
}

}  // namespace
}  // namespace zintor::profiles

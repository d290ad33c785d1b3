// "AudioFile.json": the four audio lighting styles, made from the default
// copy, read leniently, stored and saved without losing foreign members.

#include <gtest/gtest.h>

#include <cstring>

#include "profiles/json_document.h"
#include "settings/audio_styles.h"
#include "tests/support/temp_folder.h"

namespace zintor::settings {
namespace {

using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

constexpr const char* kDefault = R"({"Device": {"AudioLightInfo": {"nAudioStyle": 2,
    "nStyleName1": "A", "nStyleName2": "B", "nStyleName3": "C", "nStyleName4": "D",
    "nStyleR0": 9, "nStyleG0": 0, "nStyleB0": 0, "nStyleR1": 0, "nStyleG1": 9, "nStyleB1": 0,
    "nStyleR2": 1, "nStyleG2": 2, "nStyleB2": 3, "nStyleR3": 300, "nStyleG3": "x", "nStyleB3": 9}}})";

class AudioStylesTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(defaultPath_, kDefault); }
  TempFolder folder_;
  std::string userPath_ = folder_ / "AudioFile.json";
  std::string defaultPath_ = folder_ / "default.json";
};

TEST_F(AudioStylesTest, AMissingUserDocumentIsMadeFromTheDefaultCopy) {
  AudioStyleStore store(userPath_, defaultPath_);
  store.LoadAudioStyles();
  EXPECT_EQ(store.Styles().currentStyle, 2);
  EXPECT_EQ(store.Styles().names[3], "D");
  EXPECT_EQ(store.Styles().colours[2], (std::array<uint8_t, 3>{1, 2, 3}));
  // Integers are cut to 8 bits; a text is no level.
  EXPECT_EQ(store.Styles().colours[3], (std::array<uint8_t, 3>{44, 0, 9}));
  EXPECT_EQ(profiles::LoadJsonDocument(userPath_), profiles::LoadJsonDocument(defaultPath_));
}

TEST_F(AudioStylesTest, StoredStylesAreSavedAndOtherMembersKept) {
  WriteFile(userPath_, R"({"Device": {"AudioLightInfo": {"nAudioStyle": 1}, "Other": 5}, "Top": true})");
  AudioStyleStore store(userPath_, defaultPath_);
  store.LoadAudioStyles();
  EXPECT_EQ(store.Styles().currentStyle, 1);
  EXPECT_EQ(store.Styles().names[0], "");
  AUDIO_STYLES styles = store.Styles();
  styles.currentStyle = 3;
  styles.names[2] = "第三组";
  styles.colours[3] = {7, 8, 9};
  store.StoreAudioStyles(styles);
  ASSERT_TRUE(store.SaveAudioStyles());

  const Json::Value saved = profiles::LoadJsonDocument(userPath_);
  EXPECT_TRUE(saved["Top"].asBool());
  EXPECT_EQ(saved["Device"]["Other"].asInt(), 5);
  EXPECT_EQ(saved["Device"]["AudioLightInfo"]["nStyleG3"].asInt(), 8);
  AudioStyleStore again(userPath_, defaultPath_);
  again.LoadAudioStyles();
  EXPECT_EQ(again.Styles(), styles);
}

TEST_F(AudioStylesTest, AResetRestoresTheDefaultCopy) {
  AudioStyleStore store(userPath_, defaultPath_);
  store.LoadAudioStyles();
  AUDIO_STYLES changed = store.Styles();
  changed.currentStyle = 0;
  store.StoreAudioStyles(changed);
  store.SaveAudioStyles();
  store.ResetAudioStyles();
  EXPECT_EQ(store.Styles().currentStyle, 2);
  EXPECT_EQ(ReadAudioStyles(profiles::LoadJsonDocument(userPath_)["Device"]).currentStyle, 2);
}

TEST_F(AudioStylesTest, WithoutAnyDocumentTheRecordIsEmpty) {
  AudioStyleStore store(userPath_, folder_ / "none.json");
  store.LoadAudioStyles();
  EXPECT_EQ(store.Styles(), AUDIO_STYLES{});
}

TEST(AudioStyleMessage, CarriesTheCurrentStylesLevelsWithGreenZeroSentAsOne) {
  AUDIO_STYLES styles;
  styles.currentStyle = 1;
  styles.colours[1] = {4, 0, 9};
  const std::array<uint8_t, 40> body = StyleMessage(styles);
  int32_t values[10];
  std::memcpy(values, body.data(), sizeof values);
  EXPECT_EQ(values[0], 4);
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(values[2], 9);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(values[i], 0);
}

}  // namespace
}  // namespace zintor::settings

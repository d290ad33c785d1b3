// "color_option_info.config": colours as eight hexadecimal digits, each save
// rewriting one group and keeping the rest, foreign content read leniently.

#include <gtest/gtest.h>

#include "profiles/json_document.h"
#include "settings/colour_option_document.h"
#include "tests/support/temp_folder.h"

namespace zintor::settings {
namespace {

using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

TEST(ColourOptionDocument, ColoursAreEightUpperCaseHexDigits) {
  EXPECT_EQ(ArgbHex(0xFF0000FF), "FF0000FF");
  EXPECT_EQ(ArgbHex(0x00000A0B), "00000A0B");
  struct Case {
    const char* text;
    std::optional<uint32_t> colour;
  };
  for (const Case& c : {Case{"FFFF0000", 0xFFFF0000u}, Case{"ff00ff00", 0xFF00FF00u}, Case{"FF", 0xFFu},
                        Case{"", std::nullopt}, Case{"FFFF00001", std::nullopt}, Case{"-1", std::nullopt},
                        Case{"0x12", std::nullopt}, Case{"GG000000", std::nullopt}}) {
    EXPECT_EQ(ParseArgbHex(c.text), c.colour) << c.text;
  }
}

TEST(ColourOptionDocument, ForeignMembersReadAsAbsentAndASaveMendsOnlyItsGroup) {
  TempFolder folder;
  const std::string path = folder / "color_option_info.config";
  WriteFile(path, R"({"coloroptioninfo": {
      "palletDialogcoloroption": [{"color": 12}, {"color": "FF00FF00"}],
      "palletDialogcoloroption_selectitem": "x",
      "palletDialogcollectcoloroption": {"0": 1},
      "palletDialogcollectcoloroption_selectitem": 7},
    "other": true})");
  const ColourOptions read = ReadColourOptions(profiles::LoadJsonDocument(path));
  EXPECT_FALSE(read.presets[0]);
  EXPECT_EQ(read.presets[1], 0xFF00FF00u);
  EXPECT_FALSE(read.presetIndex);
  EXPECT_FALSE(read.collected[0]);
  EXPECT_EQ(read.collectedIndex, 7);

  std::array<std::optional<CollectedSlot>, kColourSwatchCount> slots;
  slots[2] = CollectedSlot{0xFF123456, "1"};
  ASSERT_TRUE(SaveCollectedColours(path, slots, 2));
  const Json::Value saved = profiles::LoadJsonDocument(path);
  EXPECT_TRUE(saved["other"].asBool());
  EXPECT_EQ(saved["coloroptioninfo"]["palletDialogcoloroption"][1]["color"].asString(), "FF00FF00");
  const ColourOptions after = ReadColourOptions(saved);
  ASSERT_TRUE(after.collected[2]);
  EXPECT_EQ(after.collected[2]->colour, 0xFF123456u);
  EXPECT_EQ(after.collected[2]->userData, "1");
  EXPECT_EQ(after.collectedIndex, 2);
}

TEST(ColourOptionDocument, AMissingUserDocumentIsMadeFromTheDefaultCopy) {
  TempFolder folder;
  const std::string defaultPath = folder / "default.config";
  const std::string userPath = folder / "user.config";
  WriteFile(defaultPath, R"({"coloroptioninfo": {"palletDialogcoloroption_selectitem": 6}})");
  EXPECT_EQ(ReadColourOptions(EnsureColourOptionDocument(userPath, defaultPath)).presetIndex, 6);
  EXPECT_EQ(ReadColourOptions(profiles::LoadJsonDocument(userPath)).presetIndex, 6);
  // An unreadable user document is replaced as well.
  WriteFile(userPath, "{not json");
  EXPECT_EQ(ReadColourOptions(EnsureColourOptionDocument(userPath, defaultPath)).presetIndex, 6);
  DeleteColourOptionDocument(userPath);
  EXPECT_FALSE(zintor::testing::Exists(userPath));
}

}  // namespace
}  // namespace zintor::settings

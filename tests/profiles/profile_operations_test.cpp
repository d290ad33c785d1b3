// The profile operations of a kind against a temporary per-user folder:
// names that collide, the limits, import and export, and that no refused
// operation changes a file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "profiles/json_document.h"
#include "profiles/mouse_profiledata.h"
#include "profiles/profile_operations.h"
#include "profiles/settings_document_check.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using testing::Parse;
using zintor::testing::Exists;
using zintor::testing::ListFolder;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

const std::string kDefaultData = std::string(ZINTOR_DATA_DIR) + "/DefaultData/";

// Every profile is made in the same millisecond.
std::chrono::system_clock::time_point FrozenTime() {
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(1715000000123));
}

class ProfileOperationsTest : public ::testing::Test {
 protected:
  ProfileOperations Open(const std::string& typeWord = "mouse", const TempFolder* folder = nullptr) {
    const std::string& path = (folder != nullptr ? *folder : folder_).Path();
    ProfileOperations operations({path, kDefaultData + typeWord + ".Json", typeWord}, FrozenTime);
    EXPECT_TRUE(operations.Open().Ok());
    return operations;
  }

  // A list of profiles with these names, each with a document from the defaults.
  ProfileOperations WithProfiles(const std::vector<std::string>& names, const std::string& typeWord = "mouse",
                                 const TempFolder* folder = nullptr) {
    ProfileOperations operations = Open(typeWord, folder);
    EXPECT_TRUE(operations.Rename(0, names.at(0)).Ok());
    for (size_t i = 1; i < names.size(); ++i) EXPECT_TRUE(operations.Add(names[i]).Ok()) << names[i];
    return operations;
  }

  std::vector<std::string> Names(ProfileOperations& operations) {
    EXPECT_TRUE(operations.Open().Ok());
    std::vector<std::string> names;
    for (const ProfileEntry& entry : operations.List().Entries()) names.push_back(entry.name);
    return names;
  }

  Json::Value StoredList() const { return LoadJsonDocument(folder_ / "ProfileList.ini"); }

  // Every file of the folder with its bytes, to show that nothing changed.
  std::vector<std::pair<std::string, std::string>> Snapshot() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : ListFolder(folder_.Path())) files.emplace_back(name, ReadFile(folder_ / name));
    return files;
  }

  TempFolder folder_;
  TempFolder elsewhere_;
};

TEST_F(ProfileOperationsTest, FirstUseMakesProfile1FromTheDefaults) {
  ProfileOperations operations = Open();
  ASSERT_EQ(operations.List().Size(), 1);
  const ProfileEntry& entry = operations.List().At(0);
  EXPECT_EQ(entry.name, "Profile1");
  // Local time: the millisecond is the same in every time zone.
  EXPECT_EQ(entry.uuid.substr(entry.uuid.size() - 4), "_123");

  Json::Value expectedList = Parse(R"({"profileselect":0,"profilelist":[{"profilename":"Profile1",
      "profileislink":0,"profilelinkmame":""}]})");
  expectedList["profilelist"][0]["profileUUID"] = entry.uuid;
  EXPECT_EQ(StoredList(), expectedList);

  Json::Value expectedDocument = LoadJsonDocument(kDefaultData + "mouse.Json");
  expectedDocument["profilename"] = "Profile1";
  expectedDocument["profileUUID"] = entry.uuid;
  EXPECT_EQ(LoadJsonDocument(operations.DocumentPath(0)), expectedDocument);
  EXPECT_EQ(operations.DocumentPath(0), folder_ / (entry.uuid + ".Json"));
}

TEST_F(ProfileOperationsTest, ProfilesMadeInOneMillisecondGetTheirOwnDocuments) {
  ProfileOperations operations = Open();
  // A document left behind by an earlier run under the next identifier is not overwritten.
  const std::string first = operations.List().At(0).uuid;
  const std::string next = first.substr(0, first.size() - 3) + "124";
  WriteFile(folder_ / (next + ".Json"), "left behind");
  ASSERT_TRUE(operations.Add().Ok());
  ASSERT_TRUE(operations.Add().Ok());
  ASSERT_TRUE(operations.Copy(0).Ok());
  std::vector<std::string> uuids;
  for (const ProfileEntry& entry : operations.List().Entries()) uuids.push_back(entry.uuid);
  EXPECT_EQ(uuids, (std::vector<std::string>{first, first.substr(0, first.size() - 3) + "125",
                                             first.substr(0, first.size() - 3) + "126",
                                             first.substr(0, first.size() - 3) + "127"}));
  EXPECT_EQ(ReadFile(folder_ / (next + ".Json")), "left behind");
}

TEST_F(ProfileOperationsTest, NewNamesSkipTakenOnesWithoutRegardToCase) {
  ProfileOperations operations = WithProfiles({"Profile1", "profile2", "Profile4"});
  ASSERT_TRUE(operations.Add().Ok());
  ASSERT_TRUE(operations.Add().Ok());
  EXPECT_EQ(Names(operations), (std::vector<std::string>{"Profile1", "profile2", "Profile4", "Profile3", "Profile5"}));

  TempFolder keyboardFolder;
  ProfileOperations games = WithProfiles({"Gaming", "gaming copy"}, "keyboard", &keyboardFolder);
  ASSERT_TRUE(games.Copy(0).Ok());
  EXPECT_EQ(games.List().At(2).name, "Gaming copy copy");

  WriteFile(elsewhere_ / "Setup.json", ReadFile(games.DocumentPath(0)));
  TempFolder otherFolder;
  ProfileOperations setups = WithProfiles({"setup", "Setup(1)"}, "keyboard", &otherFolder);
  ASSERT_TRUE(setups.Import(elsewhere_ / "Setup.json").Ok());
  EXPECT_EQ(setups.List().At(2).name, "Setup(1)(2)");
}

TEST_F(ProfileOperationsTest, GivenNamesMustBeFreeAndNotBlank) {
  ProfileOperations operations = WithProfiles({"Work", "Play"});
  const auto before = Snapshot();
  EXPECT_EQ(operations.Add("WORK").status, ProfileStatus::NameTaken);
  EXPECT_EQ(operations.Add(" \t ").status, ProfileStatus::BlankName);
  EXPECT_EQ(operations.Copy(0, "play").status, ProfileStatus::NameTaken);
  EXPECT_EQ(Snapshot(), before);
  ASSERT_TRUE(operations.Copy(0, "Work 2").Ok());
  EXPECT_EQ(operations.List().At(2).name, "Work 2");
}

TEST_F(ProfileOperationsTest, RenameChangesTheListAndTheDocument) {
  ProfileOperations operations = WithProfiles({"Work", "Play"});
  const struct {
    const char* name;
    ProfileStatus status;
  } cases[] = {
      {"work", ProfileStatus::Done},  // its own name in another case
      {"  ", ProfileStatus::BlankName},
      {"", ProfileStatus::BlankName},
      {"PLAY", ProfileStatus::NameTaken},
      {"Office", ProfileStatus::Done},
  };
  for (const auto& c : cases) EXPECT_EQ(operations.Rename(0, c.name).status, c.status) << c.name;
  EXPECT_EQ(Names(operations), (std::vector<std::string>{"Office", "Play"}));
  EXPECT_EQ(LoadJsonDocument(operations.DocumentPath(0))["profilename"], "Office");
  EXPECT_EQ(operations.Rename(2, "Other").status, ProfileStatus::NoSuchProfile);
}

TEST_F(ProfileOperationsTest, DeleteMovesTheSelectionAndRemovesTheDocument) {
  ProfileOperations operations = WithProfiles({"A", "B", "C"});
  const std::string deleted = operations.DocumentPath(0);
  ASSERT_TRUE(operations.Select(0).Ok());
  ProfileResult result = operations.Delete(0);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.index, 0);
  EXPECT_EQ(StoredList()["profileselect"], 0);
  EXPECT_FALSE(Exists(deleted));
  EXPECT_EQ(Names(operations), (std::vector<std::string>{"B", "C"}));

  ASSERT_TRUE(operations.Add("D").Ok());
  ASSERT_TRUE(operations.Select(2).Ok());
  result = operations.Delete(2);
  EXPECT_EQ(result.index, 1);
  EXPECT_EQ(StoredList()["profileselect"], 1);

  // Deleting another profile keeps the selected one selected.
  ASSERT_TRUE(operations.Add("E").Ok());
  ASSERT_TRUE(operations.Select(2).Ok());
  ASSERT_TRUE(operations.Delete(0).Ok());
  EXPECT_EQ(operations.List().At(operations.List().Selected()).name, "E");

  const auto before = Snapshot();
  EXPECT_EQ(operations.Delete(5).status, ProfileStatus::NoSuchProfile);
  EXPECT_EQ(operations.Delete(-1).status, ProfileStatus::NoSuchProfile);
  ASSERT_TRUE(operations.Delete(0).Ok());
  EXPECT_EQ(operations.Delete(0).status, ProfileStatus::LastProfile);
  EXPECT_EQ(operations.List().Size(), 1);
}

TEST_F(ProfileOperationsTest, NoMoreThanFiftyProfiles) {
  ProfileOperations operations = Open();
  for (int i = 1; i < kMaxProfiles; ++i) ASSERT_TRUE(operations.Add().Ok()) << i;
  ASSERT_TRUE(operations.Export(0, elsewhere_ / "one.json").Ok());
  const auto before = Snapshot();
  EXPECT_EQ(operations.Add().status, ProfileStatus::LimitReached);
  EXPECT_EQ(operations.Copy(0).status, ProfileStatus::LimitReached);
  EXPECT_EQ(operations.Import(elsewhere_ / "one.json").status, ProfileStatus::LimitReached);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(operations.List().Size(), kMaxProfiles);
  EXPECT_EQ(operations.List().At(kMaxProfiles - 1).name, "Profile50");
}

TEST_F(ProfileOperationsTest, ACopyCarriesEverySettingOfItsSource) {
  ProfileOperations operations = WithProfiles({"Gaming"});
  CMouseProfiledata mouse;
  mouse.SetDefaultPath(kDefaultData + "mouse.Json");
  mouse.SetFilePath(operations.DocumentPath(0));
  mouse.LoadDevice(operations.DocumentPath(0));
  mouse.SetLightInfo(LIGHT_INFO{.mode = 4, .red = 9});
  ASSERT_TRUE(mouse.Save());

  ASSERT_TRUE(operations.Copy(0).Ok());
  Json::Value copy = LoadJsonDocument(operations.DocumentPath(1));
  Json::Value source = LoadJsonDocument(operations.DocumentPath(0));
  EXPECT_EQ(copy["profilename"], "Gaming copy");
  EXPECT_EQ(copy["profileUUID"], operations.List().At(1).uuid);
  copy.removeMember("profilename");
  copy.removeMember("profileUUID");
  source.removeMember("profilename");
  source.removeMember("profileUUID");
  EXPECT_EQ(copy, source);

  // A source that cannot be read is not copied into a profile that only looks like it.
  WriteFile(operations.DocumentPath(0), "{\"Device\":[");
  const auto before = Snapshot();
  EXPECT_EQ(operations.Copy(0).status, ProfileStatus::FileUnreadable);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ProfileOperationsTest, ExportThenImportGivesBackTheSameSettings) {
  ProfileOperations operations = WithProfiles({"Tuned"}, "HD");
  Json::Value tuned = LoadJsonDocument(operations.DocumentPath(0));
  tuned["Device"][0]["SystemSetStages"]["EqType"] = 5;
  tuned["Device"][0]["CustomEQNameInfo"][0]["Name"] = "Bass";
  ASSERT_TRUE(WriteJsonDocument(operations.DocumentPath(0), tuned));

  const std::string file = elsewhere_ / "Tuned.json";
  ASSERT_TRUE(operations.Export(0, file).Ok());
  EXPECT_EQ(LoadJsonDocument(file), tuned);
  const ProfileResult imported = operations.Import(file);
  ASSERT_TRUE(imported.Ok());
  EXPECT_EQ(operations.List().At(imported.index).name, "Tuned(1)");
  const Json::Value back = LoadJsonDocument(operations.DocumentPath(imported.index));
  EXPECT_EQ(back["Device"], tuned["Device"]);
  EXPECT_EQ(back["profilename"], "Tuned(1)");
  EXPECT_EQ(back["profileUUID"], operations.List().At(imported.index).uuid);

  // A profile not selected since it was made exports as the defaults with its names.
  ASSERT_TRUE(operations.Add("Fresh").Ok());
  std::remove(operations.DocumentPath(2).c_str());
  ASSERT_TRUE(operations.Export(2, elsewhere_ / "Fresh.json").Ok());
  EXPECT_EQ(LoadJsonDocument(elsewhere_ / "Fresh.json")["profilename"], "Fresh");
  EXPECT_TRUE(operations.Import(elsewhere_ / "Fresh.json").Ok());

  // An export never lands on the list or on another profile's document.
  const auto before = Snapshot();
  EXPECT_EQ(operations.Export(0, folder_ / "ProfileList.ini").status, ProfileStatus::ProfileFile);
  EXPECT_EQ(operations.Export(0, folder_.Path() + "./" + operations.List().At(1).uuid + ".Json").status,
            ProfileStatus::ProfileFile);
  EXPECT_EQ(Snapshot(), before);

  // A document that cannot be read is not exported as an empty one.
  WriteFile(operations.DocumentPath(0), "garbage");
  EXPECT_EQ(operations.Export(0, elsewhere_ / "bad.json").status, ProfileStatus::FileUnreadable);
  EXPECT_FALSE(Exists(elsewhere_ / "bad.json"));
}

TEST_F(ProfileOperationsTest, AFileThatIsNotASettingsDocumentOfTheKindChangesNothing) {
  ProfileOperations operations = WithProfiles({"Mine"});
  const std::string good = ReadFile(operations.DocumentPath(0));
  const std::string keyboard = StyledDocumentText([] {
    Json::Value document = LoadJsonDocument(kDefaultData + "keyboard.Json");
    document["profilename"] = "K";
    document["profileUUID"] = "K";
    return document;
  }());
  const struct {
    const char* what;
    std::string bytes;
    ProfileStatus status;
    const char* message;  // part of the refusal's text
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), ProfileStatus::NotASettingsDocument, "not a JSON document"},
      {"empty", "", ProfileStatus::NotASettingsDocument, "not a JSON document"},
      {"an array", "[1,2]", ProfileStatus::NotASettingsDocument, "the document is an array, not an object"},
      {"no names", R"({"Device":[{"KeyList":[],"DPIStages":{}}]})", ProfileStatus::NotASettingsDocument,
       "\"profilename\" is missing"},
      {"no \"Device\"", R"({"profilename":"a","profileUUID":"b"})", ProfileStatus::NotASettingsDocument,
       "\"Device\" is missing"},
      {"\"Device\" an object", R"({"profilename":"a","profileUUID":"b","Device":{"KeyList":[]}})",
       ProfileStatus::NotASettingsDocument, "\"Device\" is an object, not an array"},
      {"no device element", R"({"profilename":"a","profileUUID":"b","Device":[null]})",
       ProfileStatus::NotASettingsDocument, "holds no device settings"},
      {"no \"KeyList\"", R"({"profilename":"a","profileUUID":"b","Device":[{"DPIStages":{}}]})",
       ProfileStatus::NotASettingsDocument, "\"Device\"[0].\"KeyList\" is missing"},
      {"a text for a number",
       R"({"profilename":"a","profileUUID":"b","Device":[{"KeyList":[],"DPIStages":{},"LightInfo":{"Red":"x"}}]})",
       ProfileStatus::NotASettingsDocument, "\"Device\"[0].\"LightInfo\".\"Red\" is a text, not a number"},
      {"a name of the wrong type", R"({"profilename":7,"profileUUID":"b","Device":[{"KeyList":[]}]})",
       ProfileStatus::NotASettingsDocument, "\"profilename\" is a number, not a text"},
      {"another kind's", keyboard, ProfileStatus::NotASettingsDocument,
       "has \"AudioLightInfo\", which only keyboard documents have"},
  };
  const auto before = Snapshot();
  for (const auto& c : cases) {
    WriteFile(elsewhere_ / "candidate.json", c.bytes);
    const ProfileResult result = operations.Import(elsewhere_ / "candidate.json");
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_NE(ProfileResultText(result).find(c.message), std::string::npos) << c.what << ": " << ProfileResultText(result);
    EXPECT_EQ(Snapshot(), before) << c.what;
  }
  EXPECT_EQ(operations.Import(elsewhere_ / "absent.json").status, ProfileStatus::FileMissing);
  EXPECT_EQ(operations.Import(elsewhere_.Path()).status, ProfileStatus::FileUnreadable);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ProfileOperationsTest, TheShippedDefaultsAreSettingsDocumentsOfTheirKindOnly) {
  const char* kinds[] = {"mouse", "keyboard", "MousePad", "HD"};
  for (const char* kind : kinds) {
    Json::Value document = LoadJsonDocument(kDefaultData + kind + ".Json");
    document["profilename"] = "x";
    document["profileUUID"] = "y";
    for (const char* other : kinds) {
      const bool accepted = !SettingsDocumentProblem(document, other).has_value();
      EXPECT_EQ(accepted, std::string(kind) == other) << kind << " as " << other;
    }
  }
}

TEST_F(ProfileOperationsTest, ResetRestoresTheDefaultsButKeepsTheHeadsetsOwnEqualiserCurves) {
  ProfileOperations operations = WithProfiles({"Studio", "Other"}, "HD");
  Json::Value changed = LoadJsonDocument(operations.DocumentPath(0));
  Json::Value& element = changed["Device"][0];
  element["SystemSetStages"]["MicInValue"] = 77;
  element["CustomEQNameInfo"] = Parse(R"([{"Name":"Vocal"},{"Name":"Night"}])");
  element["CustomEQHzValueInfo"] = Parse(R"([[{"value":3},{"value":-2}],[{"value":1}]])");
  ASSERT_TRUE(WriteJsonDocument(operations.DocumentPath(0), changed));

  ASSERT_TRUE(operations.Reset(0).Ok());
  Json::Value expected = LoadJsonDocument(kDefaultData + "HD.Json");
  expected["profilename"] = "Studio";
  expected["profileUUID"] = operations.List().At(0).uuid;
  expected["Device"][0]["CustomEQNameInfo"] = element["CustomEQNameInfo"];
  expected["Device"][0]["CustomEQHzValueInfo"] = element["CustomEQHzValueInfo"];
  EXPECT_EQ(LoadJsonDocument(operations.DocumentPath(0)), expected);

  // A mouse keeps nothing.
  TempFolder mouseFolder;
  ProfileOperations mice = WithProfiles({"Fast"}, "mouse", &mouseFolder);
  Json::Value mouse = LoadJsonDocument(mice.DocumentPath(0));
  mouse["Device"][0]["DPIStages"]["StageActive"] = 4;
  ASSERT_TRUE(WriteJsonDocument(mice.DocumentPath(0), mouse));
  ASSERT_TRUE(mice.Reset(0).Ok());
  Json::Value defaults = LoadJsonDocument(kDefaultData + "mouse.Json");
  EXPECT_EQ(LoadJsonDocument(mice.DocumentPath(0))["Device"], defaults["Device"]);
}

TEST_F(ProfileOperationsTest, ResetWithoutReadableDefaultsLeavesTheProfile) {
  WriteFile(Open().DocumentPath(0), R"({"Device":[{"KeyList":[]}],"profilename":"Profile1"})");
  WriteFile(elsewhere_ / "mouse.Json", "{ broken");
  ProfileOperations operations({folder_.Path(), elsewhere_ / "mouse.Json", "mouse"}, FrozenTime);
  const auto before = Snapshot();
  EXPECT_EQ(operations.Reset(0).status, ProfileStatus::DefaultsUnreadable);
  EXPECT_EQ(Snapshot(), before);
}

// Without defaults there is no new profile at all, never an empty one.
TEST_F(ProfileOperationsTest, NoProfileIsMadeWithoutReadableDefaults) {
  const std::string missing = elsewhere_ / "mouse.Json";
  {
    ProfileOperations operations({folder_.Path(), missing, "mouse"}, FrozenTime);
    const ProfileResult opened = operations.Open();
    EXPECT_EQ(opened.status, ProfileStatus::DefaultsUnreadable);
    EXPECT_EQ(opened.detail, missing);
    EXPECT_TRUE(Snapshot().empty());
  }
  WithProfiles({"A"});
  const auto before = Snapshot();
  ProfileOperations operations({folder_.Path(), missing, "mouse"}, FrozenTime);
  EXPECT_EQ(operations.Add("B").status, ProfileStatus::DefaultsUnreadable);
  EXPECT_EQ(operations.Add(std::nullopt).status, ProfileStatus::DefaultsUnreadable);
  EXPECT_EQ(Snapshot(), before);
}

// ---- the list file ------------------------------------------------------------------------

TEST_F(ProfileOperationsTest, AnOutOfRangeSelectionIsIgnored) {
  ProfileOperations operations = WithProfiles({"A", "B"});
  ASSERT_TRUE(operations.Select(1).Ok());
  const auto before = Snapshot();
  EXPECT_EQ(operations.Select(2).status, ProfileStatus::NoSuchProfile);
  EXPECT_EQ(operations.Select(-1).status, ProfileStatus::NoSuchProfile);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(operations.CurrentUuid(), operations.List().At(1).uuid);

  // A stored selection outside the list reads as the first profile.
  Json::Value list = StoredList();
  list["profileselect"] = 7;
  ASSERT_TRUE(WriteJsonDocument(folder_ / "ProfileList.ini", list));
  ASSERT_TRUE(operations.Open().Ok());
  EXPECT_EQ(operations.List().Selected(), 0);
  EXPECT_EQ(StoredList()["profileselect"], 0);
}

TEST_F(ProfileOperationsTest, ABrokenListIsKeptAsideAndRebuiltFromTheDocuments) {
  ProfileOperations operations = WithProfiles({"A", "B", "C"});
  const std::vector<ProfileEntry> entries = operations.List().Entries();
  WriteFile(folder_ / "ProfileList.ini", "{\"profilelist\":[");
  WriteFile(folder_ / "notes.Json", R"({"profilename":"N","profileUUID":"elsewhere","Device":[]})");

  ASSERT_TRUE(operations.Open().Ok());
  EXPECT_EQ(ReadFile(folder_ / "ProfileList.ini.broken"), "{\"profilelist\":[");
  ASSERT_EQ(operations.List().Size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(operations.List().At(i).name, entries[size_t(i)].name);
    EXPECT_EQ(operations.List().At(i).uuid, entries[size_t(i)].uuid);
  }
  EXPECT_EQ(StoredList()["profilelist"].size(), 3u);
}

TEST_F(ProfileOperationsTest, IdentifiersThatAreNoFileNamesAreReplaced) {
  ProfileOperations operations = WithProfiles({"A", "B"});
  WriteFile(elsewhere_ / "victim.Json", "keep me");
  Json::Value list = StoredList();
  const std::string escape =
      "../" + std::filesystem::path(elsewhere_.Path()).parent_path().filename().string() + "/victim";
  list["profilelist"][1]["profileUUID"] = escape;
  list["profilelist"].append(list["profilelist"][0]);  // a second profile sharing an identifier
  list["profilelist"][2]["profilename"] = "C";
  ASSERT_TRUE(WriteJsonDocument(folder_ / "ProfileList.ini", list));

  ASSERT_TRUE(operations.Open().Ok());
  EXPECT_NE(operations.List().At(1).uuid, escape);
  EXPECT_NE(operations.List().At(2).uuid, operations.List().At(0).uuid);
  ASSERT_TRUE(operations.Delete(1).Ok());
  ASSERT_TRUE(operations.Delete(1).Ok());
  EXPECT_EQ(ReadFile(elsewhere_ / "victim.Json"), "keep me");
  EXPECT_TRUE(Exists(operations.DocumentPath(0)));
}

TEST_F(ProfileOperationsTest, ADeletedProfilesDocumentIsNotBroughtBackByALateSave) {
  ProfileOperations operations = WithProfiles({"A", "B"});
  ASSERT_TRUE(operations.Select(1).Ok());
  CMouseProfiledata mouse;
  mouse.SetDefaultPath(kDefaultData + "mouse.Json");
  mouse.SetFilePath(operations.SelectedDocumentPath());
  mouse.LoadDevice(operations.SelectedDocumentPath());
  const std::string deleted = operations.SelectedDocumentPath();

  const ProfileResult result = operations.Delete(1);
  ASSERT_TRUE(result.Ok());
  mouse.SetLightInfo(LIGHT_INFO{.mode = 2});
  EXPECT_FALSE(mouse.Save());
  EXPECT_FALSE(Exists(deleted));

  // The device switches to what the delete selected, and saves there.
  EXPECT_EQ(operations.SelectedDocumentPath(), operations.DocumentPath(result.index));
  mouse.SetFilePath(operations.SelectedDocumentPath());
  mouse.LoadDevice(operations.SelectedDocumentPath());
  mouse.SetLightInfo(LIGHT_INFO{.mode = 2});
  EXPECT_TRUE(mouse.Save());
}

}  // namespace
}  // namespace zintor::profiles

// The macro store on a private folder: names, imports, renames, deletes with
// the key assignments of every profile, events saved and loaded, exports,
// and the files it refuses to touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/key_assignment.h"
#include "macros/delete_journal.h"
#include "macros/macro_store.h"
#include "profiles/json_document.h"
#include "tests/support/temp_folder.h"

namespace zintor::macros {
namespace {

using testing::Exists;
using testing::ListFolder;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

Json::Value Parse(const std::string& text) { return profiles::ParseJsonDocument(text).value_or(Json::Value()); }

std::vector<std::string> Names(const MacroStore& store) {
  std::vector<std::string> names;
  for (const MacroEntry& entry : store.List()) names.push_back(entry.name);
  return names;
}

// The names as a store of its own reads them from the folder.
std::vector<std::string> NamesOnDisk(const std::string& folder) {
  MacroStore reader(folder);
  reader.LoadList();
  return Names(reader);
}

// Every file of the folder with its content.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : ListFolder(folder)) files.emplace_back(name, ReadFile(folder + name));
  return files;
}

class MacroStoreTest : public ::testing::Test {
 protected:
  // A list document with these names, each with an identifier of its own.
  void WriteList(const std::vector<std::string>& names) {
    std::vector<MacroEntry> entries;
    for (size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], "id_" + std::to_string(i)});
    ASSERT_TRUE(profiles::WriteJsonDocument(folder / "macro.config", MacroListDocument(entries)));
  }

  TempFolder folder;
  MacroStore store{folder.Path()};
};

struct NamingCase {
  std::vector<std::string> existing;
  std::string expected;
};

class NewMacroName : public MacroStoreTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(NewMacroName, IsTheFirstFreeNumberIgnoringCase) {
  WriteList(GetParam().existing);
  const MacroResult made = store.CreateMacro();
  ASSERT_TRUE(made.Ok()) << MacroResultText(made);
  EXPECT_EQ(made.name, GetParam().expected);
  EXPECT_EQ(made.index, static_cast<int>(GetParam().existing.size()));
  // Written at once, and read back by a store of its own.
  MacroStore other(folder.Path());
  EXPECT_EQ(other.LoadList().back().name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, NewMacroName,
                         ::testing::Values(NamingCase{{}, "macro_1"}, NamingCase{{"macro_1", "MACRO_2"}, "macro_3"},
                                           NamingCase{{"Macro_1"}, "macro_2"}, NamingCase{{"macro_2"}, "macro_1"},
                                           NamingCase{{"macro_1 ", "x"}, "macro_1"}));

TEST_F(MacroStoreTest, NewMacrosGetIdentifiersOfTheirOwnAndNoDocumentYet) {
  ASSERT_TRUE(store.CreateMacro().Ok());
  ASSERT_TRUE(store.CreateMacro().Ok());
  const Json::Value list = profiles::LoadJsonDocument(folder / "macro.config");
  ASSERT_EQ(list["MacroInfo"].size(), 2u);
  const std::string first = list["MacroInfo"][0]["Guid"].asString();
  EXPECT_NE(first, list["MacroInfo"][1]["Guid"].asString());
  EXPECT_TRUE(profiles::IsUsableProfileIdentifier(first));
  EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"macro.config"});
  EXPECT_TRUE(store.LoadEvents(0).empty());
}

TEST_F(MacroStoreTest, FiftyMacrosAreTheLimit) {
  for (int i = 0; i < kMaxMacros; ++i) ASSERT_TRUE(store.CreateMacro().Ok()) << i;
  WriteFile(folder / "extra.mac", R"({"Events":[]})");
  const auto before = Snapshot(folder.Path());
  EXPECT_EQ(store.CreateMacro().status, MacroStatus::LimitReached);
  EXPECT_EQ(store.ImportMacro(folder / "extra.mac").status, MacroStatus::LimitReached);
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST_F(MacroStoreTest, ImportsAreNamedAfterTheFileAndCountedOnClashes) {
  TempFolder elsewhere;
  const std::string bytes = "{ \"MacroName\" : \"fire\", \"Events\" : [ { \"Action\" : \"down\", \"Button\" : 4, "
                            "\"Delay\" : \"7\", \"Type\" : 10 } ] }";
  WriteFile(elsewhere / "a.mac", bytes);
  for (const char* expected : {"a", "a_1", "a_1_2"}) {
    const MacroResult imported = store.ImportMacro(elsewhere / "a.mac");
    ASSERT_TRUE(imported.Ok()) << MacroResultText(imported);
    EXPECT_EQ(imported.name, expected);
    EXPECT_EQ(ReadFile(store.DocumentPath(imported.index)), bytes) << "not a byte copy";
  }
  EXPECT_EQ(Names(store), (std::vector<std::string>{"a", "a_1", "a_1_2"}));
  EXPECT_EQ(store.LoadEvents(2), (std::vector<MacroEvent>{{kEventKey, true, 4, 7}}));

  // The name inside the copy follows the list from the next save on.
  ASSERT_TRUE(store.SaveEvents(1, store.LoadEvents(1)).Ok());
  const Json::Value saved = profiles::LoadJsonDocument(store.DocumentPath(1));
  EXPECT_EQ(saved["MacroName"].asString(), "a_1");
  EXPECT_EQ(saved["Guid"].asString(), store.List()[1].guid);
}

TEST_F(MacroStoreTest, FilesThatAreNoMacroDocumentsAreRefusedAndChangeNothing) {
  TempFolder elsewhere;
  ASSERT_TRUE(store.CreateMacro().Ok());
  WriteFile(elsewhere / "broken.mac", "{\"Events\":[");
  WriteFile(elsewhere / "array.mac", "[1,2]");
  WriteFile(elsewhere / "events.mac", "{\"Events\":{}}");
  const auto before = Snapshot(folder.Path());
  EXPECT_EQ(store.ImportMacro(elsewhere / "missing.mac").status, MacroStatus::FileMissing);
  EXPECT_EQ(store.ImportMacro(elsewhere.Path()).status, MacroStatus::FileUnreadable);
  for (const char* name : {"broken.mac", "array.mac", "events.mac"}) {
    EXPECT_EQ(store.ImportMacro(elsewhere / name).status, MacroStatus::NotAMacroDocument) << name;
  }
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST_F(MacroStoreTest, RenameRefusesBlankNamesAndNamesInUse) {
  WriteList({"macro_1", "Fire"});
  const auto before = Snapshot(folder.Path());
  const MacroResult blank = store.RenameMacro(0, "   ");
  EXPECT_EQ(blank.status, MacroStatus::BlankName);
  EXPECT_EQ(blank.name, "IsEmpty");
  EXPECT_EQ(store.RenameMacro(0, "MACRO_1").status, MacroStatus::Unchanged);
  EXPECT_EQ(store.RenameMacro(0, " fire ").status, MacroStatus::Unchanged);
  EXPECT_EQ(store.RenameMacro(2, "Other").status, MacroStatus::NoSuchMacro);
  EXPECT_EQ(Snapshot(folder.Path()), before);

  const MacroResult renamed = store.RenameMacro(0, "  Burst\t");
  ASSERT_TRUE(renamed.Ok());
  EXPECT_EQ(renamed.name, "Burst");
  EXPECT_EQ(NamesOnDisk(folder.Path()), Names(store));
  MacroStore reread(folder.Path());
  EXPECT_EQ(reread.LoadList()[0], (MacroEntry{"Burst", "id_0"}));
}

TEST_F(MacroStoreTest, EventsAreSavedWithTheListsNameAndReadBackHeld) {
  WriteList({"macro_1"});
  const std::vector<MacroEvent> events = {{kEventKey, true, 4, 300}, {kEventKey, false, 4, 0}};
  const MacroResult saved = store.SaveEvents(0, events);
  ASSERT_TRUE(saved.Ok());
  EXPECT_FALSE(saved.atEventLimit);
  const Json::Value document = profiles::LoadJsonDocument(folder / "id_0.mac");
  EXPECT_EQ(document["MacroName"].asString(), "macro_1");
  EXPECT_EQ(document["Guid"].asString(), "id_0");
  EXPECT_EQ(document["Version"].asInt(), 64);
  EXPECT_EQ(document["Events"][0]["Delay"].asString(), "300");
  EXPECT_EQ(store.LoadEvents(0), events);

  WriteFile(folder / "id_0.mac", R"({"Events":[{"Action":"down","Button":4,"Delay":"70000","Type":10}]})");
  EXPECT_EQ(store.LoadEvents(0), (std::vector<MacroEvent>{{kEventKey, true, 4, 65535}}));

  const std::vector<MacroEvent> full(kMaxRecordedEvents, MacroEvent{kEventKey, true, 4, 1});
  EXPECT_TRUE(store.SaveEvents(0, full).atEventLimit);
  EXPECT_EQ(store.LoadEvents(0).size(), full.size());
}

TEST_F(MacroStoreTest, AMissingOrBrokenListIsEmptyAndTheBrokenOneIsKept) {
  EXPECT_TRUE(store.LoadList().empty());
  WriteFile(folder / "macro.config", "{\"MacroInfo\":[");
  EXPECT_TRUE(store.LoadList().empty());
  ASSERT_TRUE(store.CreateMacro().Ok());
  EXPECT_EQ(ReadFile(folder / "macro.config.broken"), "{\"MacroInfo\":[");
  EXPECT_EQ(NamesOnDisk(folder.Path()), Names(store));
}

TEST_F(MacroStoreTest, ListElementsThatAreNotObjectsKeepTheirPositions) {
  WriteFile(folder / "macro.config", R"({"MacroInfo":[{"MacroName":"a","Guid":"1"},7,{"MacroName":"c","Guid":"../x"}]})");
  ASSERT_EQ(store.LoadList().size(), 3u);
  EXPECT_EQ(store.List()[2].name, "c");
  // An identifier that would name a file elsewhere names none.
  EXPECT_EQ(store.DocumentPath(2), "");
  EXPECT_EQ(store.SaveEvents(2, {}).status, MacroStatus::WriteFailed);
  EXPECT_EQ(store.DocumentPath(1), "");
}

TEST_F(MacroStoreTest, ExportIsAByteCopyAndNeverOverwritesTheStoresFiles) {
  WriteList({"a", "b"});
  const std::string bytes = "{\"MacroName\":\"a\",\"Events\":[]}  ";
  WriteFile(folder / "id_0.mac", bytes);
  TempFolder elsewhere;
  ASSERT_TRUE(store.ExportMacro(0, elsewhere / "out.mac").Ok());
  EXPECT_EQ(ReadFile(elsewhere / "out.mac"), bytes);

  // A macro never saved is exported as a document without events.
  ASSERT_TRUE(store.ExportMacro(1, elsewhere / "b.mac").Ok());
  const Json::Value b = profiles::LoadJsonDocument(elsewhere / "b.mac");
  EXPECT_EQ(b["MacroName"].asString(), "b");
  EXPECT_TRUE(b["Events"].isArray());

  const auto before = Snapshot(folder.Path());
  EXPECT_EQ(store.ExportMacro(1, folder / "macro.config").status, MacroStatus::StoreFile);
  EXPECT_EQ(store.ExportMacro(1, folder / "id_0.mac").status, MacroStatus::StoreFile);
  EXPECT_EQ(store.ExportMacro(1, folder.Path() + "./id_0.mac").status, MacroStatus::StoreFile);
  EXPECT_EQ(store.ExportMacro(2, elsewhere / "c.mac").status, MacroStatus::NoSuchMacro);
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

// ---- deleting, with the key assignments of every profile ---------------------

constexpr uint32_t Macro(int position) { return 0x700000u | static_cast<uint32_t>(position) << 8; }
constexpr uint32_t MacroRepeat(int position, int count) {
  return 0x710000u | static_cast<uint32_t>(position) << 8 | static_cast<uint32_t>(count);
}
constexpr uint32_t kLeftButton = 0x100100;
constexpr uint32_t kKeyA = 0x200004;

// A settings document whose device element has keys with these current
// assignments, each with the default kLeftButton + its index.
Json::Value SettingsWithKeys(const std::vector<uint32_t>& assignments) {
  Json::Value document(Json::objectValue);
  document["profilename"] = "p";
  Json::Value& keyList = document["Device"][0]["KeyList"] = Json::Value(Json::arrayValue);
  for (size_t i = 0; i < assignments.size(); ++i) {
    Json::Value key(Json::objectValue);
    key["Assignment"] = assignments[i];
    key["DefaultAssignment"] = kLeftButton + static_cast<uint32_t>(i);
    keyList.append(key);
  }
  document["Device"][0]["DPIStages"]["StageActive"] = 2;
  return document;
}

std::vector<uint32_t> AssignmentsOf(const std::string& path) {
  std::vector<uint32_t> assignments;
  const Json::Value document = profiles::LoadJsonDocument(path);
  for (const Json::Value& key : document["Device"][0]["KeyList"]) {
    assignments.push_back(key["Assignment"].asUInt());
  }
  return assignments;
}

class MacroDeleteTest : public MacroStoreTest {
 protected:
  void SetUp() override {
    WriteList({"first", "second", "third"});
    for (int i = 0; i < 3; ++i) WriteFile(folder / ("id_" + std::to_string(i) + ".mac"), "{\"Events\":[]}");
    Json::Value list = Parse(R"({"profilelist":[{"profilename":"One","profileUUID":"p1"},
                                                {"profilename":"Two","profileUUID":"p2"}],
                                 "profileselect":0})");
    ASSERT_TRUE(profiles::WriteJsonDocument(folder / "ProfileList.ini", list));
    ASSERT_TRUE(profiles::WriteJsonDocument(
        folder / "p1.Json", SettingsWithKeys({Macro(0), Macro(1), Macro(2), MacroRepeat(2, 5), kKeyA, 0x200104})));
    ASSERT_TRUE(profiles::WriteJsonDocument(folder / "p2.Json", SettingsWithKeys({Macro(1), kLeftButton, Macro(2)})));
    ASSERT_TRUE(profiles::WriteJsonDocument(folder / "p3.Json", SettingsWithKeys({Macro(2)})));  // listed nowhere
  }

  void ExpectDeletedSecond() {
    EXPECT_EQ(NamesOnDisk(folder.Path()), (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(Exists(folder / "id_1.mac"));
    EXPECT_TRUE(Exists(folder / "id_0.mac"));
    EXPECT_TRUE(Exists(folder / "id_2.mac"));
    EXPECT_EQ(AssignmentsOf(folder / "p1.Json"),
              (std::vector<uint32_t>{Macro(0), kLeftButton + 1, Macro(1), MacroRepeat(1, 5), kKeyA, 0x200104}));
    EXPECT_EQ(AssignmentsOf(folder / "p2.Json"), (std::vector<uint32_t>{kLeftButton, kLeftButton, Macro(1)}));
    EXPECT_EQ(AssignmentsOf(folder / "p3.Json"), std::vector<uint32_t>{Macro(2)});
    // The rest of each document is kept.
    EXPECT_EQ(profiles::LoadJsonDocument(folder / "p1.Json")["Device"][0]["DPIStages"]["StageActive"].asInt(), 2);
    EXPECT_FALSE(Exists(folder / std::string(kDeleteJournalName)));
  }
};

TEST_F(MacroDeleteTest, ResetsTheDeletedMacrosKeysAndRenumbersLaterOnesInEveryProfile) {
  const MacroResult deleted = store.DeleteMacro(1);
  ASSERT_TRUE(deleted.Ok()) << MacroResultText(deleted);
  EXPECT_EQ(deleted.name, "second");
  // The selected profile comes last, so the page reloads it after the others.
  EXPECT_EQ(deleted.changedProfiles, (std::vector<std::string>{folder / "p2.Json", folder / "p1.Json"}));
  ExpectDeletedSecond();
}

TEST_F(MacroDeleteTest, AnInterruptedDeleteIsFinishedByTheNextStore) {
  // The journal is all a crash right after writing it leaves behind.
  DeleteJournal journal = PlanMacroDelete(folder.Path(), 1);
  journal.writes.insert(journal.writes.begin(),
                        {"macro.config", MacroListDocument({{"first", "id_0"}, {"third", "id_2"}})});
  journal.removed = "id_1.mac";
  ASSERT_TRUE(WriteDeleteJournal(folder.Path(), journal));
  // Half of it played (the list written, a profile not yet) changes nothing either.
  ASSERT_TRUE(profiles::WriteJsonDocument(folder / "macro.config", journal.writes[0].document));

  MacroStore next(folder.Path());
  next.LoadList();
  ExpectDeletedSecond();
}

TEST_F(MacroDeleteTest, AForeignJournalIsSetAsideNotPlayed) {
  WriteFile(folder / std::string(kDeleteJournalName),
            R"({"Writes":[{"File":"../escape.Json","Document":{}}],"Remove":"id_0.mac"})");
  EXPECT_EQ(store.LoadList().size(), 3u);
  EXPECT_TRUE(Exists(folder / "id_0.mac"));
  EXPECT_TRUE(Exists(folder / (std::string(kDeleteJournalName) + ".broken")));
}

TEST_F(MacroDeleteTest, WithoutProfilesOnlyTheListAndTheDocumentChange) {
  ASSERT_EQ(unlink((folder / "ProfileList.ini").c_str()), 0);
  const MacroResult deleted = store.DeleteMacro(0);
  ASSERT_TRUE(deleted.Ok());
  EXPECT_TRUE(deleted.changedProfiles.empty());
  EXPECT_EQ(Names(store), (std::vector<std::string>{"second", "third"}));
  EXPECT_FALSE(Exists(folder / "id_0.mac"));
  EXPECT_EQ(AssignmentsOf(folder / "p1.Json")[0], Macro(0));
  EXPECT_EQ(store.DeleteMacro(5).status, MacroStatus::NoSuchMacro);
}

}  // namespace
}  // namespace zintor::macros

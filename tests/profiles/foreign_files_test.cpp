// Files in the profile folder that are not what they seem: symbolic links,
// FIFOs, files far too large, documents the user made read-only, a list that
// must be rebuilt, a document removed behind the program's back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "profiles/json_document.h"
#include "profiles/mouse_profiledata.h"
#include "profiles/profile_operations.h"
#include "profiles/profile_panel_actions.h"
#include "tests/profiles/panel_fakes.h"
#include "tests/profiles/profile_helpers.h"
#include "tests/support/temp_folder.h"

namespace zintor::profiles {
namespace {

using zintor::testing::Exists;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

const std::string kDefaultData = std::string(ZINTOR_DATA_DIR) + "/DefaultData/";

std::chrono::system_clock::time_point FrozenTime() {
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(1715000000123));
}

class ForeignFilesTest : public ::testing::Test {
 protected:
  ProfileOperations Operations() {
    ProfileOperations operations({folder_.Path(), kDefaultData + "mouse.Json", "mouse"}, FrozenTime);
    EXPECT_TRUE(operations.Open().Ok());
    return operations;
  }

  // A mouse whose settings document is profile 0's.
  void LoadMouse(CMouseProfiledata& mouse, const std::string& path) {
    mouse.SetDefaultPath(kDefaultData + "mouse.Json");
    mouse.SetFilePath(path);
    mouse.LoadDevice(path);
  }

  TempFolder folder_;
  TempFolder elsewhere_;
};

// Whatever writes a profile's document, a link put in its place is never
// written through: the link is set aside like any other foreign file and a
// regular document takes its place.
TEST_F(ForeignFilesTest, NoWriteGoesThroughALinkInTheProfileFolder) {
  struct Case {
    const char* what;
    std::function<bool(ProfileOperations&, const std::string&)> write;
  };
  const Case cases[] = {
      {"rename", [](ProfileOperations& o, const std::string&) { return o.Rename(0, "Renamed").Ok(); }},
      {"reset", [](ProfileOperations& o, const std::string&) { return o.Reset(0).Ok(); }},
      {"save",
       [this](ProfileOperations&, const std::string& path) {
         CMouseProfiledata mouse;
         LoadMouse(mouse, path);
         mouse.SetActiveDpiStage(3);
         return mouse.Save();
       }},
  };
  const std::string victim = elsewhere_ / "passwd.json";
  for (const Case& c : cases) {
    WriteFile(victim, "{\"root\": \"x:0:0\"}");
    ProfileOperations operations = Operations();
    const std::string path = operations.DocumentPath(0);
    std::remove(path.c_str());
    std::filesystem::remove(path + ".broken");
    ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);

    EXPECT_TRUE(c.write(operations, path)) << c.what;
    EXPECT_EQ(ReadFile(victim), "{\"root\": \"x:0:0\"}") << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".broken")) << c.what << ": the link is kept aside";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << c.what;
    EXPECT_EQ(LoadJsonDocumentWithState(path).state, DocumentState::Loaded) << c.what;
  }

  // The list itself.
  ProfileOperations operations = Operations();
  const std::string list = operations.ListPath();
  WriteFile(victim, "{}");
  std::remove(list.c_str());
  ASSERT_EQ(symlink(victim.c_str(), list.c_str()), 0);
  EXPECT_TRUE(operations.Add("Other").Ok());
  EXPECT_EQ(ReadFile(victim), "{}");
  EXPECT_TRUE(std::filesystem::is_symlink(list + ".broken"));
  EXPECT_NE(operations.TakeListRebuiltNote(), "");
}

TEST_F(ForeignFilesTest, AFileTooLargeForItsKindIsRefusedWithItsSize) {
  const std::string big = elsewhere_ / "big.json";
  const size_t limit = MaxDocumentBytes(DocumentKind::Settings);
  WriteFile(big, "{\"profilename\":\"" + std::string(limit, 'x') + "\",\"profileUUID\":\"u\"}");
  const LoadedDocument loaded = LoadJsonDocumentWithState(big);
  EXPECT_EQ(loaded.state, DocumentState::Unreadable);
  EXPECT_NE(loaded.detail.find("a settings document is at most " + std::to_string(limit) + " bytes"),
            std::string::npos)
      << loaded.detail;

  ProfileOperations operations = Operations();
  const ProfileResult imported = operations.Import(big);
  EXPECT_EQ(imported.status, ProfileStatus::FileUnreadable);
  EXPECT_NE(ProfileResultText(imported).find("at most"), std::string::npos) << ProfileResultText(imported);

  // Each kind has its own limit: what a settings document may be is far too much for a list.
  WriteFile(big, "{\"profilelist\":[],\"pad\":\"" + std::string(MaxDocumentBytes(DocumentKind::ProfileList), ' ') +
                     "\"}");
  EXPECT_EQ(LoadJsonDocumentWithState(big, DocumentKind::Settings).state, DocumentState::Loaded);
  EXPECT_EQ(LoadJsonDocumentWithState(big, DocumentKind::ProfileList).state, DocumentState::Unreadable);
}

// The user made the document read-only: it stays as it is, and the caller
// learns why nothing was saved.
TEST_F(ForeignFilesTest, AReadOnlyDocumentIsNeitherReplacedNorSetAside) {
  ProfileOperations operations = Operations();
  const std::string path = operations.DocumentPath(0);
  CMouseProfiledata mouse;
  LoadMouse(mouse, path);
  const std::string before = ReadFile(path);
  chmod(path.c_str(), 0444);

  mouse.SetActiveDpiStage(4);
  EXPECT_FALSE(mouse.Save());
  const ProfileResult reset = operations.Reset(0);
  EXPECT_EQ(reset.status, ProfileStatus::WriteFailed);
  EXPECT_NE(ProfileResultText(reset).find("read-only"), std::string::npos) << ProfileResultText(reset);
  std::string why;
  EXPECT_FALSE(LoadDocumentForUpdate(path, {}, &why).has_value());
  EXPECT_NE(why.find("read-only"), std::string::npos);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_FALSE(Exists(path + ".broken"));
}

// A document removed while the program runs (the folder was cleaned) is
// written again on the next save; one whose profile was deleted is not.
TEST_F(ForeignFilesTest, ASaveWritesAVanishedDocumentAgainUnlessItsProfileWasDeleted) {
  ProfileOperations operations = Operations();
  ASSERT_TRUE(operations.Add("Second").Ok());
  const std::string path = operations.DocumentPath(0);
  CMouseProfiledata mouse;
  LoadMouse(mouse, path);
  mouse.SetActiveDpiStage(4);

  std::remove(path.c_str());
  EXPECT_TRUE(mouse.Save());
  CMouseProfiledata reread;
  LoadMouse(reread, path);
  reread.GetDpiStages();
  EXPECT_EQ(reread.GetActiveDpiStage(), 4);

  // The whole folder cleaned, list and all.
  std::filesystem::remove_all(folder_.Path());
  std::filesystem::create_directories(folder_.Path());
  EXPECT_TRUE(mouse.Save());
  EXPECT_TRUE(Exists(path));

  // Deleted through the program: the list no longer names it.
  ProfileOperations again = Operations();
  ASSERT_TRUE(again.Add("Third").Ok());
  const int index = again.List().FindByName("Third");
  CMouseProfiledata third;
  LoadMouse(third, again.DocumentPath(index));
  const std::string deleted = again.DocumentPath(index);
  ASSERT_TRUE(again.Delete(index).Ok());
  EXPECT_FALSE(third.Save());
  EXPECT_FALSE(Exists(deleted));
}

// A broken list is rebuilt from the documents, and the user is told so.
TEST_F(ForeignFilesTest, ARebuiltListIsReported) {
  ProfileOperations operations = Operations();
  ASSERT_TRUE(operations.Add("Kept").Ok());
  WriteFile(operations.ListPath(), "{\"profilelist\": [");

  profiles::testing::ScriptedUser user;
  profiles::testing::RecordingHost host;
  ProfileOperations reopened({folder_.Path(), kDefaultData + "mouse.Json", "mouse"}, FrozenTime);
  ProfilePanelActions actions(reopened, user, user, host);
  EXPECT_EQ(actions.Add(), ActionOutcome::Done);
  ASSERT_EQ(user.problems.size(), 1u);
  EXPECT_NE(user.problems[0].find("ProfileList.ini could not be used"), std::string::npos) << user.problems[0];
  EXPECT_NE(user.problems[0].find("ProfileList.ini.broken"), std::string::npos) << user.problems[0];
  EXPECT_NE(reopened.List().FindByName("Kept"), -1);

  // Once rebuilt, nothing more is said.
  EXPECT_EQ(actions.Add(), ActionOutcome::Done);
  EXPECT_EQ(user.problems.size(), 1u);
}

}  // namespace
}  // namespace zintor::profiles

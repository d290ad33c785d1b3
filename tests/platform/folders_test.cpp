#include "platform/folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "tests/support/temp_folder.h"

namespace zintor::platform {
namespace {

using testing::TempFolder;

// Sets an environment variable for the life of the object and restores it after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

bool IsFolder(const std::string& path) { return std::filesystem::is_directory(path); }

TEST(FoldersTest, UserFolderIsUnderXdgDataHomeAndCreatedOnEveryAccess) {
  TempFolder home;
  ScopedEnvironment xdg("XDG_DATA_HOME", home.Path().c_str());

  const std::string folder = UserFolder("MousePad");
  EXPECT_EQ(folder, home.Path() + "Pyrel Device/MousePad/");
  EXPECT_TRUE(IsFolder(folder));

  std::filesystem::remove_all(home / "Pyrel Device");
  EXPECT_EQ(UserFolder("MousePad"), folder);
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_EQ(ProductFolder(), home.Path() + "Pyrel Device/");
}

TEST(FoldersTest, UnsetOrRelativeXdgDataHomeFallsBackToHomeLocalShare) {
  TempFolder home;
  ScopedEnvironment homeVariable("HOME", home.Path().c_str());
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnvironment xdg("XDG_DATA_HOME", value);
    EXPECT_EQ(UserFolder("mouse"), home.Path() + ".local/share/Pyrel Device/mouse/") << (value ? value : "unset");
  }
  EXPECT_TRUE(IsFolder(home.Path() + ".local/share/Pyrel Device/mouse"));
}

TEST(FoldersTest, DataFolderFromEnvironmentOrTheSourceTreeOfTheBuild) {
  {
    TempFolder data;
    std::filesystem::create_directory(data / "DefaultData");
    ScopedEnvironment variable("ZINTOR_DATA_DIR", data.Path().c_str());
    EXPECT_EQ(ProgramDataFolder(), data.Path());
    EXPECT_EQ(DefaultDataFolder(), data / "DefaultData/");
  }
  // Without the variable this test program, which lives in a build tree,
  // finds the data folder of the source tree the build was configured from.
  ScopedEnvironment data("ZINTOR_DATA_DIR", nullptr);
  const DataFolderSearch search = FindProgramDataFolder();
  ASSERT_TRUE(search.found);
  EXPECT_TRUE(std::filesystem::equivalent(*search.found, ZINTOR_DATA_DIR));
  EXPECT_TRUE(IsFolder(DefaultDataFolder()));
}

TEST(FoldersTest, AFolderWithoutTheDataIsReportedWithTheVariableToSet) {
  TempFolder empty;
  ScopedEnvironment variable("ZINTOR_DATA_DIR", empty.Path().c_str());
  const DataFolderSearch search = FindProgramDataFolder();
  EXPECT_FALSE(search.found);
  // The folder named explicitly is the only one tried: another would hide the mistake.
  EXPECT_EQ(search.tried, std::vector<std::string>{empty.Path()});
  const std::string text = DataFolderMissingText(search);
  EXPECT_NE(text.find(empty.Path()), std::string::npos) << text;
  EXPECT_NE(text.find("ZINTOR_DATA_DIR"), std::string::npos) << text;
  EXPECT_EQ(ProgramDataFolder(), empty.Path());
}

TEST(FoldersTest, FolderOfKeepsTheFinalSlash) {
  EXPECT_EQ(FolderOf("/a/b/c.Json"), "/a/b/");
  EXPECT_EQ(FolderOf("c.Json"), "");
  EXPECT_EQ(FolderOf("/c"), "/");
}

}  // namespace
}  // namespace zintor::platform

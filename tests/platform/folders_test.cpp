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

TEST(FoldersTest, DataFolderFromEnvironmentOrFoundBesideTheBuildTree) {
  {
    ScopedEnvironment data("ZINTOR_DATA_DIR", "/opt/zintor-data");
    EXPECT_EQ(ProgramDataFolder(), "/opt/zintor-data/");
    EXPECT_EQ(DefaultDataFolder(), "/opt/zintor-data/DefaultData/");
  }
  // Without the variable this test program, which lives in the build tree,
  // finds the source tree's data folder.
  ScopedEnvironment data("ZINTOR_DATA_DIR", nullptr);
  EXPECT_TRUE(std::filesystem::equivalent(ProgramDataFolder(), ZINTOR_DATA_DIR));
  EXPECT_TRUE(IsFolder(DefaultDataFolder()));
}

TEST(FoldersTest, FolderOfKeepsTheFinalSlash) {
  EXPECT_EQ(FolderOf("/a/b/c.Json"), "/a/b/");
  EXPECT_EQ(FolderOf("c.Json"), "");
  EXPECT_EQ(FolderOf("/c"), "/");
}

}  // namespace
}  // namespace zintor::platform

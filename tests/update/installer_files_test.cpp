#include "update/installer_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/support/temp_folder.h"

namespace zintor::update {
namespace {

using testing::TempFolder;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST(InstallerFolder, MadePrivateAndNeverALink) {
  TempFolder folder;
  std::string why;
  const std::string made = folder / "cache/Pyrel Device/UpdateData/";
  ASSERT_TRUE(PrepareInstallerFolder(made, &why)) << why;
  EXPECT_EQ(ModeOf(made), 0700u);
  // An existing folder left open to others is closed again.
  chmod(made.c_str(), 0777);
  ASSERT_TRUE(PrepareInstallerFolder(made, &why)) << why;
  EXPECT_EQ(ModeOf(made), 0700u);

  // A link in its place (to a folder others can write) is refused.
  const std::string elsewhere = folder / "elsewhere";
  mkdir(elsewhere.c_str(), 0777);
  const std::string linked = folder / "linked";
  ASSERT_EQ(symlink(elsewhere.c_str(), linked.c_str()), 0);
  EXPECT_FALSE(PrepareInstallerFolder(linked + "/", &why));
  EXPECT_FALSE(why.empty());
}

TEST(InstallerPath, NamesThatWouldLeaveTheFolderGetNoPath) {
  EXPECT_EQ(InstallerPath("/f/", "Mouse"), "/f/Mouse");
  for (const char* name : {"", ".", "..", "../x", "a/b"}) EXPECT_EQ(InstallerPath("/f/", name), "") << name;
}

TEST(StartInstaller, RunsTheFileItselfWithItsArgumentAndRefusesALink) {
  TempFolder folder;
  const std::string installer = folder / "Mouse";
  // A shell would expand this argument; started directly it arrives as it is.
  testing::WriteFile(installer, "#!/bin/sh\nprintf '%s' \"$1\" > '" + (folder / "argument") + "'\n");
  chmod(installer.c_str(), 0600);
  std::string why;
  const std::optional<pid_t> pid = StartInstaller(installer, "$(touch hacked) *", &why);
  ASSERT_TRUE(pid.has_value()) << why;
  int status = 0;
  ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
  EXPECT_EQ(testing::ReadFile(folder / "argument"), "$(touch hacked) *");
  EXPECT_FALSE(testing::Exists(folder / "hacked"));
  EXPECT_EQ(ModeOf(installer), 0700u);

  const std::string link = folder / "link";
  ASSERT_EQ(symlink(installer.c_str(), link.c_str()), 0);
  EXPECT_FALSE(StartInstaller(link, "", &why).has_value());
}

}  // namespace
}  // namespace zintor::update

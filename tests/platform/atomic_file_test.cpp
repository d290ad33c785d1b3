#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folders.h"
#include "tests/support/temp_folder.h"

namespace zintor::platform {
namespace {

using testing::Exists;
using testing::ListFolder;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

mode_t ModeOf(const std::string& path) {
  struct stat info{};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(AtomicFileTest, ReplacesTheFileAndLeavesNothingElseBehind) {
  TempFolder folder;
  const std::string path = folder / "a.Json";
  WriteFile(path, "old content that is longer than the new one");
  chmod(path.c_str(), 0600);

  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ModeOf(path), 0600u) << "an existing file keeps its mode";
  EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"a.Json"});

  ASSERT_TRUE(WriteFileAtomically(folder / "b.Json", ""));
  EXPECT_EQ(ReadFile(folder / "b.Json"), "");
  EXPECT_EQ(ModeOf(folder / "b.Json"), 0644u);
}

TEST(AtomicFileTest, AWriteInterruptedBeforeTheRenameLeavesThePreviousFileWhole) {
  TempFolder folder;
  const std::string path = folder / "profile.Json";
  WriteFile(path, "previous");
  std::string temporary;
  {
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Ok());
    ASSERT_TRUE(writer.Write("half of the new cont"));
    temporary = writer.TemporaryPath();
    EXPECT_EQ(FolderOf(temporary), folder.Path()) << "the temporary file lies beside the target";
    // While the write is under way the target still holds the old bytes.
    EXPECT_EQ(ReadFile(path), "previous");
  }  // abandoned without Commit, as a crash before the rename would leave it
  EXPECT_EQ(ReadFile(path), "previous");
  EXPECT_FALSE(Exists(temporary));
}

TEST(AtomicFileTest, FailureIsReportedAndChangesNothing) {
  TempFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing-folder/x.Json", "bytes"));
  EXPECT_FALSE(WriteFileAtomically("", "bytes"));

  // The target is a folder: the rename fails, the folder and its content stay.
  std::filesystem::create_directory(folder / "taken");
  WriteFile(folder / "taken/inside", "kept");
  AtomicFileWriter writer(folder / "taken");
  ASSERT_TRUE(writer.Write("bytes"));
  EXPECT_FALSE(writer.Commit());
  EXPECT_NE(writer.Error(), 0);
  EXPECT_EQ(ReadFile(folder / "taken/inside"), "kept");
}

TEST(AtomicFileTest, WritesThroughASymbolicLink) {
  TempFolder folder;
  WriteFile(folder / "real.Json", "old");
  ASSERT_EQ(symlink((folder / "real.Json").c_str(), (folder / "link.Json").c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(folder / "link.Json", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.Json"));
  EXPECT_EQ(ReadFile(folder / "real.Json"), "new");
}

}  // namespace
}  // namespace zintor::platform

#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <thread>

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

  // The target is a folder: refused, the folder and its content stay.
  std::filesystem::create_directory(folder / "taken");
  WriteFile(folder / "taken/inside", "kept");
  AtomicFileWriter writer(folder / "taken");
  EXPECT_FALSE(writer.Write("bytes"));
  EXPECT_FALSE(writer.Commit());
  EXPECT_NE(writer.Error(), 0);
  EXPECT_EQ(ReadFile(folder / "taken/inside"), "kept");
}


// What sits at a path in the program's own folders that is not a regular
// file is not ours: nothing is written through it or renamed over it.
TEST(AtomicFileTest, InOwnFoldersOnlyARegularFileIsReplaced) {
  TempFolder folder;
  WriteFile(folder / "victim", "precious");
  ASSERT_EQ(symlink((folder / "victim").c_str(), (folder / "link.Json").c_str()), 0);
  ASSERT_EQ(symlink((folder / "nowhere").c_str(), (folder / "dangling.Json").c_str()), 0);
  ASSERT_EQ(mkfifo((folder / "fifo.Json").c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "folder.Json");
  const std::vector<std::string> before = ListFolder(folder.Path());

  for (const char* name : {"link.Json", "dangling.Json", "fifo.Json", "folder.Json"}) {
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(folder / name, "profile", WriteTarget::OwnFile, &why)) << name;
    EXPECT_NE(why.find(name), std::string::npos) << why;
  }
  EXPECT_EQ(ReadFile(folder / "victim"), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.Json"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo.Json"));
  EXPECT_EQ(ListFolder(folder.Path()), before) << "no file made, no temporary file left";
}

// A path the user chose is handled as cp would: links are followed to the
// file they name, and special files receive the bytes in place.
TEST(AtomicFileTest, AUserChosenLinkIsFollowedToItsTarget) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  WriteFile(folder / "sub/real.json", "old");
  ASSERT_EQ(symlink("sub/real.json", (folder / "relative.json").c_str()), 0);
  ASSERT_EQ(symlink("relative.json", (folder / "chain.json").c_str()), 0);
  ASSERT_EQ(symlink("sub/made.json", (folder / "dangling.json").c_str()), 0);

  ASSERT_TRUE(WriteFileAtomically(folder / "chain.json", "new", WriteTarget::UserChosen));
  EXPECT_EQ(ReadFile(folder / "sub/real.json"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "chain.json"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "relative.json"));

  ASSERT_TRUE(WriteFileAtomically(folder / "dangling.json", "created", WriteTarget::UserChosen));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.json")) << "the link stays a link";
  EXPECT_EQ(ReadFile(folder / "sub/made.json"), "created");

  ASSERT_EQ(symlink("loop.json", (folder / "loop.json").c_str()), 0);
  EXPECT_FALSE(WriteFileAtomically(folder / "loop.json", "x", WriteTarget::UserChosen));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop.json"));
}

TEST(AtomicFileTest, AUserChosenSpecialFileReceivesTheBytesInPlace) {
  TempFolder folder;
  // A FIFO: the reader gets every byte; the FIFO stays a FIFO.
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadFile(fifo); });
  EXPECT_TRUE(WriteFileAtomically(fifo, "through the fifo", WriteTarget::UserChosen));
  reader.join();
  EXPECT_EQ(received, "through the fifo");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  // An open pipe named through /proc/self/fd, as /dev/stdout names standard output.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_TRUE(WriteFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), "piped", WriteTarget::UserChosen));
  close(ends[1]);
  char buffer[16] = {};
  EXPECT_EQ(read(ends[0], buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "piped");
  close(ends[0]);

  // Standard output redirected to a file: the same file, truncated, not a new one renamed over it.
  const std::string redirected = folder / "out.json";
  WriteFile(redirected, "earlier and longer content");
  const int fd = open(redirected.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(WriteFileAtomically("/dev/fd/" + std::to_string(fd), "doc", WriteTarget::UserChosen));
  struct stat byName{}, byDescriptor{};
  stat(redirected.c_str(), &byName);
  fstat(fd, &byDescriptor);
  EXPECT_EQ(byName.st_ino, byDescriptor.st_ino);
  EXPECT_EQ(ReadFile(redirected), "doc");
  close(fd);

  // A device is written, never replaced.
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "gone", WriteTarget::UserChosen));
  struct stat null{};
  ASSERT_EQ(lstat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
  EXPECT_FALSE(WriteFileAtomically("/dev/null", "gone", WriteTarget::OwnFile));
}

TEST(AtomicFileTest, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  TempFolder folder;
  const mode_t previous = umask(077);
  ASSERT_TRUE(WriteFileAtomically(folder / "private.Json", "x"));
  umask(022);
  ASSERT_TRUE(WriteFileAtomically(folder / "shared.Json", "x"));
  ASSERT_TRUE(WriteFileAtomically(folder / "exported.json", "x", WriteTarget::UserChosen));
  umask(previous);
  EXPECT_EQ(ModeOf(folder / "private.Json"), 0600u);
  EXPECT_EQ(ModeOf(folder / "shared.Json"), 0644u);
  EXPECT_EQ(ModeOf(folder / "exported.json"), 0644u);

  chmod((folder / "shared.Json").c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(folder / "shared.Json", "y"));
  EXPECT_EQ(ModeOf(folder / "shared.Json"), 0640u);
}

// Even root, who may write anything, leaves a file the user made read-only.
TEST(AtomicFileTest, AReadOnlyFileIsNotReplaced) {
  TempFolder folder;
  for (const WriteTarget target : {WriteTarget::OwnFile, WriteTarget::UserChosen}) {
    const std::string path = folder / "kept.Json";
    WriteFile(path, "mine");
    chmod(path.c_str(), 0444);
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(path, "other", target, &why));
    EXPECT_NE(why.find("read-only"), std::string::npos) << why;
    EXPECT_EQ(ReadFile(path), "mine");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"kept.Json"});
  }
}

void MakeOld(const std::string& path) {
  const struct timespec times[2] = {{1000, 0}, {1000, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST(AtomicFileTest, StaleTemporaryFilesAreRemovedAndLiveOnesKept) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "mouse");
  const std::string stale = folder / ".ProfileList.ini.tmp-a1B2c3";
  const std::string staleInKind = folder / "mouse/.2026_01_01.Json.tmp-Zz9988";
  const std::string fresh = folder / "mouse/.b.Json.tmp-qwerty";
  const std::string held = folder / "mouse/.c.Json.tmp-heldby";
  for (const std::string& path : {stale, staleInKind, fresh, held}) WriteFile(path, "{");
  WriteFile(folder / "notes.tmp-abcdef", "not hidden: not ours");
  WriteFile(folder / ".x.Json.tmp-toolongname", "not our pattern");
  for (const std::string& path : {stale, staleInKind, held, folder / "notes.tmp-abcdef"}) MakeOld(path);
  MakeOld(folder / ".x.Json.tmp-toolongname");
  // A writer that is still under way holds a lock on its temporary file.
  const int writer = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);

  EXPECT_EQ(RemoveStaleTemporaryFiles(folder.Path()), 2);
  EXPECT_FALSE(Exists(stale));
  EXPECT_FALSE(Exists(staleInKind));
  EXPECT_TRUE(Exists(fresh));
  EXPECT_TRUE(Exists(held));
  EXPECT_TRUE(Exists(folder / "notes.tmp-abcdef"));
  EXPECT_TRUE(Exists(folder / ".x.Json.tmp-toolongname"));
  close(writer);

  // What a writer makes is recognised as its temporary file.
  AtomicFileWriter pending(folder / "d.Json");
  ASSERT_TRUE(pending.Ok());
  EXPECT_TRUE(IsTemporaryFileName(std::filesystem::path(pending.TemporaryPath()).filename().string()));
}

}  // namespace
}  // namespace zintor::platform

#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/folders.h"
#include "platform/trace.h"

namespace zintor::platform {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
// mkostemp's random ending.
constexpr size_t kRandomLength = 6;
// A live writer holds its temporary file for milliseconds; one older than
// this whose lock is free belongs to a writer that was killed.
constexpr time_t kStaleAfterSeconds = 5;
// How many symbolic links a user's path may pass through (the kernel's own limit).
constexpr int kMaxLinkDepth = 40;

bool IsMagicProcLink(const std::string& link) {
  // The links of /proc/<pid>/fd name open files, pipes and sockets that no
  // path reaches; only opening the link itself does.
  char folder[PATH_MAX];
  if (realpath(FolderOf(link).empty() ? "." : FolderOf(link).c_str(), folder) == nullptr) return false;
  return std::string_view(folder).starts_with("/proc/");
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool IsReadOnly(const struct stat& info) { return (info.st_mode & S_IWUSR) == 0; }

}  // namespace

unsigned NewFileMode() {
  // umask() can only be read by setting it, which races with other threads;
  // the kernel shows it in the status file instead.
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return 0666u & ~mask;
  }
  return 0644u;
}

AtomicFileWriter::AtomicFileWriter(std::string path, WriteTarget target) : target_(std::move(path)) {
  if (target_.empty() || target_.back() == '/') {
    Refuse(EINVAL, "is not a file name");
    return;
  }
  struct stat info{};
  for (int depth = 0;; ++depth) {
    if (lstat(target_.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        Fail("lstat");
        return;
      }
      OpenTemporary(static_cast<mode_t>(NewFileMode()), static_cast<uid_t>(-1), static_cast<gid_t>(-1));
      return;
    }
    if (!S_ISLNK(info.st_mode)) break;
    if (target == WriteTarget::OwnFile) {
      Refuse(ELOOP, "is a symbolic link; the program does not write through it");
      return;
    }
    if (IsMagicProcLink(target_)) {
      // /dev/stdout and its kin: the open file behind the link is written in place.
      OpenInPlace(target_, true);
      return;
    }
    if (depth == kMaxLinkDepth) {
      Refuse(ELOOP, "passes through too many symbolic links");
      return;
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(target_.c_str(), link, sizeof link - 1);
    if (length < 0) {
      Fail("readlink");
      return;
    }
    const std::string next(link, static_cast<size_t>(length));
    target_ = next.starts_with('/') ? next : FolderOf(target_) + next;
  }
  if (S_ISREG(info.st_mode)) {
    if (IsReadOnly(info)) {
      Refuse(EACCES, "is read-only; it is left as it is");
      return;
    }
    OpenTemporary(info.st_mode & 07777, info.st_uid, info.st_gid);
    return;
  }
  const bool streamed = S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode);
  if (target == WriteTarget::UserChosen && streamed) {
    OpenInPlace(target_, false);
    return;
  }
  Refuse(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, "is not a regular file; it is left as it is");
}

void AtomicFileWriter::OpenTemporary(mode_t mode, uid_t owner, gid_t group) {
  const std::string folder = FolderOf(target_);
  const std::string name = target_.substr(folder.size());
  // Hidden and with a random ending, so that no listing of documents takes it for one.
  std::string pattern = folder + "." + name + std::string(kTemporaryMarker) + std::string(kRandomLength, 'X');
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  fd_ = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail("create");
    return;
  }
  temporary_ = buffer.data();
  // Held until the rename, so that a clean-up at start-up sees the file is in use.
  flock(fd_, LOCK_EX | LOCK_NB);
  // Only root can give a file away; for anyone else the owner is already theirs.
  if (owner != static_cast<uid_t>(-1) && geteuid() == 0) (void)fchown(fd_, owner, group);
  if (fchmod(fd_, mode) != 0) Fail("chmod");
}

void AtomicFileWriter::OpenInPlace(const std::string& path, bool truncate) {
  // A FIFO waits here for its reader, as it would for cp.
  fd_ = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    Fail("open");
    return;
  }
  struct stat info{};
  if (truncate && fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(fd_, 0) != 0) Fail("truncate");
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void AtomicFileWriter::Fail(const char* step, int error) {
  if (error_ != 0) return;
  error_ = error != 0 ? error : (errno != 0 ? errno : EIO);
  errorText_ = target_ + ": " + std::strerror(error_);
  trace::Printf("atomic write of %s failed at %s: %s", target_.c_str(), step, std::strerror(error_));
}

void AtomicFileWriter::Refuse(int error, const std::string& why) {
  if (error_ != 0) return;
  error_ = error;
  errorText_ = target_ + " " + why;
  trace::Printf("atomic write refused: %s", errorText_.c_str());
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write");
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!Ok() || committed_) return Ok();
  const bool inPlace = temporary_.empty();
  // A pipe or a terminal has nothing to flush to a disk.
  if (!inPlace && fsync(fd_) != 0) {
    Fail("fsync");
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) {
    Fail("close");
    return false;
  }
  if (inPlace) {
    committed_ = true;
    return true;
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail("rename");
    return false;
  }
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, WriteTarget target, std::string* why) {
  AtomicFileWriter writer(path, target);
  const bool written = writer.Write(bytes) && writer.Commit();
  if (!written && why != nullptr) *why = writer.ErrorText();
  return written;
}

bool IsTemporaryFileName(std::string_view name) {
  const size_t marker = name.rfind(kTemporaryMarker);
  return name.size() > 1 && name.front() == '.' && marker != std::string_view::npos && marker > 1 &&
         name.size() - marker - kTemporaryMarker.size() == kRandomLength;
}

namespace {

// Removes one temporary file when no writer holds it any more.
bool RemoveIfStale(int folderFd, const char* name, time_t now) {
  struct stat info{};
  if (fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return false;
  if (now - info.st_mtime < kStaleAfterSeconds) return false;
  const int fd = openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) removed = unlinkat(folderFd, name, 0) == 0;
  close(fd);
  return removed;
}

int RemoveStaleIn(const std::string& folder, bool descend, time_t now) {
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return 0;
  int removed = 0;
  std::vector<std::string> subfolders;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (IsTemporaryFileName(name)) {
      if (RemoveIfStale(dirfd(listing), entry->d_name, now)) {
        trace::Printf("removed %s%s, left by an interrupted write", folder.c_str(), entry->d_name);
        ++removed;
      }
      continue;
    }
    struct stat info{};
    if (descend && fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
      subfolders.emplace_back(name);
    }
  }
  closedir(listing);
  for (const std::string& name : subfolders) removed += RemoveStaleIn(folder + name + "/", false, now);
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& folder) {
  if (folder.empty()) return 0;
  return RemoveStaleIn(folder.back() == '/' ? folder : folder + "/", true, std::time(nullptr));
}

}  // namespace zintor::platform

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/folders.h"
#include "platform/trace.h"

namespace zintor::platform {
namespace {

// The mode of a new file; an existing file keeps its own.
constexpr mode_t kNewFileMode = 0644;

// A symbolic link is written through, so the link itself survives.
std::string ResolveTarget(const std::string& path) {
  struct stat info{};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : target_(ResolveTarget(path)) {
  if (target_.empty() || target_.back() == '/') {
    errno = EINVAL;
    Fail("name");
    return;
  }
  const std::string folder = FolderOf(target_);
  const std::string name = target_.substr(folder.size());
  // Hidden and with a random ending, so that no listing of documents takes it for one.
  std::string pattern = folder + "." + name + ".tmp-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  fd_ = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail("create");
    return;
  }
  temporary_ = buffer.data();
  struct stat existing{};
  const mode_t mode = stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
  if (fchmod(fd_, mode) != 0) Fail("chmod");
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void AtomicFileWriter::Fail(const char* step) {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  trace::Printf("atomic write of %s failed at %s: %s", target_.c_str(), step, std::strerror(error_));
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
  if (fsync(fd_) != 0) {
    Fail("fsync");
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) {
    Fail("close");
    return false;
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail("rename");
    return false;
  }
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFileWriter writer(path);
  return writer.Write(bytes) && writer.Commit();
}

}  // namespace zintor::platform

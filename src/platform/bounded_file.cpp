#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zintor::platform {

BoundedFile ReadBoundedFile(const std::string& path, size_t maxBytes, const char* what, bool followLinks) {
  BoundedFile result;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    result.openError = errno;
    const bool missing = result.openError == ENOENT || result.openError == ENOTDIR;
    result.state = missing ? FileRead::Missing : FileRead::Unreadable;
    result.detail = path + (result.openError == ELOOP ? std::string(" is a symbolic link, not a file of the program")
                                                      : ": " + std::string(std::strerror(result.openError)));
    return result;
  }
  result.state = FileRead::Unreadable;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    result.detail = path + " is not a regular file";
    return result;
  }
  const auto tooLarge = [&](size_t size) {
    result.detail = path + " is " + std::to_string(size) + " bytes; a " + what + " is at most " +
                    std::to_string(maxBytes) + " bytes";
  };
  if (info.st_size < 0 || static_cast<size_t>(info.st_size) > maxBytes) {
    close(fd);
    tooLarge(static_cast<size_t>(info.st_size));
    return result;
  }
  // The file may grow while it is read: never more than one byte past the limit.
  std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t done = 0;
  bool failed = false;
  while (done <= maxBytes) {
    if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = true;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  close(fd);
  if (failed) {
    result.detail = path + ": cannot be read";
    return result;
  }
  if (done > maxBytes) {
    tooLarge(done);
    return result;
  }
  bytes.resize(done);
  result.bytes = std::move(bytes);
  result.state = FileRead::Read;
  return result;
}

}  // namespace zintor::platform

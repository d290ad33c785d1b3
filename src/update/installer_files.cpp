#include "update/installer_files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/folders.h"

extern char** environ;

namespace zintor::update {

std::string InstallerFolderPath() {
  const char* configured = std::getenv("XDG_CACHE_HOME");
  std::string base = configured != nullptr ? configured : "";
  if (base.empty() || base.front() != '/') {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : "") + "/.cache";
  }
  if (base.back() != '/') base += '/';
  return base + std::string(platform::kProductFolderName) + "/UpdateData/";
}

bool PrepareInstallerFolder(const std::string& folder, std::string* why) {
  const auto fail = [&](const std::string& text) {
    if (why != nullptr) *why = text;
    return false;
  };
  // The parents are ordinary folders; the last one is private.
  std::error_code ignored;
  std::filesystem::create_directories(platform::FolderOf(folder.substr(0, folder.size() - 1)), ignored);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return fail(folder + " could not be made: " + std::strerror(errno));
  }
  // Without its final '/': a trailing slash would make open follow a link.
  std::string bare = folder;
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  const int fd = open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail(folder + " is not a folder of ours: " + std::strerror(errno));
  struct stat info {};
  const bool ours = fstat(fd, &info) == 0 && info.st_uid == geteuid();
  const bool tightened = ours && ((info.st_mode & 0777) == 0700 || fchmod(fd, 0700) == 0);
  close(fd);
  if (!ours) return fail(folder + " belongs to someone else");
  if (!tightened) return fail(folder + " could not be made private");
  return true;
}

std::string InstallerPath(const std::string& folder, const std::string& displayName) {
  if (displayName.empty() || displayName == "." || displayName == ".." ||
      displayName.find('/') != std::string::npos) {
    return {};
  }
  return folder + displayName;
}

std::optional<pid_t> StartInstaller(const std::string& path, const std::string& argument, std::string* why) {
  const auto fail = [&](const std::string& text) -> std::optional<pid_t> {
    if (why != nullptr) *why = text;
    return std::nullopt;
  };
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail(path + " cannot be opened: " + std::strerror(errno));
  struct stat info {};
  const bool usable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
  const bool executable = usable && fchmod(fd, 0700) == 0;
  close(fd);
  if (!usable) return fail(path + " is not an installer of ours");
  if (!executable) return fail(path + " cannot be made executable: " + std::strerror(errno));
  return StartProgram(path, argument, why);
}

std::optional<pid_t> StartProgram(const std::string& path, const std::string& argument, std::string* why) {
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  if (!argument.empty()) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    if (why != nullptr) *why = path + " could not be started: " + std::strerror(error);
    return std::nullopt;
  }
  return pid;
}

}  // namespace zintor::update

#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/trace.h"

namespace zintor::platform {
namespace {

namespace fs = std::filesystem;

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Creates `folder` and its parents when missing; failures are traced and
// otherwise left to the file operation that needs the folder.
void MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) trace::Printf("cannot create folder %s: %s", folder.c_str(), error.message().c_str());
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string ExecutableFolder() { return fs::path(ExecutablePath()).parent_path().string(); }

// How far above the executable a source tree's data/ may lie
// (build/<preset>/tools/<program>/program).
constexpr int kBuildTreeDepth = 6;

}  // namespace

std::string LocalDataFolder() {
  std::string folder = Environment("XDG_DATA_HOME");
  // A relative value is ignored, as XDG requires.
  if (folder.empty() || folder.front() != '/') folder = WithSlash(Environment("HOME")) + ".local/share";
  folder = WithSlash(folder);
  MakeFolder(folder);
  return folder;
}

std::string ProductFolder() {
  std::string folder = LocalDataFolder();
  folder += kProductFolderName;
  folder += '/';
  MakeFolder(folder);
  return folder;
}

std::string UserFolder(std::string_view typeWord) {
  std::string folder = ProductFolder();
  folder += typeWord;
  folder = WithSlash(folder);
  MakeFolder(folder);
  return folder;
}

std::string ProgramDataFolder() {
  const std::string configured = Environment(std::string(kDataDirVariable).c_str());
  if (!configured.empty()) return WithSlash(configured);
  const std::string executableFolder = ExecutableFolder();
  if (executableFolder.empty()) return "data/";
  const fs::path installed = fs::path(executableFolder) / ".." / "share" / "zintor";
  if (IsFolder(installed)) return WithSlash(installed.lexically_normal().string());
  // Run from a build tree: the source tree's data/ lies a few folders up.
  fs::path folder = executableFolder;
  for (int level = 0; level < kBuildTreeDepth && folder.has_relative_path(); ++level) {
    if (IsFolder(folder / "data" / "DefaultData")) return WithSlash((folder / "data").string());
    folder = folder.parent_path();
  }
  return WithSlash(installed.lexically_normal().string());
}

std::string ExecutablePath() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.string();
}

std::string DefaultDataFolder() { return ProgramDataFolder() + "DefaultData/"; }

std::string FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

}  // namespace zintor::platform

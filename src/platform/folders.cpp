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

// The folder a data folder must hold.
constexpr std::string_view kDataMarker = "DefaultData";

bool HoldsData(const std::string& folder) { return IsFolder(fs::path(folder) / kDataMarker); }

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

DataFolderSearch FindProgramDataFolder() {
  DataFolderSearch search;
  auto tryFolder = [&search](const std::string& folder) {
    search.tried.push_back(WithSlash(folder));
    if (HoldsData(folder)) search.found = search.tried.back();
    return search.found.has_value();
  };
  // A folder named explicitly is the only one looked at: quietly using
  // another would hide the mistake.
  const std::string configured = Environment(std::string(kDataDirVariable).c_str());
  if (!configured.empty()) {
    tryFolder(configured);
    return search;
  }
  const std::string executableFolder = ExecutableFolder();
  if (!executableFolder.empty() &&
      tryFolder((fs::path(executableFolder) / ".." / "share" / "zintor").lexically_normal().string())) {
    return search;
  }
#ifdef ZINTOR_SOURCE_DATA_DIR
  // A build tree, wherever it lives, records the source tree it was configured from.
  tryFolder(ZINTOR_SOURCE_DATA_DIR);
#endif
  return search;
}

std::string DataFolderMissingText(const DataFolderSearch& search) {
  std::string text = "the program's data folder (with " + std::string(kDataMarker) + "/) was not found; looked in:";
  for (const std::string& folder : search.tried) text += "\n  " + folder;
  text += "\nSet " + std::string(kDataDirVariable) + " to the folder that holds it.";
  return text;
}

std::string ProgramDataFolder() {
  const DataFolderSearch search = FindProgramDataFolder();
  if (search.found) return *search.found;
  return search.tried.empty() ? std::string("data/") : search.tried.front();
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

#include "platform/module_search.h"

#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"

namespace zintor::platform {

std::vector<std::string> ModuleSearchPaths(const ModulePlaces& places) {
  std::vector<std::string> paths;
  if (const char* chosen = std::getenv(places.variable.c_str()); chosen != nullptr && *chosen != '\0') {
    paths.emplace_back(chosen);
    return paths;
  }
  const std::filesystem::path installed(places.installed);
  const std::filesystem::path folder = std::filesystem::path(ExecutablePath()).parent_path();  // empty when unknown
  if (!folder.empty()) {
    paths.push_back((folder / places.besideExecutable / places.fileName).lexically_normal().string());
    const std::filesystem::path beside = installed.is_absolute() ? installed : folder.parent_path() / installed;
    paths.push_back((beside / places.fileName).lexically_normal().string());
  } else if (installed.is_absolute()) {
    paths.push_back((installed / places.fileName).string());
  }
  const std::filesystem::path built(places.built);
  if (!folder.empty() && folder.string().starts_with(built.parent_path().string() + "/")) {
    paths.push_back((built / places.fileName).string());
  }
  return paths;
}

}  // namespace zintor::platform

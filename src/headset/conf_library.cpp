#include "headset/conf_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zintor::headset {

namespace {

template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& out, std::string& missing) {
  out = reinterpret_cast<Fn>(dlsym(handle, name));
  if (out == nullptr) missing += missing.empty() ? name : std::string(", ") + name;
  return out != nullptr;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

ConfLibrary::LoadResult ConfLibrary::Load(const std::string& path) {
  // Loading the file by its full path makes the loader look in the file's
  // own folder (its RUNPATH of $ORIGIN) for what it depends on.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    return {nullptr, "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown error")};
  }
  ConfLibFunctions functions;
  std::string missing;
  Resolve(handle, kConfLibInit, functions.confLibInit, missing);
  Resolve(handle, kCreateDeviceList, functions.createDeviceList, missing);
  Resolve(handle, kGetDeviceCount, functions.getDeviceCount, missing);
  Resolve(handle, kGetDeviceById, functions.getDeviceById, missing);
  Resolve(handle, kPropertyControl, functions.propertyControl, missing);
  if (!missing.empty()) {
    dlclose(handle);
    return {nullptr, path + " lacks " + missing};
  }
  return {std::unique_ptr<ConfLibrary>(new ConfLibrary(handle, functions, path)), {}};
}

ConfLibrary::LoadResult ConfLibrary::LoadFirst(const std::vector<std::string>& paths) {
  std::string tried;
  for (const std::string& path : paths) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return Load(path);
    tried += tried.empty() ? path : ", " + path;
  }
  return {nullptr, "no audio library found (looked for " + tried + ")"};
}

ConfLibrary::~ConfLibrary() { dlclose(handle_); }

std::vector<std::string> ConfLibrarySearchPaths() {
  constexpr const char* kFileName = "libosConfLib.so";
  std::vector<std::string> paths;
  if (const char* chosen = std::getenv("ZINTOR_CONFLIB"); chosen != nullptr && *chosen != '\0') {
    paths.emplace_back(chosen);
    return paths;
  }
  // The installed place is found from the executable's own folder, so that
  // an installation under any prefix (or a staged one) finds its library.
  const std::filesystem::path installed(ZINTOR_CONFLIB_INSTALLED_DIR);
  if (const std::filesystem::path folder = ExecutableFolder(); !folder.empty()) {
    paths.push_back((folder / "SDK" / kFileName).string());
    const std::filesystem::path beside = installed.is_absolute() ? installed : folder.parent_path() / installed;
    paths.push_back((beside / kFileName).lexically_normal().string());
  } else if (installed.is_absolute()) {
    paths.push_back((installed / kFileName).string());
  }
  // The build tree's copy only for a program run from that build tree, so
  // that an installed program never loads from where it was built.
  const std::filesystem::path buildDir(ZINTOR_CONFLIB_BUILD_DIR);
  const std::string folder = ExecutableFolder().string();
  if (folder.starts_with(buildDir.parent_path().string() + "/")) {
    paths.push_back((buildDir / kFileName).string());
  }
  return paths;
}

}  // namespace zintor::headset

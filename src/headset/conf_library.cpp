#include "headset/conf_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/module_search.h"

namespace zintor::headset {

namespace {

template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& out, std::string& missing) {
  out = reinterpret_cast<Fn>(dlsym(handle, name));
  if (out == nullptr) missing += missing.empty() ? name : std::string(", ") + name;
  return out != nullptr;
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
  return platform::ModuleSearchPaths({.fileName = "libosConfLib.so",
                                      .variable = "ZINTOR_CONFLIB",
                                      .besideExecutable = "SDK",
                                      .installed = ZINTOR_CONFLIB_INSTALLED_DIR,
                                      .built = ZINTOR_CONFLIB_BUILD_DIR});
}

}  // namespace zintor::headset

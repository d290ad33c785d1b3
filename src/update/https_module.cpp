#include "update/https_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/module_search.h"
#include "platform/trace.h"

namespace zintor::update {
namespace {

struct Loaded {
  const HttpsFunctions* functions = nullptr;
  std::string failure;
};

Loaded Load() {
  const std::vector<std::string> paths = platform::ModuleSearchPaths({.fileName = kHttpsModuleFile,
                                                                      .variable = "ZINTOR_HTTPS_MODULE",
                                                                      .besideExecutable = "",
                                                                      .installed = ZINTOR_HTTPS_INSTALLED_DIR,
                                                                      .built = ZINTOR_HTTPS_BUILD_DIR});
  std::string tried;
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      tried += tried.empty() ? path : ", " + path;
      continue;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* text = dlerror();
      return {nullptr, "the HTTPS client " + path + " could not be loaded: " + (text ? text : "unknown error")};
    }
    auto entry = reinterpret_cast<HttpsEntryPoint>(dlsym(handle, kHttpsEntryPoint));
    const HttpsFunctions* functions = entry ? entry() : nullptr;
    if (functions == nullptr || functions->version != kHttpsFunctionsVersion || !functions->request ||
        !functions->download) {
      dlclose(handle);
      return {nullptr, "the HTTPS client " + path + " is not the one this program was built with"};
    }
    trace::Printf("update: HTTPS client loaded from %s", path.c_str());
    return {functions, {}};
  }
  return {nullptr, "the HTTPS client is not installed (looked for " + tried + ")"};
}

}  // namespace

const HttpsFunctions* HttpsModule(std::string* why) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Load(); });
  if (why != nullptr) *why = loaded.failure;
  return loaded.functions;
}

}  // namespace zintor::update

#pragma once
// The loaded headset audio library: every entry point the program calls,
// resolved by name. A library lacking any of them is not used at all, so no
// missing function is ever called.

#include <memory>
#include <string>
#include <vector>

#include "headset/conflib_abi.h"

namespace zintor::headset {

struct ConfLibFunctions {
  ConfLibInitFn confLibInit = nullptr;
  CreateDeviceListFn createDeviceList = nullptr;
  GetDeviceCountFn getDeviceCount = nullptr;
  GetDeviceByIdFn getDeviceById = nullptr;
  PropertyControlFn propertyControl = nullptr;
};

class ConfLibrary {
 public:
  struct LoadResult {
    std::unique_ptr<ConfLibrary> library;  // null when it could not be used
    std::string error;                     // why, for the page and the log
  };

  // Loads the library file at `path` (its own folder searched for its
  // dependencies) and resolves the entry points.
  static LoadResult Load(const std::string& path);
  // The first of `paths` that exists is loaded; the others are not tried
  // once one was found, so a broken library is reported, not skipped.
  static LoadResult LoadFirst(const std::vector<std::string>& paths);

  ConfLibrary(const ConfLibrary&) = delete;
  ConfLibrary& operator=(const ConfLibrary&) = delete;
  ~ConfLibrary();

  const ConfLibFunctions& Functions() const { return functions_; }
  const std::string& Path() const { return path_; }

 private:
  ConfLibrary(void* handle, ConfLibFunctions functions, std::string path)
      : handle_(handle), functions_(functions), path_(std::move(path)) {}

  void* handle_;
  ConfLibFunctions functions_;
  std::string path_;
};

// Where the program looks for libosConfLib.so, in order: $ZINTOR_CONFLIB
// when set, "SDK/libosConfLib.so" beside the executable, the installed
// <prefix>/<libdir>/zintor/SDK (the prefix being the executable's parent
// folder), and, for a program run from the build tree, its SDK folder.
std::vector<std::string> ConfLibrarySearchPaths();

}  // namespace zintor::headset

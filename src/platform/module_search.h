#pragma once
// Where the program looks for a library of its own that it loads at run
// time (dlopen), so that an installation under any prefix, or a program run
// from its build tree, finds the copy that belongs to it.

#include <string>
#include <vector>

namespace zintor::platform {

struct ModulePlaces {
  std::string fileName;
  // An environment variable naming the file; when set, nothing else is tried.
  std::string variable;
  // A folder below the executable's own folder ("" for that folder itself).
  std::string besideExecutable;
  // The installed folder: relative to the prefix (the executable's folder's
  // parent), or absolute.
  std::string installed;
  // The build tree's folder, tried only by a program run from that build
  // tree, so that an installed program never loads from where it was built.
  std::string built;
};

// The candidates in the order above.
std::vector<std::string> ModuleSearchPaths(const ModulePlaces& places);

}  // namespace zintor::platform

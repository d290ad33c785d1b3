#pragma once
// A private user folder and the program's data folder, set before anything
// computes a path.

#include <stdlib.h>

#include "tests/support/temp_folder.h"

namespace zintor::testing {

struct UserFolder {
  UserFolder() {
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("ZINTOR_DATA_DIR", ZINTOR_DATA_DIR, 1);
  }
  ~UserFolder() { unsetenv("XDG_DATA_HOME"); }
  UserFolder(const UserFolder&) = delete;
  UserFolder& operator=(const UserFolder&) = delete;
  TempFolder home;
};

}  // namespace zintor::testing

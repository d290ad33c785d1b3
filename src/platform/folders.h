#pragma once
// Where the program keeps its files on Linux.
//
// Per-user files live under $XDG_DATA_HOME (default ~/.local/share), then
// "Pyrel Device", then the device kind's type word. The program's own data
// (default documents, skin, fonts) is the data folder, looked for in this
// order: ZINTOR_DATA_DIR, share/zintor of an install beside the executable
// (../share/zintor), and the data/ of the source tree a build was configured
// from. A folder holds the data when it has a DefaultData folder.
//
// Every folder path ends with '/'. Folders of the per-user tree are created
// whenever their path is computed, so a deleted folder comes back on the next
// access; a folder that cannot be created still yields its path, and the read
// or write that uses it then fails as a value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::platform {

inline constexpr std::string_view kProductFolderName = "Pyrel Device";
inline constexpr std::string_view kDataDirVariable = "ZINTOR_DATA_DIR";

// $XDG_DATA_HOME, or $HOME/.local/share when it is unset, empty or relative.
std::string LocalDataFolder();

// LocalDataFolder() + "Pyrel Device/".
std::string ProductFolder();

// ProductFolder() + typeWord + "/".
std::string UserFolder(std::string_view typeWord);

struct DataFolderSearch {
  std::optional<std::string> found;  // with its final '/'
  std::vector<std::string> tried;    // in the order they were looked at
};

// Looks for the program's data folder (see above).
DataFolderSearch FindProgramDataFolder();

// What to tell the user when `search` found nothing: the folders tried and
// the variable that names the right one.
std::string DataFolderMissingText(const DataFolderSearch& search);

// The program's data folder; when none is found, the first folder tried, so
// that the reads from it fail as values.
std::string ProgramDataFolder();

// ProgramDataFolder() + "DefaultData/".
std::string DefaultDataFolder();

// The running program's executable, absolute; "" when it cannot be read.
std::string ExecutablePath();

// The folder part of `path` with its final '/', or "" for a bare name.
std::string FolderOf(std::string_view path);

}  // namespace zintor::platform

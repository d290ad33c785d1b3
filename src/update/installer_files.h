#pragma once
// Where downloaded installers wait and how one is started: a private folder
// of the user's (mode 0700, refused when it is a link or someone else's),
// the file made executable only once the user agreed to run it, and the
// process started directly, without a shell.

#include <sys/types.h>

#include <optional>
#include <string>

namespace zintor::update {

// $XDG_CACHE_HOME (or ~/.cache) + "Pyrel Device/UpdateData/", created 0700.
std::string InstallerFolderPath();

// Makes `folder` (ending with '/') if missing and checks that it is a real
// folder of ours with mode 0700 (tightening it when it is ours); false with
// the reason in `why` otherwise.
bool PrepareInstallerFolder(const std::string& folder, std::string* why);

// The installer's path for an item's display name, or "" when the name
// could leave the folder.
std::string InstallerPath(const std::string& folder, const std::string& displayName);

// Starts the installer at `path` (made executable for its owner first) with
// `argument` when it is not empty; its pid, or nothing with the reason.
std::optional<pid_t> StartInstaller(const std::string& path, const std::string& argument, std::string* why);

// Starts the program at `path` as it is (no shell), with `argument` when it
// is not empty; its pid, or nothing with the reason.
std::optional<pid_t> StartProgram(const std::string& path, const std::string& argument, std::string* why);

}  // namespace zintor::update

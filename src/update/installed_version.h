#pragma once
// The program's installed version as a number, as the update service
// compares it: the build's version with its full stops removed, read as
// decimal (1.0.5 gives 105).

#include <string_view>

namespace zintor::update {

int VersionNumber(std::string_view versionText);
int ReadInstalledVersion();

}  // namespace zintor::update

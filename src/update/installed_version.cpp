#include "update/installed_version.h"

#include <string>

#include "zintor_version.h"

namespace zintor::update {

int VersionNumber(std::string_view versionText) {
  std::string digits;
  for (const char c : versionText) {
    if (c == '.') continue;
    if (c < '0' || c > '9') break;
    digits.push_back(c);
  }
  int number = 0;
  for (const char c : digits) {
    if (number > (INT32_MAX - 9) / 10) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

int ReadInstalledVersion() { return VersionNumber(kVersion); }

}  // namespace zintor::update

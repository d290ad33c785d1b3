#pragma once
// Profile names: UTF-8 texts, unique among a kind's profiles when compared
// without regard to case.

#include <string>
#include <string_view>

namespace zintor::profiles {

// True when the two names differ at most in the case of their letters
// (Latin, Greek and Cyrillic letters are folded; other characters compare
// as they are).
bool SameProfileName(std::string_view a, std::string_view b);

// Empty, or nothing but white space.
bool IsBlankProfileName(std::string_view name);

// `text` with every byte that is not part of a valid UTF-8 sequence replaced
// by U+FFFD, so that a name taken from a file name can be stored as JSON text.
std::string ValidUtf8(std::string_view text);

}  // namespace zintor::profiles

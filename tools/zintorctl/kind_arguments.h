#pragma once
// The words of a command that works on a device kind's user folder, and its
// "--kind WORD" option (mouse by default).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zintor::ctl {

struct KindArguments {
  std::string kind;
  std::vector<std::string> words;
};

// Nothing, after a message and the usage on standard error, when an option
// is unknown, the kind is not one of the four type words, or the count of
// words is outside [minWords, maxWords].
std::optional<KindArguments> ParseKindArguments(const std::vector<std::string>& args, size_t minWords,
                                                size_t maxWords, const char* synopsis);

}  // namespace zintor::ctl

#pragma once
// The words of a command that works on a device kind's user folder, and its
// "--kind WORD" option (mouse by default).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zintor::ctl {

struct Context;

struct KindArguments {
  std::string kind;
  std::vector<std::string> words;
};

// Nothing, after a message and the usage on standard error, when an option
// is unknown, the kind is not one of the four type words, or the count of
// words is outside [minWords, maxWords].
std::optional<KindArguments> ParseKindArguments(const std::vector<std::string>& args, size_t minWords,
                                                size_t maxWords, const char* synopsis);

// One sub-command of a kind command ("profile add", "macro new").
struct KindSubcommand {
  const char* name;
  const char* synopsis;
  int (*run)(Context& context, const std::vector<std::string>& args);
};

// Runs the sub-command named by the first word with the rest; without one,
// prints every synopsis and returns the usage status.
int RunKindSubcommand(Context& context, const std::vector<std::string>& args,
                      std::span<const KindSubcommand> subcommands);

}  // namespace zintor::ctl

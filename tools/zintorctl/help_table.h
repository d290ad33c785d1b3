#pragma once
// The table behind `zintorctl --help`, its manual page and its shell
// completions: the global options, and the registered commands' synopses
// split into usage lines.
//
// A synopsis is one or more lines. A line that begins with the command's name
// is a usage line ("hid describe FILE"); two or more spaces part it from its
// description. Any other line continues the description before it.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "context.h"

namespace zintor::ctl {

struct GlobalOption {
  const char* name;         // "--sim"
  const char* argument;     // "NAME[:k=v,...]", or "" when it takes none
  const char* description;
  const char* values;       // words its argument may be, for completion ("" for any)
};

std::span<const GlobalOption> GlobalOptions();

struct UsageLine {
  std::string usage;        // "hid describe FILE"
  std::string description;  // may be empty when the synopsis is malformed
};

std::vector<UsageLine> SplitSynopsis(const Command& command);

// The words the command's first argument may be, from its usage lines
// ("describe", "list" for hid); empty when it takes a value there.
std::vector<std::string> SubcommandWords(const Command& command);

// The settings a simulated mouse takes after its name
// (--sim mouse:battery=42,fault=noreply@3), one line each.
std::vector<UsageLine> SimulatedMouseOptions();

// The whole of `zintorctl --help`.
std::string UsageText();
void PrintUsage(std::FILE* out);

}  // namespace zintor::ctl

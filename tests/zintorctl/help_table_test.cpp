#include "help_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zintor::ctl {
namespace {

int NoRun(Context&, const std::vector<std::string>&) { return kExitOk; }

struct SplitCase {
  const char* name;
  const char* synopsis;
  std::vector<std::pair<std::string, std::string>> lines;  // usage, description
  std::vector<std::string> subcommands;
};

TEST(HelpTable, SynopsesSplitIntoUsageAndDescription) {
  const SplitCase cases[] = {
      {"list", "list                  bind the devices", {{"list", "bind the devices"}}, {}},
      // One gap of two spaces is enough; single spaces belong to the usage.
      {"describe-key", "describe-key 0xTTPPQQ  the text of a key", {{"describe-key 0xTTPPQQ", "the text of a key"}}, {}},
      {"hid",
       "hid describe FILE     the collections\n  hid list --all        every interface",
       {{"hid describe FILE", "the collections"}, {"hid list --all", "every interface"}},
       {"describe", "list"}},
      // A line that does not begin with the name carries on the description.
      {"set",
       "set SETTING VALUE...  change a setting: dpi,\n                      rate, sleep",
       {{"set SETTING VALUE...", "change a setting: dpi, rate, sleep"}},
       {}},
      // A usage too long for a description beside it has it on the next line.
      {"profile",
       "profile show FILE     a document\n  profile list|select|add ... [--kind KIND]\n     the profiles of a kind",
       {{"profile show FILE", "a document"}, {"profile list|select|add ... [--kind KIND]", "the profiles of a kind"}},
       {"show", "list", "select", "add"}},
      // A word that only starts with the name is no usage line.
      {"set", "set X  one\n  settings are kept", {{"set X", "one settings are kept"}}, {}},
  };
  for (const SplitCase& c : cases) {
    const Command command{c.name, c.synopsis, NoRun};
    std::vector<std::pair<std::string, std::string>> got;
    for (const UsageLine& line : SplitSynopsis(command)) got.emplace_back(line.usage, line.description);
    EXPECT_EQ(got, c.lines) << c.synopsis;
    EXPECT_EQ(SubcommandWords(command), c.subcommands) << c.synopsis;
  }
}

// Every registered command can be shown in --help, its manual page and the
// completions: each usage line names the command and has a description.
TEST(HelpTable, EveryRegisteredCommandHasWellFormedUsageLines) {
  ASSERT_FALSE(Commands().empty());
  for (const Command& command : Commands()) {
    const std::vector<UsageLine> lines = SplitSynopsis(command);
    ASSERT_FALSE(lines.empty()) << command.name;
    for (const UsageLine& line : lines) {
      const std::string name = command.name;
      EXPECT_EQ(line.usage.substr(0, name.size()), name) << "usage '" << line.usage << "'";
      EXPECT_FALSE(line.description.empty()) << "usage '" << line.usage << "' has no description";
    }
  }
}

TEST(HelpTable, HelpListsEveryOptionAndCommand) {
  const std::string help = UsageText();
  for (const GlobalOption& option : GlobalOptions()) {
    EXPECT_NE(help.find(std::string("\n  ") + option.name), std::string::npos) << option.name;
    if (*option.values != '\0') {
      EXPECT_NE(*option.argument, '\0') << option.name << " has values but no argument";
    }
  }
  for (const Command& command : Commands()) {
    EXPECT_NE(help.find(std::string("\n  ") + command.name), std::string::npos) << command.name;
  }
  // No line runs past a terminal's 80 columns but a usage that is longer by itself.
  size_t start = 0;
  while (start < help.size()) {
    const size_t end = help.find('\n', start);
    const std::string line = help.substr(start, end - start);
    if (line.size() > 80) {
      EXPECT_EQ(line.find("  ", 2), std::string::npos) << "'" << line << "'";
    }
    start = end == std::string::npos ? help.size() : end + 1;
  }
}

}  // namespace
}  // namespace zintor::ctl

#include "help_table.h"

#include <array>
#include <string_view>

#include "sim/mouse_config.h"

namespace zintor::ctl {
namespace {

constexpr std::array kGlobalOptions = {
    GlobalOption{"--sim", "NAME[:k=v,...]",
                 "plug in a simulated device (mouse, mouse-receiver, second-receiver, mouse-pad, keyboard, "
                 "keyboard-receiver, headset)",
                 "mouse mouse-receiver second-receiver mouse-pad keyboard keyboard-receiver headset"},
    GlobalOption{"--device", "NAME", "the device that settings, set and battery act on (mouse, mouse-pad, keyboard); "
                 "by default the first found, the mouse first", "mouse mouse-pad keyboard"},
    GlobalOption{"--only-sim", "", "ignore real hidraw devices", ""},
    GlobalOption{"--trace", "", "write the diagnostic trace to standard error", ""},
    GlobalOption{"--json", "", "print results as JSON", ""},
    GlobalOption{"--version", "", "print the version and leave", ""},
    GlobalOption{"--help", "", "print this text and leave (also -h)", ""},
};

// Where descriptions begin in --help, counted from the usage's first column,
// and how wide they may run.
constexpr size_t kDescriptionColumn = 24;
constexpr size_t kDescriptionWidth = 54;

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word && (line.size() == word.size() || line[word.size()] == ' ');
}

bool IsSubcommandWord(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return word.front() != '-';
}

void AppendColumns(std::string& out, std::string_view indent, std::string_view left, std::string_view right) {
  out += indent;
  out += left;
  size_t column = left.size();
  if (column + 2 > kDescriptionColumn) column = std::string::npos;  // the description starts a line of its own
  // The description, wrapped at spaces.
  while (!right.empty()) {
    std::string_view piece = right;
    if (piece.size() > kDescriptionWidth) {
      const size_t space = piece.rfind(' ', kDescriptionWidth);
      piece = piece.substr(0, space == std::string_view::npos || space == 0 ? piece.find(' ') : space);
    }
    if (column == std::string::npos) {
      out += '\n';
      out += indent;
      column = 0;
    }
    out.append(kDescriptionColumn - column, ' ');
    out += piece;
    right = Trim(right.substr(piece.size()));
    column = std::string::npos;
  }
  out += '\n';
}

}  // namespace

std::span<const GlobalOption> GlobalOptions() { return kGlobalOptions; }

std::vector<UsageLine> SplitSynopsis(const Command& command) {
  std::vector<UsageLine> lines;
  std::string_view rest = command.synopsis;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty()) continue;
    if (StartsWithWord(line, command.name) || lines.empty()) {
      const size_t gap = line.find("  ");
      if (gap == std::string_view::npos) {
        lines.push_back({std::string(line), {}});
      } else {
        lines.push_back({std::string(line.substr(0, gap)), std::string(Trim(line.substr(gap)))});
      }
    } else {
      std::string& description = lines.back().description;
      if (!description.empty()) description += ' ';
      description += line;
    }
  }
  return lines;
}

std::vector<std::string> SubcommandWords(const Command& command) {
  std::vector<std::string> words;
  for (const UsageLine& line : SplitSynopsis(command)) {
    std::string_view usage = line.usage;
    if (!StartsWithWord(usage, command.name)) continue;
    usage = Trim(usage.substr(std::string_view(command.name).size()));
    const std::string_view first = usage.substr(0, usage.find(' '));
    std::string_view choices = first;
    while (!choices.empty()) {
      const size_t bar = choices.find('|');
      const std::string_view word = choices.substr(0, bar);
      if (IsSubcommandWord(word)) {
        bool seen = false;
        for (const std::string& known : words) seen = seen || known == word;
        if (!seen) words.emplace_back(word);
      }
      choices = bar == std::string_view::npos ? std::string_view() : choices.substr(bar + 1);
    }
  }
  return words;
}

std::vector<UsageLine> SimulatedMouseOptions() {
  std::vector<UsageLine> lines;
  const std::string help = sim::MouseOptionsHelp();
  std::string_view rest = help;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view raw = rest.substr(0, end);
    const std::string_view line = Trim(raw);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty()) continue;
    if (raw.front() == ' ' && !lines.empty()) {  // an indented line carries on the description
      lines.back().description += ' ';
      lines.back().description += line;
      continue;
    }
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
      lines.push_back({std::string(line), {}});
    } else {
      lines.push_back({std::string(line.substr(0, space)), std::string(Trim(line.substr(space)))});
    }
  }
  return lines;
}

std::string UsageText() {
  std::string out = "usage: zintorctl [OPTION]... COMMAND [ARGS]\n\noptions:\n";
  for (const GlobalOption& option : kGlobalOptions) {
    std::string left = option.name;
    if (*option.argument != '\0') left = left + ' ' + option.argument;
    AppendColumns(out, "  ", left, option.description);
  }
  out += "\noptions of a simulated mouse (--sim mouse:battery=42,fault=noreply@3);\n"
         "the simulated mouse pad takes firmware, battery, charging, state and fault:\n";
  for (const UsageLine& line : SimulatedMouseOptions()) AppendColumns(out, "  ", line.usage, line.description);
  out += "\ncommands:\n";
  for (const Command& command : Commands()) {
    for (const UsageLine& line : SplitSynopsis(command)) AppendColumns(out, "  ", line.usage, line.description);
  }
  out +=
      "\n"
      "ZINTOR_DATA_DIR names the program's data folder (default documents) when it\n"
      "is neither ../share/zintor beside the program nor the data/ of the source\n"
      "tree it was built from.\n";
  return out;
}

void PrintUsage(std::FILE* out) { std::fputs(UsageText().c_str(), out); }

}  // namespace zintor::ctl

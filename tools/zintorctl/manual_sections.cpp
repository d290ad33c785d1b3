#include "manual_sections.h"

#include <string_view>

#include "help_table.h"

namespace zintor::ctl {
namespace {

// scdoc reads these characters as markup.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '*' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

bool IsPlaceholder(std::string_view word) {
  for (const char c : word) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

// Words to type in bold, values to replace underlined.
std::string Term(std::string_view usage) {
  std::string out;
  while (!usage.empty()) {
    const size_t space = usage.find(' ');
    const std::string_view word = usage.substr(0, space);
    usage = space == std::string_view::npos ? std::string_view() : usage.substr(space + 1);
    if (word.empty()) continue;
    if (!out.empty()) out += ' ';
    const char mark = IsPlaceholder(word) ? '_' : '*';
    out += mark + Escaped(word) + mark;
  }
  return out;
}

void AppendEntry(std::string& out, std::string_view usage, std::string_view description) {
  out += Term(usage);
  out += "\n\t";
  out += Escaped(description);
  out += "\n\n";
}

}  // namespace

std::string ManualSections() {
  std::string out = "# OPTIONS\n\nThe options may stand anywhere on the command line.\n\n";
  for (const GlobalOption& option : GlobalOptions()) {
    std::string usage = option.name;
    if (*option.argument != '\0') usage = usage + ' ' + option.argument;
    AppendEntry(out, usage, option.description);
  }
  out += "## Options of a simulated mouse\n\n"
         "A simulated mouse takes settings after its name: *--sim mouse:battery=42,fault=noreply@3*. "
         "The simulated mouse pad (*--sim mouse-pad*), keyboard (*--sim keyboard*) and headset (*--sim headset*) "
         "take firmware, battery, "
         "charging, state and fault; the keyboard's receiver (*--sim keyboard-receiver*) also takes linked.\n\n";
  for (const UsageLine& line : SimulatedMouseOptions()) AppendEntry(out, line.usage, line.description);
  out += "# COMMANDS\n\n";
  for (const Command& command : Commands()) {
    for (const UsageLine& line : SplitSynopsis(command)) AppendEntry(out, line.usage, line.description);
  }
  return out;
}

}  // namespace zintor::ctl

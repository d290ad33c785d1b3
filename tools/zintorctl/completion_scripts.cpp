#include "completion_scripts.h"

#include <string_view>

#include "help_table.h"

namespace zintor::ctl {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

std::string CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : Commands()) names.emplace_back(command.name);
  return Joined(names);
}

// `text` inside single quotes for a POSIX shell.
std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// zsh reads ':' and brackets in a description as syntax.
std::string ZshDescription(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ':' || c == '[' || c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string FirstDescription(const Command& command) {
  const std::vector<UsageLine> lines = SplitSynopsis(command);
  return lines.empty() ? std::string() : lines.front().description;
}

}  // namespace

std::string BashCompletion() {
  std::string options;
  std::string valueOptions;  // options that take the next word
  std::string optionValues;
  for (const GlobalOption& option : GlobalOptions()) {
    options += std::string(options.empty() ? "" : " ") + option.name;
    if (*option.argument == '\0') continue;
    valueOptions += std::string(valueOptions.empty() ? "" : "|") + option.name;
    optionValues += std::string("    ") + option.name + ") COMPREPLY=($(compgen -W " + Quoted(option.values) +
                    " -- \"$cur\")); return ;;\n";
  }
  std::string subcommands;
  for (const Command& command : Commands()) {
    const std::vector<std::string> words = SubcommandWords(command);
    if (words.empty()) continue;
    subcommands += std::string("      ") + command.name + ") COMPREPLY=($(compgen -W " + Quoted(Joined(words)) +
                   " -- \"$cur\")); return ;;\n";
  }
  std::string out =
      "# bash completion for zintorctl (written by the build from zintorctl's command table)\n"
      "_zintorctl() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  COMPREPLY=()\n"
      "  case $prev in\n" +
      optionValues +
      "  esac\n"
      "  local i word command='' position=0\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    word=${COMP_WORDS[i]}\n"
      "    case $word in\n"
      "      " + valueOptions + ") ((i++)) ;;\n"
      "      -*) ;;\n"
      "      *) if [[ -z $command ]]; then command=$word; else ((position++)); fi ;;\n"
      "    esac\n"
      "  done\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W " + Quoted(options) + " -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  if [[ -z $command ]]; then\n"
      "    COMPREPLY=($(compgen -W " + Quoted(CommandNames()) + " -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  if ((position == 0)); then\n"
      "    case $command in\n" +
      subcommands +
      "    esac\n"
      "  fi\n"
      "  # Anything else is a file or a value: bash's own completion.\n"
      "}\n"
      "complete -o bashdefault -o default -F _zintorctl zintorctl\n";
  return out;
}

std::string ZshCompletion() {
  std::string out =
      "#compdef zintorctl\n"
      "# zsh completion for zintorctl (written by the build from zintorctl's command table)\n"
      "_zintorctl() {\n"
      "  local curcontext=$curcontext state line\n"
      "  local -a commands\n"
      "  commands=(\n";
  for (const Command& command : Commands()) {
    out += "    " + Quoted(std::string(command.name) + ':' + FirstDescription(command)) + "\n";
  }
  out += "  )\n  _arguments -C \\\n";
  for (const GlobalOption& option : GlobalOptions()) {
    const std::string description = '[' + ZshDescription(option.description) + ']';
    if (*option.argument == '\0') {
      out += "    " + Quoted(std::string(option.name) + description) + " \\\n";
    } else {
      const std::string values = *option.values == '\0' ? std::string(" ") : '(' + std::string(option.values) + ')';
      out += "    " + Quoted(std::string("*") + option.name + description + ':' + ZshDescription(option.argument) + ':' + values) +
             " \\\n";
    }
  }
  out +=
      "    '1:command:->command' \\\n"
      "    '*::argument:->argument'\n"
      "  case $state in\n"
      "    command) _describe -t commands 'zintorctl command' commands ;;\n"
      "    argument)\n"
      "      case $words[1] in\n";
  for (const Command& command : Commands()) {
    const std::vector<std::string> words = SubcommandWords(command);
    if (words.empty()) continue;
    out += std::string("        ") + command.name + ") if ((CURRENT == 2)); then compadd -- " + Joined(words) +
           "; else _files; fi ;;\n";
  }
  out +=
      "        *) _files ;;\n"
      "      esac ;;\n"
      "  esac\n"
      "}\n"
      "_zintorctl \"$@\"\n";
  return out;
}

}  // namespace zintor::ctl

#include "kind_arguments.h"

#include <cstdio>

#include "commands.h"
#include "hid/device_identity.h"

namespace zintor::ctl {
namespace {

const char* const kKindWords[] = {
    hid::TypeWordForKind(hid::kKindMouse),
    hid::TypeWordForKind(hid::kKindKeyboard),
    hid::TypeWordForKind(hid::kKindMousePad),
    hid::TypeWordForKind(hid::kKindHeadset),
};

}  // namespace

std::optional<KindArguments> ParseKindArguments(const std::vector<std::string>& args, size_t minWords,
                                                size_t maxWords, const char* synopsis) {
  KindArguments parsed{hid::TypeWordForKind(hid::kKindMouse), {}};
  bool ok = true;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size() && ok; ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--kind") {
      ok = i + 1 < args.size();
      if (ok) parsed.kind = args[++i];
    } else if (!optionsEnded && arg.rfind("--kind=", 0) == 0) {
      parsed.kind = arg.substr(7);
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "zintorctl: unknown option '%s'\n", arg.c_str());
      ok = false;
    } else {
      parsed.words.push_back(arg);
    }
  }
  bool knownKind = false;
  for (const char* word : kKindWords) knownKind = knownKind || parsed.kind == word;
  if (ok && !knownKind) std::fprintf(stderr, "zintorctl: unknown kind '%s'\n", parsed.kind.c_str());
  if (!ok || !knownKind || parsed.words.size() < minWords || parsed.words.size() > maxWords) {
    std::fprintf(stderr, "usage: zintorctl %s [--kind mouse|keyboard|MousePad|HD]\n", synopsis);
    return std::nullopt;
  }
  return parsed;
}

int RunKindSubcommand(Context& context, const std::vector<std::string>& args,
                      std::span<const KindSubcommand> subcommands) {
  if (!args.empty()) {
    for (const KindSubcommand& subcommand : subcommands) {
      if (args[0] == subcommand.name) return subcommand.run(context, {args.begin() + 1, args.end()});
    }
  }
  std::fprintf(stderr, "usage:\n");
  for (const KindSubcommand& subcommand : subcommands) std::fprintf(stderr, "  zintorctl %s\n", subcommand.synopsis);
  std::fprintf(stderr, "KIND is mouse (the default), keyboard, MousePad or HD; names are matched without regard to case\n");
  return kExitUsage;
}

}  // namespace zintor::ctl

// zintorctl: the command-line face of the system, for users and scripts.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "context.h"
#include "device_session.h"
#include "help_table.h"
#include "platform/trace.h"
#include "zintor_version.h"

int main(int argc, char** argv) {
  using namespace zintor::ctl;
  Context context;
  // Global options may stand anywhere; everything else is the command and its arguments.
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--sim" && i + 1 < argc) {
      context.simRequests.emplace_back(argv[++i]);
    } else if (option.rfind("--sim=", 0) == 0) {
      context.simRequests.push_back(option.substr(6));
    } else if (option == "--device" && i + 1 < argc) {
      context.device = argv[++i];
      if (!IsDeviceName(context.device)) {
        std::fprintf(stderr, "zintorctl: --device %s: not a device (%s)\n", context.device.c_str(), DeviceNames());
        return kExitUsage;
      }
    } else if (option == "--only-sim") {
      context.onlySim = true;
    } else if (option == "--trace") {
      context.trace = true;
    } else if (option == "--json") {
      context.json = true;
    } else if (option == "--help" || option == "-h") {
      PrintUsage(stdout);
      return kExitOk;
    } else if (option == "--version") {
      std::printf("zintorctl %s\n", zintor::kVersion);
      return kExitOk;
    } else if (words.empty() && option[0] == '-') {
      std::fprintf(stderr, "zintorctl: unknown option '%s'\n", option.c_str());
      PrintUsage(stderr);
      return kExitUsage;
    } else {
      words.push_back(option);
    }
  }
  if (words.empty()) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  const std::string name = words.front();
  const std::vector<std::string> args(words.begin() + 1, words.end());
  for (const Command& command : Commands()) {
    if (name != command.name) continue;
    if (context.trace) zintor::trace::SetEnabled(true);
    if (!SetUpBackend(context)) return kExitUsage;
    const int status = command.run(context, args);
    TearDownBackend(context);
    return status;
  }
  std::fprintf(stderr, "zintorctl: unknown command '%s'\n", name.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}

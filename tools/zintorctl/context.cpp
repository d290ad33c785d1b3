#include "context.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "sim/mouse_config.h"
#include "sim/sim_setup.h"

namespace zintor::ctl {

bool SetUpBackend(Context& context) {
  std::string error;
  auto setup = sim::MakeBackend(context.simRequests, context.onlySim, &error);
  if (!setup) {
    std::fprintf(stderr, "zintorctl: %s\n", error.c_str());
    return false;
  }
  context.simulator = setup->simulator;
  context.backend = setup->backend;
  hid::SetDefaultHidBackend(context.backend);
  return true;
}

void TearDownBackend(Context& context) {
  hid::SetDefaultHidBackend(nullptr);
  context.backend.reset();
  context.simulator.reset();
}

namespace {

std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

CommandRegistration::CommandRegistration(Command command) {
  auto& commands = Registry();
  const auto at = std::lower_bound(commands.begin(), commands.end(), command, [](const Command& a, const Command& b) {
    return std::string_view(a.name) < b.name;
  });
  commands.insert(at, command);
}

const std::vector<Command>& Commands() { return Registry(); }

void PrintUsage() {
  std::fprintf(stderr,
               "usage: zintorctl [--sim NAME[:key=value,...]]... [--only-sim] [--trace] [--json] COMMAND [ARGS]\n"
               "\n"
               "options:\n"
               "  --sim NAME[:k=v,...]  plug in a simulated device (mouse, mouse-receiver, second-receiver)\n"
               "  --only-sim            ignore real hidraw devices\n"
               "  --trace               write the diagnostic trace to standard error\n"
               "  --json                print results as JSON\n"
               "\n"
               "options of a simulated mouse (--sim mouse:battery=42,fault=noreply@3):\n");
  const std::string help = sim::MouseOptionsHelp();
  size_t start = 0;
  while (start < help.size()) {
    const size_t end = std::min(help.find('\n', start), help.size());
    std::fprintf(stderr, "  %s\n", help.substr(start, end - start).c_str());
    start = end + 1;
  }
  std::fprintf(stderr, "\ncommands:\n");
  for (const Command& command : Commands()) std::fprintf(stderr, "  %s\n", command.synopsis);
  std::fprintf(stderr,
               "\n"
               "ZINTOR_DATA_DIR names the program's data folder (default documents) when it is\n"
               "neither ../share/zintor beside the program nor the data/ of the source tree it was built from.\n");
}

}  // namespace zintor::ctl

#include "context.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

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

}  // namespace zintor::ctl

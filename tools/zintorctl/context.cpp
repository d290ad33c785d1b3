#include "context.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <map>

#include "hid/hidraw_backend.h"
#include "sim/sim_mouse.h"
#include "sim/sim_options.h"

namespace zintor::ctl {

bool SetUpBackend(Context& context) {
  auto composite = std::make_shared<hid::CompositeBackend>();
  if (!context.simSpecs.empty()) {
    context.simulator = std::make_shared<sim::SimBackend>();
    std::map<std::string, int> instances;
    for (const std::string& text : context.simSpecs) {
      std::string error;
      const auto spec = sim::ParseSimSpec(text, &error);
      // The first device of a model is called by the model's name, later ones "mouse-2", "mouse-3"...
      const int instance = spec ? ++instances[spec->model] : 0;
      const std::string name = spec ? (instance == 1 ? spec->model : spec->model + "-" + std::to_string(instance)) : "";
      auto device = spec ? sim::CreateSimDevice(*spec, name, &error) : nullptr;
      if (!device) {
        std::fprintf(stderr, "zintorctl: --sim %s: %s\n", text.c_str(), error.c_str());
        return false;
      }
      context.simulator->Add(std::move(device));
    }
    composite->Add(context.simulator);
  }
  if (!context.onlySim) composite->Add(std::make_shared<hid::HidrawBackend>());
  context.backend = composite;
  hid::SetDefaultHidBackend(composite);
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
               "commands:\n");
  for (const Command& command : Commands()) std::fprintf(stderr, "  %s\n", command.synopsis);
}

}  // namespace zintor::ctl

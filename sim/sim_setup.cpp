#include "sim/sim_setup.h"

#include <map>

#include "hid/hidraw_backend.h"
#include "sim/sim_mouse.h"
#include "sim/sim_options.h"

namespace zintor::sim {

std::optional<BackendSetup> MakeBackend(const std::vector<std::string>& simRequests, bool onlySim, std::string* error) {
  BackendSetup setup;
  auto composite = std::make_shared<hid::CompositeBackend>();
  if (!simRequests.empty()) {
    setup.simulator = std::make_shared<SimBackend>();
    std::map<std::string, int> instances;
    for (const std::string& text : simRequests) {
      std::string reason;
      const auto request = ParseSimRequest(text, &reason);
      const int instance = request ? ++instances[request->model] : 0;
      const std::string name =
          request ? (instance == 1 ? request->model : request->model + "-" + std::to_string(instance)) : std::string();
      auto device = request ? CreateSimDevice(*request, name, &reason) : nullptr;
      if (!device) {
        if (error) *error = "--sim " + text + ": " + reason;
        return std::nullopt;
      }
      setup.simulator->Add(std::move(device));
    }
    composite->Add(setup.simulator);
  }
  if (!onlySim) composite->Add(std::make_shared<hid::HidrawBackend>());
  setup.backend = composite;
  return setup;
}

}  // namespace zintor::sim

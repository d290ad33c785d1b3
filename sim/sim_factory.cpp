// CreateSimDevice: the "--sim NAME[:key=value,...]" texts turned into devices.

#include "sim/sim_mouse.h"

namespace zintor::sim {

std::shared_ptr<SimDevice> CreateSimDevice(const SimRequest& request, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::shared_ptr<SimDevice> {
    if (error) *error = reason;
    return nullptr;
  };
  MouseModel model;
  if (request.model == "mouse") model = MouseModel::Cable;
  else if (request.model == "mouse-receiver") model = MouseModel::Receiver;
  else if (request.model == "second-receiver") model = MouseModel::SecondReceiver;
  else return fail("unknown simulated device '" + request.model + "' (mouse, mouse-receiver, second-receiver)");

  std::string reason;
  const auto config = ParseMouseConfig(request, model != MouseModel::Cable, &reason);
  if (!config) return fail(reason);
  auto mouse = std::make_shared<SimMouse>(name, model, *config);
  if (!config->stateFile.empty() && !mouse->AttachStateFile(config->stateFile, &reason)) return fail(reason);
  for (const FaultStep& step : config->faults) mouse->QueueFault(step.fault, step.delay);
  return mouse;
}

}  // namespace zintor::sim

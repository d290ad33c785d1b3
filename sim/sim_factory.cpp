// CreateSimDevice: the "--sim NAME[:key=value,...]" texts turned into devices.

#include "sim/sim_mouse.h"

namespace zintor::sim {

std::shared_ptr<SimDevice> CreateSimDevice(const SimSpec& spec, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::shared_ptr<SimDevice> {
    if (error) *error = reason;
    return nullptr;
  };
  MouseModel model;
  if (spec.model == "mouse") model = MouseModel::Cable;
  else if (spec.model == "mouse-receiver") model = MouseModel::Receiver;
  else if (spec.model == "second-receiver") model = MouseModel::SecondReceiver;
  else return fail("unknown simulated device '" + spec.model + "' (mouse, mouse-receiver, second-receiver)");

  std::string reason;
  const auto config = ParseMouseConfig(spec, model != MouseModel::Cable, &reason);
  if (!config) return fail(reason);
  auto mouse = std::make_shared<SimMouse>(name, model, *config);
  if (!config->stateFile.empty() && !mouse->AttachStateFile(config->stateFile, &reason)) return fail(reason);
  return mouse;
}

}  // namespace zintor::sim

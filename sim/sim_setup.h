#pragma once
// The HID backend a program runs on, from its "--sim" texts: the simulated
// devices they name, and the real hidraw devices unless only the simulator
// is wanted. The first device of a model is called by the model's name,
// later ones "mouse-2", "mouse-3"...

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hid/hid_backend.h"
#include "sim/sim_backend.h"

namespace zintor::sim {

struct BackendSetup {
  std::shared_ptr<SimBackend> simulator;      // set when any request is given
  std::shared_ptr<hid::HidBackend> backend;  // what the program uses
};

// Nothing, with "--sim TEXT: reason" in `error`, when a text is wrong.
std::optional<BackendSetup> MakeBackend(const std::vector<std::string>& simRequests, bool onlySim, std::string* error);

}  // namespace zintor::sim

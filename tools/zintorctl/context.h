#pragma once
// What every zintorctl command is given: the global options and the HID
// backend they select.

#include <memory>
#include <string>
#include <vector>

#include "hid/hid_backend.h"
#include "sim/sim_backend.h"

namespace zintor::ctl {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Context {
  bool json = false;
  bool trace = false;
  bool onlySim = false;
  std::vector<std::string> simRequests;
  std::string device;  // --device: the device the device commands act on; empty: the first found

  std::shared_ptr<sim::SimBackend> simulator;  // set when any --sim is given
  std::shared_ptr<hid::HidBackend> backend;    // what the commands use
};

// Builds the simulator and the backend from the options; false with a
// message on standard error when a --sim text is wrong.
bool SetUpBackend(Context& context);
// Lets go of the simulated devices before the program ends, so that they
// save their state while everything is still in place.
void TearDownBackend(Context& context);

struct Command {
  const char* name;
  const char* synopsis;
  int (*run)(Context& context, const std::vector<std::string>& args);
};

// Every command registers itself, in its own file, with one of these.
struct CommandRegistration {
  explicit CommandRegistration(Command command);
};

// The registered commands, sorted by name.
const std::vector<Command>& Commands();

}  // namespace zintor::ctl

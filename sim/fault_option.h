#pragma once
// "fault=..." of a --sim text: the faults a simulated device makes on its
// command reports, so that every failure path of the protocol can be seen
// from the command line. The value is one or more faults joined by '+':
//   NAME[@N]     NAME on the Nth command report (counted from 1), or else
//                on the report after the previous fault's
//   NAME         noreply, stale, wrongcmd, status:ff, status:fe, badcrc,
//                error, writefail, slow[:MS], unplug
// For example "fault=noreply@3", "fault=status:ff+badcrc@5", "fault=slow:900".

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_faults.h"

namespace zintor::sim {

// One command report's fault; None lets a report through.
struct FaultStep {
  SimFault fault = SimFault::None;
  std::chrono::milliseconds delay = kDefaultSlowReply;  // of a slow reply
};

// The faults of the reports from the first on, in order; nothing, with a
// reason in `error`, for an unknown fault or faults out of report order.
std::optional<std::vector<FaultStep>> ParseFaultOption(const std::string& text, std::string* error);

// What the option does and the fault names, for a program's help.
const char* FaultOptionHelp();

}  // namespace zintor::sim

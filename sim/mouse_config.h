#pragma once
// What a simulated mouse is made of: the values of its information block,
// its battery, whether a receiver model has its mouse linked, and where it
// keeps its memory between runs. Set from "--sim mouse:key=value,..." or
// directly by tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/fault_option.h"
#include "sim/sim_options.h"

namespace zintor::sim {

struct MouseConfig {
  uint16_t firmware = 0x0103;   // the USB version number
  uint16_t sensor = 0x3395;     // sensor identifier
  uint8_t step = 50;            // DPI step
  uint16_t base = 100;          // DPI base
  uint8_t keys = 11;            // key positions
  uint8_t macroUnits = 32;      // macro capacity in units of 128 bytes
  uint8_t battery = 80;         // percent
  bool charging = false;
  bool linked = true;           // receiver models: the mouse behind answers
  uint8_t lightMode = 1;        // the lighting mode code of every factory record (1 breathing, 0 steady)
  std::string stateFile;        // empty: memory lives only as long as the device
  std::vector<FaultStep> faults;  // of the command reports from the first on
};

// The configuration that the options of `request` describe; nothing, with a
// reason in `error`, for an unknown option or a value out of range.
std::optional<MouseConfig> ParseMouseConfig(const SimRequest& request, bool receiverModel, std::string* error);

// The options a simulated mouse takes, one a line, for a program's help.
std::string MouseOptionsHelp();

}  // namespace zintor::sim

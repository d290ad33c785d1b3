#pragma once
// The file in which a simulated mouse keeps its memory between runs, as a
// real one keeps it while unplugged: a JSON document with each writable area
// as hex text.

#include <string>

#include "sim/mouse_memory.h"

namespace zintor::sim {

enum class StateLoad { Loaded, Missing, Invalid };

// Fills the writable areas of `memory` from `path`. An area of another size
// than the device's is taken as far as it fits. Invalid leaves `memory` as it
// was and says why in `error`.
StateLoad LoadMouseState(const std::string& path, MouseMemory& memory, std::string* error);

// Writes the writable areas to a temporary file beside `path`, then renames
// it over `path`.
bool SaveMouseState(const std::string& path, const MouseMemory& memory, std::string* error);

}  // namespace zintor::sim

#pragma once
// The command line of the tray program:
//   zintor [--demo] [--sim NAME[:key=value,...]]... [--only-sim] [--tray] [--trace]
//          [--screenshot FILE [--after MS]] [--report-startup] [--lang CODE] [--help]
//   zintor --autostart on|off
//   zintor --version
// Qt-free, so that it can be tested as a table.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zintor::app {

inline constexpr int kDefaultScreenshotDelayMs = 1500;
inline constexpr int kMaxScreenshotDelayMs = 600000;

struct ProgramOptions {
  bool demo = false;       // the simulated mouse is plugged in
  bool onlySim = false;    // real devices are not looked for
  bool tray = false;       // start in the tray
  bool trace = false;
  bool reportStartup = false;  // print when the first device page is shown
  bool help = false;
  bool version = false;
  std::optional<bool> autostart;  // --autostart on|off: set it and leave
  std::vector<std::string> simRequests;
  std::string screenshot;  // render the main window into this PNG and leave
  int afterMs = kDefaultScreenshotDelayMs;
  std::string language;    // a language for this start only ("de", "zh_CN")
  int startPage = 1;       // the device page shown first (--page)
};

struct ParsedOptions {
  std::optional<ProgramOptions> options;
  std::string error;  // when there are none
};

// `args` without the program name.
ParsedOptions ParseProgramOptions(const std::vector<std::string>& args);

// The simulated devices to plug in: the --sim texts, or with --demo and none
// given, the mouse on its cable.
std::vector<std::string> SimSpecsToUse(const ProgramOptions& options);

// Whether a window can be shown: an X or Wayland display, or a Qt platform
// chosen explicitly. `env` reads a variable (empty when unset).
bool HasDisplay(const std::function<std::string(const char*)>& env);

const char* ProgramUsage();

}  // namespace zintor::app

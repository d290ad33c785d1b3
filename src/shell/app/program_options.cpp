#include "shell/app/program_options.h"

#include <charconv>

namespace zintor::app {

ParsedOptions ParseProgramOptions(const std::vector<std::string>& args) {
  ProgramOptions options;
  bool afterGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--only-sim") {
      options.onlySim = true;
    } else if (arg == "--tray") {
      options.tray = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--report-startup") {
      options.reportStartup = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--autostart") {
      if (!value(text) || (text != "on" && text != "off")) return {std::nullopt, "--autostart needs on or off"};
      options.autostart = text == "on";
    } else if (arg == "--sim") {
      if (!value(text) || text.empty()) return {std::nullopt, "--sim needs a device (mouse, mouse-receiver, second-receiver, mouse-pad, keyboard, keyboard-receiver, headset)"};
      options.simRequests.push_back(text);
    } else if (arg == "--page") {
      if (!value(text) || text.size() > 2 || text.empty() ||
          text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 || std::stoi(text) > 10) {
        return {std::nullopt, "--page needs a page number from 1 to 10"};
      }
      options.startPage = std::stoi(text);
    } else if (arg == "--lang") {
      if (!value(text) || text.empty()) return {std::nullopt, "--lang needs a language (en, de, zh_CN)"};
      options.language = text;
    } else if (arg == "--screenshot") {
      if (!value(text) || text.empty()) return {std::nullopt, "--screenshot needs a file"};
      options.screenshot = text;
    } else if (arg == "--after") {
      int ms = -1;
      const bool got = value(text);
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
      if (!got || error != std::errc() || end != text.data() + text.size() || ms < 0 || ms > kMaxScreenshotDelayMs) {
        return {std::nullopt, "--after needs milliseconds (0 to 600000)"};
      }
      options.afterMs = ms;
      afterGiven = true;
    } else {
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
  }
  if (afterGiven && options.screenshot.empty()) return {std::nullopt, "--after goes with --screenshot"};
  return {options, {}};
}

std::vector<std::string> SimSpecsToUse(const ProgramOptions& options) {
  if (options.simRequests.empty() && options.demo) return {"mouse"};
  return options.simRequests;
}

bool HasDisplay(const std::function<std::string(const char*)>& env) {
  return !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty() || !env("QT_QPA_PLATFORM").empty();
}

const char* ProgramUsage() {
  return "usage: zintor [--demo] [--sim NAME[:key=value,...]]... [--only-sim] [--tray] [--trace]\n"
         "              [--screenshot FILE [--after MS]] [--report-startup] [--lang CODE] [--page N]\n"
         "\n"
         "  --demo              plug in the simulated mouse (unless --sim names devices)\n"
         "  --sim NAME[:k=v,…]  plug in a simulated device: mouse, mouse-receiver, second-receiver,\n"
         "                      mouse-pad, keyboard, keyboard-receiver, headset\n"
         "                      (its options, faults among them: zintorctl --help)\n"
         "  --only-sim          do not look for real devices\n"
         "  --page N            start on page N: 1 lighting, 6 the headset's sound, 7 its voice\n"
         "                      changer, 9 about (default 1)\n"
         "  --tray              start in the tray; the window opens from the tray icon\n"
         "  --trace             the diagnostic trace on standard error (also ZINTOR_TRACE=1)\n"
         "  --screenshot FILE   draw the main window offscreen into a PNG after MS milliseconds\n"
         "                      (default 1500) and leave; needs no display\n"
         "  --report-startup    print once how long the first device page took to show, and\n"
         "                      at the end the longest turn of the event loop\n"
         "  --lang CODE         this start in another language (en, de, zh_CN); the stored choice stays\n"
         "\n"
         "usage: zintor --autostart on|off\n"
         "  --autostart on|off  start zintor --tray with the desktop session, or stop it\n"
         "  --version           print the version\n"
         "  --help              print this text\n"
         "\n"
         "ZINTOR_DATA_DIR names the program's data folder (skin, default documents) when it is\n"
         "neither ../share/zintor beside the program nor the data/ of the source tree it was built from.\n";
}

}  // namespace zintor::app

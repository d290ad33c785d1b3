#pragma once
// The tray program's entry point: options, the HID backend (real devices
// and the simulator), the single-instance guard, the private fonts, the
// interface resources, the messages on the session bus, the main window and
// the event loop, and the way out: the tray menu's "exit", SIGINT or
// SIGTERM, or a screenshot taken.

namespace zintor::app {

// Returns the process's exit status: 0, 1 when the program cannot run here
// (no display, no main window), 2 for a wrong command line.
int RunProgram(int argc, char** argv);

}  // namespace zintor::app

#pragma once
// Starting the program with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/io.zintor.PyrelDevice.desktop, that runs
// "PROGRAM --tray". Turning it off removes the entry, or, when the system
// provides one of the same name ($XDG_CONFIG_DIRS), hides it with an entry
// holding Hidden=true, as the autostart rules ask.

#include <string>
#include <string_view>

namespace zintor::platform {

inline constexpr std::string_view kAutostartEntryName = "io.zintor.PyrelDevice.desktop";

// $XDG_CONFIG_HOME (or ~/.config) + "/autostart/" + the entry's name.
std::string AutostartEntryPath();

// Whether the session will start the program: the user's entry, or else the
// system's, exists and is not hidden.
bool IsAutostartEnabled();

// Writes or removes the user's entry. `program` is the executable the entry
// runs. False with a reason in `error` when the entry cannot be written or
// removed, or `program` cannot stand in an entry.
bool SetAutostart(bool enabled, std::string_view program, std::string* error);

// SetAutostart for the running executable.
bool SetAutostartForThisProgram(bool enabled, std::string* error);

// The entry's text for `program`; empty when the path holds a character an
// entry cannot carry (a line break, a control character).
std::string AutostartEntryText(std::string_view program);

// `argument` as one argument of an Exec line, quoted and escaped when it
// needs to be; empty for what an entry cannot carry.
std::string ExecArgument(std::string_view argument);

}  // namespace zintor::platform

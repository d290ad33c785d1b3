#pragma once
// News of hidraw nodes coming and going. The udev daemon's events are the
// first choice: they come once a node is set up, permissions included.
// Without a running daemon (a container, a minimal system) the folder of
// device nodes is watched with inotify instead: the kernel makes and removes
// the nodes there itself, and a later change of their permissions shows too.

#include <memory>
#include <string>

#include "hid/hotplug_source.h"

namespace zintor::hid {

struct HidrawWatchPlaces {
  std::string devRoot = "/dev";
  // Present while the udev daemon runs.
  std::string udevControl = "/run/udev/control";
};

// The udev monitor when the daemon runs, else inotify on the node folder;
// nothing when neither can be had (the caller then polls). Says which in a
// trace line.
std::unique_ptr<HotplugSource> WatchHidrawNodes(const HidrawWatchPlaces& places);

// Each on its own, for tests and for the choice above.
std::unique_ptr<HotplugSource> WatchHidrawWithUdev();
std::unique_ptr<HotplugSource> WatchHidrawWithInotify(const std::string& devRoot);

}  // namespace zintor::hid

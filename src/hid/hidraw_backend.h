#pragma once
// HID access through Linux hidraw. Interfaces are listed from sysfs
// (class/hidraw/hidrawN/device: "uevent" for the identifiers, the parent USB
// interface's "bInterfaceNumber", the USB device's "bcdDevice", and
// "report_descriptor"), one path per top-level collection. A hidraw node
// carries every collection of its interface, so an opened collection keeps
// only the input reports whose identifiers belong to it. Each node's
// descriptor is parsed once while the node lives.

#include <functional>
#include <string>

#include "hid/hid_backend.h"
#include "hid/hidraw_node_cache.h"

namespace zintor::hid {

struct HidrawEnvironment {
  std::string sysfsRoot = "/sys";
  std::string devRoot = "/dev";
  // Present while the udev daemon runs (its events are then followed).
  std::string udevControl = "/run/udev/control";
  // Opens a device node with open(2) flags; returns a descriptor or -1.
  // Tests put a socket pair in place of the node.
  std::function<int(const std::string& node, int flags)> openNode;
};

class HidrawBackend final : public HidBackend {
 public:
  explicit HidrawBackend(HidrawEnvironment environment = {});

  std::optional<std::vector<std::string>> EnumeratePaths() override;
  // Reads only "uevent" of a node whose identifiers are not wanted.
  std::optional<std::vector<std::string>> EnumeratePathsOf(const IdFilter& wanted) override;
  std::unique_ptr<HotplugSource> WatchChanges() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, const HidOpenMode& mode) override;
  bool Exists(const std::string& path) override;
  bool Handles(const std::string& path) const override;
  // From sysfs alone: works without access to the device node.
  std::optional<HidInterfaceInfo> Inspect(const std::string& path) override;

 private:
  struct PathInfo {
    HidAttributes attributes;
    HidCollection collection;
    bool usesReportIds = false;
  };
  // Sysfs facts of the collection a path names, checked against its tags.
  std::optional<PathInfo> ReadPathInfo(const std::string& path);

  HidrawEnvironment env_;
  HidrawNodeCache cache_;
};

}  // namespace zintor::hid

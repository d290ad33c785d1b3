#pragma once
// HID access through Linux hidraw. Interfaces are listed from sysfs
// (class/hidraw/hidrawN/device: "uevent" for the identifiers, the parent USB
// interface's "bInterfaceNumber", the USB device's "bcdDevice", and
// "report_descriptor"), one path per top-level collection. A hidraw node
// carries every collection of its interface, so an opened collection keeps
// only the input reports whose identifiers belong to it.

#include <functional>
#include <string>

#include "hid/hid_backend.h"

namespace zintor::hid {

struct HidrawEnvironment {
  std::string sysfsRoot = "/sys";
  std::string devRoot = "/dev";
  // Opens a device node with open(2) flags; returns a descriptor or -1.
  // Tests put a socket pair in place of the node.
  std::function<int(const std::string& node, int flags)> openNode;
};

class HidrawBackend final : public HidBackend {
 public:
  explicit HidrawBackend(HidrawEnvironment environment = {});

  std::optional<std::vector<std::string>> EnumeratePaths() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, const HidOpenMode& mode) override;
  bool Exists(const std::string& path) override;
  bool Handles(const std::string& path) const override;

 private:
  HidrawEnvironment env_;
};

}  // namespace zintor::hid

#pragma once
// What sysfs tells of a hidraw node (class/hidraw/<node>/device): the
// identifiers in "uevent", the USB interface number and device release of its
// parents, and its report descriptor.

#include <optional>
#include <string>

#include "hid/hid_backend.h"

namespace zintor::hid {

// Who sits behind a node name now. A node number is reused after an unplug,
// so the name alone says nothing; the HID device's own sysfs folder carries
// an instance number that is new at every plug.
struct HidrawIdentity {
  HidAttributes ids;       // vendor and product only
  std::string deviceFolder;  // the canonical sysfs folder of the HID device
  bool operator==(const HidrawIdentity& other) const {
    return ids.vendorId == other.ids.vendorId && ids.productId == other.ids.productId &&
           deviceFolder == other.deviceFolder;
  }
};

struct HidrawNodeInfo {
  HidAttributes attributes;
  uint16_t interfaceNumber = 0;
  ReportDescriptor descriptor;
};

// "hidraw3" -> 3; -1 for any other name.
int HidrawNumber(const std::string& name);

// From "uevent" and the folder link alone; nothing when the node is gone or
// is not a HID device.
std::optional<HidrawIdentity> ReadHidrawIdentity(const std::string& sysfsRoot, const std::string& name);

// Reads and parses the report descriptor, with the numbers of the parents;
// nothing (and a trace) when the descriptor is unreadable or malformed.
std::optional<HidrawNodeInfo> ReadHidrawNode(const std::string& sysfsRoot, const std::string& name,
                                             const HidrawIdentity& identity);

}  // namespace zintor::hid

#include "hid/discovery.h"

#include "hid/hid_path.h"
#include "hid/supported_interfaces.h"
#include "platform/trace.h"

namespace zintor::hid {
namespace {

bool SameNumbers(const DEVICE_IDENTITY& a, const DEVICE_IDENTITY& b) {
  return a.vendorId == b.vendorId && a.productId == b.productId && a.collectionNumber == b.collectionNumber &&
         a.interfaceNumber == b.interfaceNumber;
}

bool SameNumbersAndUsage(const DEVICE_IDENTITY& a, const DEVICE_IDENTITY& b) {
  return SameNumbers(a, b) && a.usagePage == b.usagePage && a.usage == b.usage;
}

}  // namespace

DeviceDiscovery::DeviceDiscovery(HidBackend& backend)
    : backend_(backend), probe_(backend), slots_(g_supportedInterfaces.begin(), g_supportedInterfaces.end()) {}

bool DeviceDiscovery::PreMatch(const DEVICE_IDENTITY& candidate) const {
  bool inTable = false;
  for (const DEVICE_IDENTITY& row : g_supportedInterfaces) inTable = inTable || SameNumbers(row, candidate);
  if (!inTable) return false;
  for (const DEVICE_IDENTITY& slot : slots_) {
    if (SameNumbers(slot, candidate) && slot.IsFree()) return true;
  }
  return false;
}

std::optional<int> DeviceDiscovery::BindInterface(DEVICE_IDENTITY& candidate) {
  const DEVICE_IDENTITY* row = nullptr;
  for (const DEVICE_IDENTITY& r : g_supportedInterfaces) {
    if (SameNumbersAndUsage(r, candidate)) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return std::nullopt;
  candidate.kind = row->kind;
  candidate.role = row->role;
  for (size_t i = 0; i < slots_.size(); ++i) {
    DEVICE_IDENTITY& slot = slots_[i];
    if (SameNumbersAndUsage(slot, candidate) && slot.IsFree()) {
      slot.connected = 1;
      slot.path = candidate.path;
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

bool DeviceDiscovery::AllSlotsBound() const {
  for (const DEVICE_IDENTITY& slot : slots_) {
    if (slot.IsFree()) return false;
  }
  return true;
}

bool DeviceDiscovery::DiscoverOnce(const std::function<void(int slot)>& onBound) {
  unopened_ = 0;
  if (AllSlotsBound()) return true;
  // PreMatch wants a row with the identifiers: other interfaces are skipped
  // before anything but their identifiers is read.
  const auto inTable = [](uint16_t vendorId, uint16_t productId) {
    for (const DEVICE_IDENTITY& row : g_supportedInterfaces) {
      if (row.vendorId == vendorId && row.productId == productId) return true;
    }
    return false;
  };
  if (!probe_.EnumerateHidPaths(inTable)) {
    trace::Line("discovery: listing the HID interfaces failed");
    return false;
  }
  while (auto path = probe_.NextPath()) {
    DEVICE_IDENTITY candidate;
    candidate.vendorId = ParseIdFromPath(*path, "vid_");
    candidate.productId = ParseIdFromPath(*path, "pid_");
    candidate.collectionNumber = ParseIdFromPath(*path, "&col");
    candidate.interfaceNumber = ParseIdFromPath(*path, "&mi_");
    candidate.path = *path;
    if (!PreMatch(candidate)) continue;
    if (probe_.Open(candidate.path, hid::kOpenReadOnly)) {
      candidate.vendorId = probe_.Attributes().vendorId;
      candidate.productId = probe_.Attributes().productId;
      candidate.usagePage = probe_.Capabilities().usagePage;
      candidate.usage = probe_.Capabilities().usage;
      if (const auto slot = BindInterface(candidate)) {
        trace::Printf("discovery: slot %d bound to %s", *slot, candidate.path.c_str());
        if (onBound) onBound(*slot);
      }
    } else {
      ++unopened_;
    }
    probe_.Close();
  }
  probe_.FreePaths();
  return true;
}

void DeviceDiscovery::CheckPresence(const std::function<void(int slot)>& onLost) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    DEVICE_IDENTITY& slot = slots_[i];
    if (slot.connected != 1 || backend_.Exists(slot.path)) continue;
    trace::Printf("discovery: slot %zu lost (%s)", i, slot.path.c_str());
    slot.connected = 0;
    slot.path.clear();
    if (onLost) onLost(static_cast<int>(i));
  }
}

}  // namespace zintor::hid

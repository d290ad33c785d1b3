// The reasons behind discovery's choices, for users whose device does not appear.

#include "hid/discovery.h"
#include "hid/hid_path.h"
#include "hid/supported_interfaces.h"

namespace zintor::hid {

const char* BindVerdictText(BindVerdict verdict) {
  switch (verdict) {
    case BindVerdict::Bound: return "bound";
    case BindVerdict::UnknownIdentifiers: return "identifiers unknown";
    case BindVerdict::CollectionUnused: return "a collection the program does not use";
    case BindVerdict::CannotOpen: return "cannot be opened (no access to the device node?)";
    case BindVerdict::UsageDiffers: return "usage differs";
    case BindVerdict::SlotTaken: return "slot taken";
  }
  return "";
}

BindExplanation DeviceDiscovery::ExplainBinding(const std::string& path, const std::optional<HidInterfaceInfo>& info,
                                                bool opens) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].connected == 1 && slots_[i].path == path) return {BindVerdict::Bound, static_cast<int>(i), -1};
  }
  const uint16_t vendorId = ParseIdFromPath(path, "vid_");
  const uint16_t productId = ParseIdFromPath(path, "pid_");
  const uint16_t interfaceNumber = ParseIdFromPath(path, "&mi_");
  const uint16_t collectionNumber = ParseIdFromPath(path, "&col");
  bool knownProduct = false;
  int numbersRow = -1;
  int usageRow = -1;
  for (size_t i = 0; i < g_supportedInterfaces.size(); ++i) {
    const DEVICE_IDENTITY& row = g_supportedInterfaces[i];
    if (row.vendorId != vendorId || row.productId != productId) continue;
    knownProduct = true;
    if (row.interfaceNumber != interfaceNumber || row.collectionNumber != collectionNumber) continue;
    if (numbersRow < 0) numbersRow = static_cast<int>(i);
    if (info && usageRow < 0 && row.usagePage == info->collection.usagePage && row.usage == info->collection.usage &&
        row.vendorId == info->attributes.vendorId && row.productId == info->attributes.productId) {
      usageRow = static_cast<int>(i);
    }
  }
  if (numbersRow < 0) return {knownProduct ? BindVerdict::CollectionUnused : BindVerdict::UnknownIdentifiers, -1, -1};
  if (!info || !opens) return {BindVerdict::CannotOpen, -1, numbersRow};
  if (usageRow < 0) return {BindVerdict::UsageDiffers, -1, numbersRow};
  return {BindVerdict::SlotTaken, -1, usageRow};
}

}  // namespace zintor::hid

#include "update/forced_update.h"

#include "hid/device_models.h"
#include "platform/folders.h"

namespace zintor::update {

std::optional<std::string> ForcedUpdaterName(uint16_t productId, uint16_t version) {
  if (version >= kOldestSupportedFirmware) return std::nullopt;
  for (const hid::DeviceModel& model : hid::DeviceModels()) {
    if (model.productId != productId || model.family != hid::DeviceFamily::Mouse || !model.firmwareChecked) continue;
    return std::string(hid::IsReceiver(model) ? kReceiverUpdaterName : kMouseUpdaterName);
  }
  return std::nullopt;
}

std::string UpdaterFolder() { return platform::FolderOf(platform::ExecutablePath()) + "Update/"; }

}  // namespace zintor::update

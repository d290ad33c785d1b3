#pragma once
// The forced firmware update: a mouse (on its cable or its receiver) whose
// firmware is older than the oldest supported version is offered its
// updater program at once. The updaters live in the program's "Update"
// folder; one that is not installed offers nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace zintor::update {

inline constexpr uint16_t kOldestSupportedFirmware = 0x0103;
inline constexpr const char* kMouseUpdaterName = "mouse-firmware-updater";
inline constexpr const char* kReceiverUpdaterName = "receiver-firmware-updater";
// What the updater is started with.
inline constexpr const char* kForcedUpdateArgument = "On the upgrade";

// The updater's file name for the product `productId` reporting `version`;
// nothing when no update is forced (a newer version, or not a mouse whose
// firmware is checked).
std::optional<std::string> ForcedUpdaterName(uint16_t productId, uint16_t version);

// The program's folder + "Update/".
std::string UpdaterFolder();

}  // namespace zintor::update

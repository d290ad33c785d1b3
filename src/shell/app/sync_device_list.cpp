#include "shell/app/sync_device_list.h"

#include <array>

#include "shell/pages/device_page.h"

namespace zintor::app {
namespace {

// The order in which the families take the synchronised colour.
constexpr std::array<Family, kFamilyCount> kApplyOrder = {Family::Mice, Family::MousePads, Family::Headsets,
                                                          Family::Keyboards};

}  // namespace

void SyncDeviceList::Add(devices::CTessarinUSBDevice* device, Family family) {
  auto entry = std::make_unique<Entry>();
  entry->device = device;
  entry->family = family;
  std::lock_guard lock(mutex_);
  entries_.push_back(std::move(entry));
}

SyncDeviceList::Entry* SyncDeviceList::Find(const devices::CTessarinUSBDevice* device) const {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) {
    if (entry->device == device) return entry.get();
  }
  return nullptr;
}

void SyncDeviceList::SetConnected(const devices::CTessarinUSBDevice* device, bool connected) {
  if (Entry* entry = Find(device)) entry->connected = connected;
}

void SyncDeviceList::SetTakesPart(const devices::CTessarinUSBDevice* device, bool takesPart) {
  if (Entry* entry = Find(device)) entry->takesPart = takesPart;
}

bool SyncDeviceList::TakesPart(const devices::CTessarinUSBDevice* device) const {
  const Entry* entry = Find(device);
  return entry != nullptr && entry->takesPart;
}

void SyncDeviceList::AllConnectedTakePart() {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) entry->takesPart = entry->connected.load();
}

void SyncDeviceList::ClearTakingPart() {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) entry->takesPart = false;
}

void SyncDeviceList::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

bool SyncDeviceList::AnyParticipant() {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) {
    if (entry->connected && entry->takesPart) return true;
  }
  return false;
}

void SyncDeviceList::Apply(uint32_t packedColour) {
  const devices::ZoneColour colour = {static_cast<uint8_t>(packedColour), static_cast<uint8_t>(packedColour >> 8),
                                      static_cast<uint8_t>(packedColour >> 16),
                                      static_cast<uint8_t>(packedColour >> 24)};
  std::lock_guard lock(mutex_);
  for (const Family family : kApplyOrder) {
    for (const auto& entry : entries_) {
      if (entry->family != family || !entry->takesPart) continue;
      // The zone colours have their own lock; the device's refresh shows them.
      for (int zone = 0; zone < entry->device->ZoneCount(); ++zone) entry->device->SetZoneColour(zone, colour);
    }
  }
}

}  // namespace zintor::app

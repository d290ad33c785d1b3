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

void SyncDeviceList::SetParticipantsChanged(std::function<void()> changed) {
  std::lock_guard lock(mutex_);
  changed_ = std::move(changed);
}

void SyncDeviceList::Changed() {
  std::function<void()> changed;
  {
    std::lock_guard lock(mutex_);
    changed = changed_;
  }
  if (changed) changed();
}

void SyncDeviceList::SetConnected(const devices::CTessarinUSBDevice* device, bool connected) {
  Entry* entry = Find(device);
  if (entry == nullptr || entry->connected.exchange(connected) == connected) return;
  Changed();
}

void SyncDeviceList::SetTakesPart(const devices::CTessarinUSBDevice* device, bool takesPart) {
  Entry* entry = Find(device);
  if (entry == nullptr || entry->takesPart.exchange(takesPart) == takesPart) return;
  Changed();
}

bool SyncDeviceList::TakesPart(const devices::CTessarinUSBDevice* device) const {
  const Entry* entry = Find(device);
  return entry != nullptr && entry->takesPart;
}

void SyncDeviceList::AllConnectedTakePart() {
  {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_) entry->takesPart = entry->connected.load();
  }
  Changed();
}

void SyncDeviceList::ClearTakingPart() {
  {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_) entry->takesPart = false;
  }
  Changed();
}

void SyncDeviceList::Clear() {
  {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }
  Changed();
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

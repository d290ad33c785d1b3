#pragma once
// The device objects as the lighting sync worker sees them: which are
// connected and which take part in synchronised lighting. The interface
// thread appends and flips flags while the worker reads; the list is guarded
// by a lock and the flags are atomic.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "shell/app/slot_rules.h"
#include "shell/monitor/lighting_sync_worker.h"

namespace zintor::devices {
class CTessarinUSBDevice;
}

namespace zintor::app {

class SyncDeviceList : public monitor::SyncTargets {
 public:
  // Interface thread.
  void Add(devices::CTessarinUSBDevice* device, Family family);
  void SetConnected(const devices::CTessarinUSBDevice* device, bool connected);
  void SetTakesPart(const devices::CTessarinUSBDevice* device, bool takesPart);
  bool TakesPart(const devices::CTessarinUSBDevice* device) const;
  // Every connected device takes part.
  void AllConnectedTakePart();
  void ClearTakingPart();
  // Forgets every device (before they go).
  void Clear();

  // Sync worker.
  bool AnyParticipant() override;
  void Apply(uint32_t packedColour) override;
  void SetParticipantsChanged(std::function<void()> changed) override;

 private:
  struct Entry {
    devices::CTessarinUSBDevice* device;
    Family family;
    std::atomic<bool> connected{false};
    std::atomic<bool> takesPart{false};
  };
  Entry* Find(const devices::CTessarinUSBDevice* device) const;
  // Tells the worker; with no lock of the list held.
  void Changed();

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::function<void()> changed_;
};

}  // namespace zintor::app

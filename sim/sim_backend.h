#pragma once
// The simulator behind the HID backend interface. Each simulated device is
// listed under paths that carry the same tags as real ones:
// "sim:mouse#vid_1209&pid_0001&mi_01&col02".

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hid/hid_backend.h"
#include "sim/sim_device.h"

namespace zintor::sim {


class SimBackend final : public hid::HidBackend {
 public:
  SimBackend();

  // Adds a device; it is listed while plugged in. Adding it, plugging and
  // unplugging it are announced to every watcher, as a hot-plug would be.
  void Add(std::shared_ptr<SimDevice> device);
  std::shared_ptr<SimDevice> Find(const std::string& name) const;
  std::vector<std::shared_ptr<SimDevice>> Devices() const;

  std::optional<std::vector<std::string>> EnumeratePaths() override;
  std::unique_ptr<hid::HidDevice> Open(const std::string& path, const hid::HidOpenMode& mode) override;
  bool Exists(const std::string& path) override;
  bool Handles(const std::string& path) const override;
  std::unique_ptr<hid::HotplugSource> WatchChanges() override;

 private:
  struct Watchers;
  std::shared_ptr<SimDevice> DeviceOfPath(const std::string& path) const;

  // Shared with the devices' plug listeners, which may outlive the backend.
  std::shared_ptr<Watchers> watchers_;

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<SimDevice>> devices_;
};

}  // namespace zintor::sim

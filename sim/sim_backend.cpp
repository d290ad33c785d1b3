#include "sim/sim_backend.h"

#include <algorithm>

#include "hid/hid_path.h"

namespace zintor::sim {
namespace {

// The host's handle on one collection of a simulated device.
class SimHidDevice final : public hid::HidDevice {
 public:
  SimHidDevice(std::shared_ptr<SimDevice> device, std::shared_ptr<SimEndpoint> endpoint,
               const hid::HidCollection& collection)
      : device_(std::move(device)), endpoint_(std::move(endpoint)), collection_(collection) {}

  ~SimHidDevice() override { device_->Disconnect(endpoint_.get()); }

  hid::HidAttributes Attributes() const override { return device_->Attributes(); }
  const hid::HidCollection& Collection() const override { return collection_; }

  std::optional<size_t> Read(std::span<uint8_t> buffer, int timeoutMs) override {
    auto report = endpoint_->Pop(timeoutMs);
    if (!report) return std::nullopt;
    const size_t copied = std::min(report->size(), buffer.size());
    std::copy_n(report->begin(), copied, buffer.begin());
    return copied;
  }

  std::optional<size_t> Write(std::span<const uint8_t> report, int) override {
    if (endpoint_->Woken()) return std::nullopt;
    if (!device_->Receive(endpoint_->InterfaceNumber(), endpoint_->CollectionNumber(), report)) return std::nullopt;
    return report.size();
  }

  void Wake() override { endpoint_->Wake(); }

 private:
  std::shared_ptr<SimDevice> device_;
  std::shared_ptr<SimEndpoint> endpoint_;
  hid::HidCollection collection_;
};

// A watcher's end of the announcements, shared with the backend's list.
class SimHotplugSource final : public hid::HotplugSource {
 public:
  explicit SimHotplugSource(std::shared_ptr<hid::NotifiedHotplugSource> source) : source_(std::move(source)) {}
  int Fd() const override { return source_->Fd(); }
  bool TakeChanges() override { return source_->TakeChanges(); }
  std::string Describe() const override { return source_->Describe(); }

 private:
  std::shared_ptr<hid::NotifiedHotplugSource> source_;
};

}  // namespace

struct SimBackend::Watchers {
  std::mutex mutex;
  std::vector<std::weak_ptr<hid::NotifiedHotplugSource>> sources;

  void Announce() {
    std::lock_guard lock(mutex);
    std::erase_if(sources, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : sources) {
      if (auto source = weak.lock()) source->Notify();
    }
  }
};

SimBackend::SimBackend() : watchers_(std::make_shared<Watchers>()) {}

void SimBackend::Add(std::shared_ptr<SimDevice> device) {
  device->SetPlugListener([watchers = std::weak_ptr<Watchers>(watchers_)] {
    if (auto alive = watchers.lock()) alive->Announce();
  });
  const bool plugged = device->IsPlugged();
  {
    std::lock_guard lock(mutex_);
    devices_.push_back(std::move(device));
  }
  if (plugged) watchers_->Announce();
}

std::unique_ptr<hid::HotplugSource> SimBackend::WatchChanges() {
  auto source = std::make_shared<hid::NotifiedHotplugSource>("simulator");
  if (!source->IsValid()) return nullptr;
  {
    std::lock_guard lock(watchers_->mutex);
    watchers_->sources.push_back(source);
  }
  return std::make_unique<SimHotplugSource>(std::move(source));
}

std::shared_ptr<SimDevice> SimBackend::Find(const std::string& name) const {
  std::lock_guard lock(mutex_);
  for (const auto& device : devices_) {
    if (device->Name() == name) return device;
  }
  return nullptr;
}

std::vector<std::shared_ptr<SimDevice>> SimBackend::Devices() const {
  std::lock_guard lock(mutex_);
  return devices_;
}

std::optional<std::vector<std::string>> SimBackend::EnumeratePaths() {
  std::vector<std::string> paths;
  for (const auto& device : Devices()) {
    if (!device->IsPlugged()) continue;
    for (const SimInterface& interface : device->Interfaces()) {
      for (size_t i = 0; i < interface.descriptor.collections.size(); ++i) {
        paths.push_back(device->PathOf(interface.number, static_cast<uint16_t>(i + 1)));
      }
    }
  }
  return paths;
}

std::shared_ptr<SimDevice> SimBackend::DeviceOfPath(const std::string& path) const {
  if (!Handles(path)) return nullptr;
  const std::string name(hid::PathNode(path).substr(std::string_view(kSimPathPrefix).size()));
  auto device = Find(name);
  if (!device) return nullptr;
  const hid::HidAttributes attributes = device->Attributes();
  if (hid::ParseIdFromPath(path, "vid_") != attributes.vendorId ||
      hid::ParseIdFromPath(path, "pid_") != attributes.productId) {
    return nullptr;
  }
  return device;
}

std::unique_ptr<hid::HidDevice> SimBackend::Open(const std::string& path, const hid::HidOpenMode&) {
  auto device = DeviceOfPath(path);
  if (!device) return nullptr;
  const uint16_t interfaceNumber = hid::ParseIdFromPath(path, "&mi_");
  const uint16_t collectionNumber = hid::ParseIdFromPath(path, "&col");
  const hid::HidCollection* collection = device->Collection(interfaceNumber, collectionNumber);
  if (collection == nullptr) return nullptr;
  auto endpoint = device->Connect(interfaceNumber, collectionNumber);
  if (!endpoint) return nullptr;
  return std::make_unique<SimHidDevice>(device, std::move(endpoint), *collection);
}

bool SimBackend::Exists(const std::string& path) {
  auto device = DeviceOfPath(path);
  return device && device->IsPlugged() &&
         device->Collection(hid::ParseIdFromPath(path, "&mi_"), hid::ParseIdFromPath(path, "&col")) != nullptr;
}

bool SimBackend::Handles(const std::string& path) const { return path.rfind(kSimPathPrefix, 0) == 0; }

}  // namespace zintor::sim

#include "hid/hid_backend.h"

#include <mutex>

#include "hid/hid_path.h"
#include "hid/hidraw_backend.h"

namespace zintor::hid {

std::optional<HidInterfaceInfo> HidBackend::Inspect(const std::string& path) {
  const auto device = Open(path, HidOpenMode{false, false, true, false});
  if (!device) return std::nullopt;
  return HidInterfaceInfo{device->Attributes(), device->Collection()};
}

std::optional<std::vector<std::string>> HidBackend::EnumeratePathsOf(const IdFilter& wanted) {
  auto paths = EnumeratePaths();
  if (!paths || !wanted) return paths;
  std::erase_if(*paths, [&](const std::string& path) {
    return !wanted(ParseIdFromPath(path, "vid_"), ParseIdFromPath(path, "pid_"));
  });
  return paths;
}

std::unique_ptr<HotplugSource> HidBackend::WatchChanges() { return nullptr; }

std::optional<std::vector<std::string>> CompositeBackend::EnumeratePaths() { return EnumeratePathsOf({}); }

std::optional<std::vector<std::string>> CompositeBackend::EnumeratePathsOf(const IdFilter& wanted) {
  std::vector<std::string> all;
  for (const auto& backend : backends_) {
    auto paths = wanted ? backend->EnumeratePathsOf(wanted) : backend->EnumeratePaths();
    if (!paths) return std::nullopt;
    all.insert(all.end(), paths->begin(), paths->end());
  }
  return all;
}

std::unique_ptr<HotplugSource> CompositeBackend::WatchChanges() {
  std::vector<std::unique_ptr<HotplugSource>> sources;
  for (const auto& backend : backends_) {
    auto source = backend->WatchChanges();
    if (!source) return nullptr;
    sources.push_back(std::move(source));
  }
  return CombineHotplugSources(std::move(sources));
}

std::unique_ptr<HidDevice> CompositeBackend::Open(const std::string& path, const HidOpenMode& mode) {
  HidBackend* backend = Find(path);
  return backend ? backend->Open(path, mode) : nullptr;
}

bool CompositeBackend::Exists(const std::string& path) {
  HidBackend* backend = Find(path);
  return backend != nullptr && backend->Exists(path);
}

bool CompositeBackend::Handles(const std::string& path) const { return Find(path) != nullptr; }

std::optional<HidInterfaceInfo> CompositeBackend::Inspect(const std::string& path) {
  HidBackend* backend = Find(path);
  return backend ? backend->Inspect(path) : std::nullopt;
}

HidBackend* CompositeBackend::Find(const std::string& path) const {
  for (const auto& backend : backends_) {
    if (backend->Handles(path)) return backend.get();
  }
  return nullptr;
}

namespace {

std::mutex& DefaultMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<HidBackend>& DefaultSlot() {
  static std::shared_ptr<HidBackend> backend;
  return backend;
}

}  // namespace

HidBackend& DefaultHidBackend() {
  std::lock_guard lock(DefaultMutex());
  auto& slot = DefaultSlot();
  if (!slot) slot = std::make_shared<HidrawBackend>();
  return *slot;
}

void SetDefaultHidBackend(std::shared_ptr<HidBackend> backend) {
  std::lock_guard lock(DefaultMutex());
  DefaultSlot() = std::move(backend);
}

}  // namespace zintor::hid

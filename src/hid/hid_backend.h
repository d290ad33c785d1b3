#pragma once
// The narrow interface behind which HID access sits: Linux hidraw for real
// devices, the simulator for tests and demonstrations. Callers (the HID
// channel, discovery) never know which one answers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hid/hotplug_source.h"
#include "hid/report_descriptor.h"

namespace zintor::hid {

inline constexpr int kInfinite = -1;  // a time limit that never runs out

struct HidAttributes {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t versionNumber = 0;
};

struct HidOpenMode {
  bool read = true;
  bool write = true;
  bool overlapped = true;
  bool exclusive = false;
};

// The two ways the system opens an interface: for commands, and for
// listening to what the device sends.
inline constexpr HidOpenMode kOpenReadWrite{};
inline constexpr HidOpenMode kOpenReadOnly{.write = false};

// One opened top-level collection. Reports start with their report-identifier
// byte (0 for a device without report IDs), as everywhere in the system.
class HidDevice {
 public:
  virtual ~HidDevice() = default;

  virtual HidAttributes Attributes() const = 0;
  virtual const HidCollection& Collection() const = 0;

  // Each returns the number of bytes moved, or nothing on failure, time-out or
  // wake-up. A read copies at most buffer.size() bytes of one report.
  virtual std::optional<size_t> Read(std::span<uint8_t> buffer, int timeoutMs) = 0;
  virtual std::optional<size_t> Write(std::span<const uint8_t> report, int timeoutMs) = 0;

  // Makes every waiting call, and every later one, fail at once. Called from
  // any thread; used when the device is closed while another thread waits.
  virtual void Wake() = 0;
};

// What can be learnt of an interface without using it.
struct HidInterfaceInfo {
  HidAttributes attributes;
  HidCollection collection;
};

class HidBackend {
 public:
  virtual ~HidBackend() = default;

  // The paths of every present top-level collection, or nothing when listing failed.
  virtual std::optional<std::vector<std::string>> EnumeratePaths() = 0;

  // Which vendor and product identifiers a listing is about.
  using IdFilter = std::function<bool(uint16_t vendorId, uint16_t productId)>;
  // The paths of the present collections whose identifiers `wanted` accepts.
  // A backend that knows an interface's identifiers before its descriptor
  // skips the others unread; this one filters the full listing by its tags.
  virtual std::optional<std::vector<std::string>> EnumeratePathsOf(const IdFilter& wanted);

  // News of interfaces coming and going, made before the listing it is to
  // follow; nothing when this backend cannot tell (the caller then polls).
  virtual std::unique_ptr<HotplugSource> WatchChanges();

  virtual std::unique_ptr<HidDevice> Open(const std::string& path, const HidOpenMode& mode) = 0;

  // Whether the interface behind `path` is still present (the loss check).
  virtual bool Exists(const std::string& path) = 0;

  // Whether this backend answers for `path` (used to combine backends).
  virtual bool Handles(const std::string& path) const = 0;

  // The attributes and capabilities of `path`, if possible without opening
  // it for transfers (diagnostics for users whose device is not recognised).
  virtual std::optional<HidInterfaceInfo> Inspect(const std::string& path);
};

// Lists the paths of several backends in turn and sends each call to the
// backend that handles the path.
class CompositeBackend final : public HidBackend {
 public:
  void Add(std::shared_ptr<HidBackend> backend) { backends_.push_back(std::move(backend)); }

  std::optional<std::vector<std::string>> EnumeratePaths() override;
  std::optional<std::vector<std::string>> EnumeratePathsOf(const IdFilter& wanted) override;
  // Every backend's news through one descriptor; nothing when one of them cannot tell.
  std::unique_ptr<HotplugSource> WatchChanges() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, const HidOpenMode& mode) override;
  bool Exists(const std::string& path) override;
  bool Handles(const std::string& path) const override;
  std::optional<HidInterfaceInfo> Inspect(const std::string& path) override;

 private:
  HidBackend* Find(const std::string& path) const;

  std::vector<std::shared_ptr<HidBackend>> backends_;
};

// The backend that channels use when none is given; the programs set it once
// at start-up (hidraw, the simulator, or both).
HidBackend& DefaultHidBackend();
void SetDefaultHidBackend(std::shared_ptr<HidBackend> backend);

}  // namespace zintor::hid

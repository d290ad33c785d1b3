#include "hid/hidraw_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "hid/hid_path.h"
#include "hid/hidraw_hotplug.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace zintor::hid {
namespace {

int OpenFlags(const HidOpenMode& mode) {
  const int access = mode.read && mode.write ? O_RDWR : mode.write ? O_WRONLY : O_RDONLY;
  return access | O_NONBLOCK | O_CLOEXEC;
}

class Deadline {
 public:
  explicit Deadline(int timeoutMs)
      : infinite_(timeoutMs < 0), end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0))) {}

  // Milliseconds left, as poll(2) wants them (-1 for no limit).
  int Remaining() const {
    if (infinite_) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<int64_t>(left.count(), 0));
  }

 private:
  bool infinite_;
  std::chrono::steady_clock::time_point end_;
};

class HidrawDevice final : public HidDevice {
 public:
  HidrawDevice(int fd, int wakeFd, HidAttributes attributes, HidCollection collection, bool usesReportIds)
      : fd_(fd), wakeFd_(wakeFd), attributes_(attributes), collection_(std::move(collection)),
        usesReportIds_(usesReportIds) {}

  ~HidrawDevice() override {
    ::close(fd_);
    ::close(wakeFd_);
  }

  HidAttributes Attributes() const override { return attributes_; }
  const HidCollection& Collection() const override { return collection_; }

  std::optional<size_t> Read(std::span<uint8_t> buffer, int timeoutMs) override {
    const Deadline deadline(timeoutMs);
    uint8_t report[kMaxReportBytes + 1];
    while (WaitFor(POLLIN, deadline)) {
      const ssize_t n = ::read(fd_, report, sizeof report);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) return std::nullopt;  // unplugged or broken
      const size_t length = static_cast<size_t>(n);
      if (usesReportIds_) {
        if (!collection_.OwnsReportId(report[0])) continue;  // another collection's report
        const size_t copied = std::min(length, buffer.size());
        std::copy_n(report, copied, buffer.begin());
        return copied;
      }
      if (buffer.empty()) return 0;
      buffer[0] = 0;  // no report IDs: the system's reports still start with one
      const size_t copied = std::min(length, buffer.size() - 1);
      std::copy_n(report, copied, buffer.begin() + 1);
      return copied + 1;
    }
    return std::nullopt;
  }

  std::optional<size_t> Write(std::span<const uint8_t> report, int timeoutMs) override {
    const Deadline deadline(timeoutMs);
    while (WaitFor(POLLOUT, deadline)) {
      const ssize_t n = ::write(fd_, report.data(), report.size());
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n < 0) return std::nullopt;
      return static_cast<size_t>(n);
    }
    return std::nullopt;
  }

  void Wake() override {
    woken_.store(true);
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
  }

 private:
  // True when the node is ready for `events`; false on wake-up, time-out or error.
  bool WaitFor(short events, const Deadline& deadline) {
    for (;;) {
      if (woken_.load()) return false;
      pollfd fds[2] = {{fd_, events, 0}, {wakeFd_, POLLIN, 0}};
      const int ready = ::poll(fds, 2, deadline.Remaining());
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      if (fds[1].revents != 0) return false;
      if ((fds[0].revents & events) != 0) return true;
      if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    }
  }

  int fd_;
  int wakeFd_;
  std::atomic<bool> woken_{false};
  HidAttributes attributes_;
  HidCollection collection_;
  bool usesReportIds_;
};

}  // namespace

HidrawBackend::HidrawBackend(HidrawEnvironment environment)
    : env_(std::move(environment)), cache_(env_.sysfsRoot) {
  if (!env_.openNode) {
    env_.openNode = [](const std::string& node, int flags) { return ::open(node.c_str(), flags); };
  }
}

std::optional<std::vector<std::string>> HidrawBackend::EnumeratePaths() { return EnumeratePathsOf({}); }

std::optional<std::vector<std::string>> HidrawBackend::EnumeratePathsOf(const IdFilter& wanted) {
  const fs::path classDir = fs::path(env_.sysfsRoot) / "class" / "hidraw";
  std::error_code ec;
  if (!fs::exists(classDir, ec)) return std::vector<std::string>{};  // no hidraw support: nothing present
  std::vector<std::string> names;
  for (fs::directory_iterator it(classDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (HidrawNumber(name) >= 0) names.push_back(name);
  }
  if (ec) {
    trace::Printf("hidraw: listing %s failed: %s", classDir.c_str(), ec.message().c_str());
    return std::nullopt;
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return HidrawNumber(a) < HidrawNumber(b); });
  cache_.KeepOnly({names.begin(), names.end()});

  std::vector<std::string> paths;
  for (const std::string& name : names) {
    const auto identity = ReadHidrawIdentity(env_.sysfsRoot, name);
    if (!identity) {
      trace::Printf("hidraw: %s has no HID_ID", name.c_str());
      continue;
    }
    if (wanted && !wanted(identity->ids.vendorId, identity->ids.productId)) continue;
    const auto info = cache_.Get(name, *identity);
    if (!info) continue;
    for (size_t i = 0; i < info->descriptor.collections.size(); ++i) {
      const InterfaceTags tags{info->attributes.vendorId, info->attributes.productId, info->interfaceNumber,
                               static_cast<uint16_t>(i + 1)};
      paths.push_back(FormatInterfacePath(env_.devRoot + "/" + name, tags));
    }
  }
  return paths;
}

std::unique_ptr<HotplugSource> HidrawBackend::WatchChanges() {
  return WatchHidrawNodes(HidrawWatchPlaces{env_.devRoot, env_.udevControl});
}

std::optional<HidrawBackend::PathInfo> HidrawBackend::ReadPathInfo(const std::string& path) {
  if (!Handles(path)) return std::nullopt;
  const std::string name = fs::path(std::string(PathNode(path))).filename().string();
  // A node number can be reused by another device after an unplug.
  const auto identity = ReadHidrawIdentity(env_.sysfsRoot, name);
  if (!identity || identity->ids.vendorId != ParseIdFromPath(path, "vid_") ||
      identity->ids.productId != ParseIdFromPath(path, "pid_")) {
    return std::nullopt;
  }
  const auto info = cache_.Get(name, *identity);
  if (!info) return std::nullopt;
  const uint16_t collectionNumber = ParseIdFromPath(path, "&col");
  if (collectionNumber == 0 || collectionNumber > info->descriptor.collections.size()) return std::nullopt;
  return PathInfo{info->attributes, info->descriptor.collections[collectionNumber - 1], info->descriptor.usesReportIds};
}

std::optional<HidInterfaceInfo> HidrawBackend::Inspect(const std::string& path) {
  auto info = ReadPathInfo(path);
  if (!info) return std::nullopt;
  return HidInterfaceInfo{info->attributes, std::move(info->collection)};
}

std::unique_ptr<HidDevice> HidrawBackend::Open(const std::string& path, const HidOpenMode& mode) {
  auto info = ReadPathInfo(path);
  if (!info) return nullptr;
  const std::string node(PathNode(path));
  const int fd = env_.openNode(node, OpenFlags(mode));
  if (fd < 0) {
    trace::Printf("hidraw: cannot open %s: %s", node.c_str(), std::strerror(errno));
    return nullptr;
  }
  const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<HidrawDevice>(fd, wakeFd, info->attributes, std::move(info->collection),
                                        info->usesReportIds);
}

bool HidrawBackend::Exists(const std::string& path) {
  if (!Handles(path)) return false;
  const std::string name = fs::path(std::string(PathNode(path))).filename().string();
  const auto identity = ReadHidrawIdentity(env_.sysfsRoot, name);
  return identity && identity->ids.vendorId == ParseIdFromPath(path, "vid_") &&
         identity->ids.productId == ParseIdFromPath(path, "pid_");
}

bool HidrawBackend::Handles(const std::string& path) const {
  const std::string prefix = env_.devRoot + "/hidraw";
  return path.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace zintor::hid

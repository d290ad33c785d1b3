#include "hid/hidraw_hotplug.h"

#include <libudev.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/trace.h"

namespace zintor::hid {
namespace {

constexpr const char* kSubsystem = "hidraw";

class UdevHotplugSource final : public HotplugSource {
 public:
  UdevHotplugSource(udev* context, udev_monitor* monitor) : context_(context), monitor_(monitor) {}
  ~UdevHotplugSource() override {
    udev_monitor_unref(monitor_);
    udev_unref(context_);
  }

  int Fd() const override { return udev_monitor_get_fd(monitor_); }

  bool TakeChanges() override {
    // The monitor's socket does not block; the filter lets only hidraw through.
    bool changed = false;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
      changed = true;
      udev_device_unref(device);
    }
    // A full socket buffer drops events: look again to be safe.
    return changed || errno == ENOBUFS;
  }

  std::string Describe() const override { return "udev"; }

 private:
  udev* context_;
  udev_monitor* monitor_;
};

bool IsHidrawName(std::string_view name) { return name.starts_with(kSubsystem); }

class InotifyHotplugSource final : public HotplugSource {
 public:
  InotifyHotplugSource(int fd, std::string devRoot) : fd_(fd), devRoot_(std::move(devRoot)) {}
  ~InotifyHotplugSource() override { ::close(fd_); }

  int Fd() const override { return fd_; }

  bool TakeChanges() override {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // A lost queue or a vanished folder may hide anything.
        if ((event->mask & (IN_Q_OVERFLOW | IN_IGNORED)) != 0) changed = true;
        if (event->len > 0 && IsHidrawName(event->name)) changed = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return changed;
  }

  std::string Describe() const override { return "inotify on " + devRoot_; }

 private:
  int fd_;
  std::string devRoot_;
};

}  // namespace

std::unique_ptr<HotplugSource> WatchHidrawWithUdev() {
  udev* context = udev_new();
  if (context == nullptr) return nullptr;
  udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
  if (monitor == nullptr || udev_monitor_filter_add_match_subsystem_devtype(monitor, kSubsystem, nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor) < 0) {
    if (monitor != nullptr) udev_monitor_unref(monitor);
    udev_unref(context);
    return nullptr;
  }
  return std::make_unique<UdevHotplugSource>(context, monitor);
}

std::unique_ptr<HotplugSource> WatchHidrawWithInotify(const std::string& devRoot) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return nullptr;
  // Made, removed, renamed into place, or given other permissions.
  const uint32_t mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
  if (::inotify_add_watch(fd, devRoot.c_str(), mask) < 0) {
    trace::Printf("hidraw: cannot watch %s: %s", devRoot.c_str(), std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<InotifyHotplugSource>(fd, devRoot);
}

std::unique_ptr<HotplugSource> WatchHidrawNodes(const HidrawWatchPlaces& places) {
  // Without the daemon a udev monitor is made all the same but never hears anything.
  if (::access(places.udevControl.c_str(), F_OK) == 0) {
    if (auto udev = WatchHidrawWithUdev()) return udev;
    trace::Line("hidraw: the udev monitor could not be made");
  } else {
    trace::Printf("hidraw: no udev daemon (%s missing)", places.udevControl.c_str());
  }
  if (auto inotify = WatchHidrawWithInotify(places.devRoot)) {
    trace::Printf("hidraw: following device nodes with inotify on %s", places.devRoot.c_str());
    return inotify;
  }
  trace::Line("hidraw: no hot-plug news; devices are looked for periodically");
  return nullptr;
}

}  // namespace zintor::hid

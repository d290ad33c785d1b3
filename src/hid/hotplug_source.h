#pragma once
// What tells the scan that HID interfaces may have come or gone: a file
// descriptor that becomes readable on news, so the scan can sleep in poll(2)
// beside its own wake-up descriptor and run no pass while nothing changes.

#include <memory>
#include <string>
#include <vector>

namespace zintor::hid {

class HotplugSource {
 public:
  virtual ~HotplugSource() = default;

  // Readable while news is pending.
  virtual int Fd() const = 0;
  // Reads whatever is pending without blocking; true when some of it may
  // concern HID interfaces (news of other devices is dropped).
  virtual bool TakeChanges() = 0;
  // What it listens to, for the log ("udev", "inotify on /dev", "simulator").
  virtual std::string Describe() const = 0;
};

// A source fed by the program itself (the simulator): Notify from any thread
// makes the descriptor readable until the news is taken.
class NotifiedHotplugSource final : public HotplugSource {
 public:
  explicit NotifiedHotplugSource(std::string description);
  ~NotifiedHotplugSource() override;
  NotifiedHotplugSource(const NotifiedHotplugSource&) = delete;
  NotifiedHotplugSource& operator=(const NotifiedHotplugSource&) = delete;

  bool IsValid() const { return fd_ >= 0; }
  void Notify();

  int Fd() const override { return fd_; }
  bool TakeChanges() override;
  std::string Describe() const override { return description_; }

 private:
  int fd_;
  std::string description_;
};

// Several sources behind one descriptor (an epoll set): readable while any
// of them is. Nothing when the set cannot be made.
std::unique_ptr<HotplugSource> CombineHotplugSources(std::vector<std::unique_ptr<HotplugSource>> sources);

}  // namespace zintor::hid

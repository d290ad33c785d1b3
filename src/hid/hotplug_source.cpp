#include "hid/hotplug_source.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace zintor::hid {

NotifiedHotplugSource::NotifiedHotplugSource(std::string description)
    : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), description_(std::move(description)) {}

NotifiedHotplugSource::~NotifiedHotplugSource() {
  if (fd_ >= 0) ::close(fd_);
}

void NotifiedHotplugSource::Notify() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
}

bool NotifiedHotplugSource::TakeChanges() {
  uint64_t count = 0;
  return ::read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count) && count > 0;
}

namespace {

class CombinedHotplugSource final : public HotplugSource {
 public:
  CombinedHotplugSource(int epollFd, std::vector<std::unique_ptr<HotplugSource>> sources)
      : epollFd_(epollFd), sources_(std::move(sources)) {}
  ~CombinedHotplugSource() override { ::close(epollFd_); }

  int Fd() const override { return epollFd_; }

  bool TakeChanges() override {
    // Every source is drained, so that none keeps the set readable.
    bool changed = false;
    for (const auto& source : sources_) changed = source->TakeChanges() || changed;
    return changed;
  }

  std::string Describe() const override {
    std::string text;
    for (const auto& source : sources_) text += (text.empty() ? "" : " and ") + source->Describe();
    return text;
  }

 private:
  int epollFd_;
  std::vector<std::unique_ptr<HotplugSource>> sources_;
};

}  // namespace

std::unique_ptr<HotplugSource> CombineHotplugSources(std::vector<std::unique_ptr<HotplugSource>> sources) {
  if (sources.size() == 1) return std::move(sources.front());
  const int epollFd = ::epoll_create1(EPOLL_CLOEXEC);
  if (epollFd < 0) return nullptr;
  for (const auto& source : sources) {
    epoll_event event{};
    event.events = EPOLLIN;
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, source->Fd(), &event) != 0) {
      ::close(epollFd);
      return nullptr;
    }
  }
  return std::make_unique<CombinedHotplugSource>(epollFd, std::move(sources));
}

}  // namespace zintor::hid

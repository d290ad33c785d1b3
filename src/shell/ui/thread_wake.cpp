#include "shell/ui/thread_wake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>

namespace zintor::ui {

ThreadWake::ThreadWake(std::function<void()> onWake)
    : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), onWake_(std::move(onWake)) {
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
}

ThreadWake::~ThreadWake() {
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

bool ThreadWake::Post() {
  if (fd_ < 0) return false;
  const uint64_t one = 1;
  return ::write(fd_, &one, sizeof one) == sizeof one;
}

void ThreadWake::Drain() {
  uint64_t count = 0;
  [[maybe_unused]] const ssize_t read = ::read(fd_, &count, sizeof count);
  if (onWake_) onWake_();
}

}  // namespace zintor::ui

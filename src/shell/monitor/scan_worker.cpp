#include "shell/monitor/scan_worker.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/thread_name.h"
#include "platform/trace.h"

namespace zintor::monitor {

ScanWorker::ScanWorker(hid::DeviceDiscovery& discovery, Reports reports, std::chrono::milliseconds period)
    : discovery_(discovery),
      reports_(std::move(reports)),
      period_(period),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ScanWorker::~ScanWorker() {
  Stop();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void ScanWorker::Start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] {
    platform::NameThisThread("scan");
    Run();
  });
}

void ScanWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  settled_.notify_all();
  Kick();
  if (thread_.joinable()) thread_.join();
}

bool ScanWorker::IsRunning() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable() && !stopping_;
}

bool ScanWorker::StopRequested() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void ScanWorker::Pause() {
  std::unique_lock lock(mutex_);
  paused_ = true;
  settled_.wait(lock, [this] { return !inPass_ || awaitingInterface_ || stopping_; });
}

void ScanWorker::Resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
    // What came and went while asleep was not announced to anybody.
    AskPassAt(Clock::now());
  }
  wake_.notify_all();
  Kick();
}

void ScanWorker::AwaitInterface(bool waiting) {
  std::unique_lock lock(mutex_);
  if (waiting) {
    awaitingInterface_ = true;
    settled_.notify_all();
    return;
  }
  // A pause that returned while this report waited expects nothing more of
  // the pass until Resume.
  WaitWhilePaused(lock);
  awaitingInterface_ = false;
}

void ScanWorker::RetryLater() {
  std::lock_guard lock(mutex_);
  retryAsked_ = true;
}

uint64_t ScanWorker::Passes() const {
  std::lock_guard lock(mutex_);
  return passes_;
}

bool ScanWorker::WaitsForInterface() const {
  std::lock_guard lock(mutex_);
  return awaitingInterface_;
}

bool ScanWorker::Parked() const {
  std::lock_guard lock(mutex_);
  // A report waiting for the interface thread is held by the pause as well.
  return parked_ || (paused_ && awaitingInterface_);
}

bool ScanWorker::Idle() const {
  std::lock_guard lock(mutex_);
  return idle_;
}

std::string ScanWorker::ChangeSource() const {
  std::lock_guard lock(mutex_);
  return changeSource_;
}

void ScanWorker::WaitWhilePaused(std::unique_lock<std::mutex>& lock) {
  parked_ = paused_;
  wake_.wait(lock, [this] { return stopping_ || !paused_; });
  parked_ = false;
}

void ScanWorker::Kick() {
  if (wakeFd_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void ScanWorker::AskPassAt(Clock::time_point due) {
  if (!passDue_ || due < *passDue_) passDue_ = due;
}

bool ScanWorker::WaitForPass() {
  for (;;) {
    int timeoutMs = -1;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return false;
      const auto now = Clock::now();
      if (!paused_ && passDue_ && now >= *passDue_) {
        passDue_.reset();
        lastPassStart_ = now;
        inPass_ = true;
        parked_ = idle_ = false;
        return true;
      }
      parked_ = paused_;
      idle_ = !paused_ && !passDue_;
      if (!paused_ && passDue_) {
        timeoutMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*passDue_ - now).count());
      }
      // Without a wake-up descriptor, stop and resume are seen once a period.
      if (wakeFd_ < 0 && (timeoutMs < 0 || timeoutMs > period_.count())) timeoutMs = static_cast<int>(period_.count());
    }
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {source_ ? source_->Fd() : -1, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0 && errno != EINTR) {
      trace::Printf("scan worker: poll failed (%d); looking once a period", errno);
      source_.reset();
      std::lock_guard lock(mutex_);
      changeSource_.clear();
      AskPassAt(lastPassStart_ + period_);
      continue;
    }
    if (ready <= 0) continue;
    if (fds[0].revents != 0) {
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
    }
    if (fds[1].revents != 0) TakeNews(fds[1].revents);
  }
}

void ScanWorker::TakeNews(short events) {
  const bool changed = source_->TakeChanges();
  if ((events & (POLLERR | POLLHUP | POLLNVAL)) != 0 && !changed) {
    // A descriptor that stays ready with nothing to read would spin the worker.
    trace::Printf("scan worker: %s broke; looking once a period", source_->Describe().c_str());
    source_.reset();
  }
  std::lock_guard lock(mutex_);
  if (!source_) {
    changeSource_.clear();
    AskPassAt(lastPassStart_ + period_);
  }
  if (!changed) return;
  retries_ = 0;
  // Changes close together (a device's several nodes) are taken in one pass.
  AskPassAt(std::max(Clock::now(), lastPassStart_ + period_));
}

void ScanWorker::EndPass(bool listed, bool missed) {
  {
    std::lock_guard lock(mutex_);
    inPass_ = false;
    ++passes_;
    missed = missed || retryAsked_;
    retryAsked_ = false;
    if (!listed || missed) {
      // Listing is tried again for as long as it fails; an unopened node
      // gives up after a while (it may stay closed to this user).
      if (!listed || retries_ < kRetries) {
        const int doubling = std::min(retries_, kRetries - 1);
        AskPassAt(lastPassStart_ + period_ * (1 << doubling));
        ++retries_;
      } else if (retries_ == kRetries) {
        trace::Line("scan worker: an interface still cannot be opened; looking again at the next change");
        ++retries_;
      }
    } else {
      retries_ = 0;
    }
    if (!source_) AskPassAt(lastPassStart_ + period_);
  }
  settled_.notify_all();
}

void ScanWorker::Run() {
  // Made before the first pass, so that nothing that comes after it is missed.
  source_ = discovery_.Backend().WatchChanges();
  {
    std::lock_guard lock(mutex_);
    changeSource_ = source_ ? source_->Describe() : std::string();
    AskPassAt(Clock::now());
  }
  if (source_) {
    trace::Printf("scan worker: following hot-plug news from %s", source_->Describe().c_str());
  } else {
    trace::Printf("scan worker: no hot-plug news; looking every %lld ms", static_cast<long long>(period_.count()));
  }
  bool firstPassReported = false;
  while (WaitForPass()) {
    bool listed = true;
    bool missed = false;
    if (!discovery_.AllSlotsBound()) {
      // A failure to list the interfaces is often passing (a device being
      // set up, a busy system): keep following the devices, try again soon.
      listed = discovery_.DiscoverOnce(reports_.bound);
      if (listed) {
        if (!firstPassReported && reports_.firstPassDone) reports_.firstPassDone();
        firstPassReported = true;
        missed = discovery_.UnopenedCandidates() > 0;
      } else {
        trace::Line("scan worker: listing the HID interfaces failed, trying again");
      }
    }
    discovery_.CheckPresence(reports_.lost);
    EndPass(listed, missed);
  }
  source_.reset();
  trace::Line("scan worker: stopped");
}

}  // namespace zintor::monitor

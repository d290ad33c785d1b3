#include "shell/app/device_monitor.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>

#include "platform/trace.h"

namespace zintor::app {
namespace {

constexpr std::chrono::milliseconds kStopPoll{5};

}  // namespace

// One report for the interface thread; the worker waits for it unless it is
// only posted.
struct DeviceMonitor::Call {
  std::function<Outcome()> work;
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool result = false;

  void Finish(bool value) {
    {
      std::lock_guard lock(mutex);
      finished = true;
      result = value;
    }
    done.notify_all();
  }
};

DeviceMonitor::DeviceMonitor(hid::HidBackend& backend, Handlers handlers, monitor::SyncTargets& targets,
                             std::chrono::milliseconds scanPeriod)
    : discovery_(backend),
      handlers_(std::move(handlers)),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      scan_(discovery_,
            monitor::ScanWorker::Reports{[this](int slot) { ReportBound(slot); },
                                         [this](int slot) { ReportLost(slot); },
                                         [this] {
                                           auto call = std::make_shared<Call>();
                                           call->work = [this] {
                                             if (handlers_.firstPassDone) handlers_.firstPassDone();
                                             return Outcome::Done;
                                           };
                                           Queue(std::move(call));
                                         }},
            scanPeriod),
      sync_(targets) {
  if (wakeFd_ >= 0) {
    wakeNotifier_ = std::make_unique<QSocketNotifier>(wakeFd_, QSocketNotifier::Read);
    QObject::connect(wakeNotifier_.get(), &QSocketNotifier::activated, [this] { RunQueued(); });
  }
}

DeviceMonitor::~DeviceMonitor() {
  Stop();
  wakeNotifier_.reset();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void DeviceMonitor::Start() {
  if (wakeFd_ < 0) {
    trace::Line("device monitor: no eventfd, devices are not followed");
    return;
  }
  stopping_ = false;
  running_ = true;
  scan_.Start();
  sync_.Start();
}

void DeviceMonitor::Stop() {
  stopping_ = true;
  scan_.Stop();
  sync_.Stop();
  {
    // Nobody waits for these any more.
    std::lock_guard lock(queueMutex_);
    queue_.clear();
  }
  if (running_) trace::Line("device monitor: workers stopped");
  running_ = false;
}

void DeviceMonitor::Pause() {
  // From here on the queued reports wait for Resume, so the scan's pass
  // under way either ends or waits for one of them.
  paused_ = true;
  scan_.Pause();
}

void DeviceMonitor::Resume() {
  paused_ = false;
  scan_.Resume();
  // The reports held meanwhile run on the next turn of the event loop.
  WakeInterfaceThread();
}

void DeviceMonitor::Queue(std::shared_ptr<Call> call) {
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(call));
  }
  WakeInterfaceThread();
}

void DeviceMonitor::WakeInterfaceThread() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void DeviceMonitor::RunQueued() {
  uint64_t count = 0;
  [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
  while (!paused_) {
    std::shared_ptr<Call> call;
    {
      std::lock_guard lock(queueMutex_);
      if (queue_.empty()) return;
      call = std::move(queue_.front());
      queue_.pop_front();
    }
    std::function<Outcome()> work;
    {
      std::lock_guard lock(call->mutex);
      work = std::move(call->work);
    }
    // A report that arrives once stopping began is dropped: the worker no
    // longer waits for it.
    const Outcome outcome = !stopping_ && work ? work() : Outcome::Failed;
    if (outcome == Outcome::Again && !stopping_) {
      {
        std::lock_guard lock(call->mutex);
        call->work = std::move(work);
      }
      {
        std::lock_guard lock(queueMutex_);
        queue_.push_front(std::move(call));
      }
      // This turn ends here, so that what else is due (a paint, input) has
      // its turn before the call goes on.
      WakeInterfaceThread();
      return;
    }
    call->Finish(outcome == Outcome::Done);
  }
}

bool DeviceMonitor::CallInterfaceThread(std::function<Outcome()> work) {
  auto call = std::make_shared<Call>();
  call->work = std::move(work);
  Queue(call);
  scan_.AwaitInterface(true);
  bool handled = true;
  {
    std::unique_lock lock(call->mutex);
    while (!call->done.wait_for(lock, kStopPoll, [&] { return call->finished; })) {
      if (scan_.StopRequested()) {
        handled = false;
        break;
      }
    }
  }
  scan_.AwaitInterface(false);
  return handled && call->result;
}

void DeviceMonitor::ReportBound(int slot) {
  const Slots slotList = discovery_.Slots();
  const bool attached = CallInterfaceThread([this, slot, slotList] {
    switch (handlers_.bound(slot, slotList)) {
      case Binding::Attached: return Outcome::Done;
      case Binding::Unfinished: return Outcome::Again;
      case Binding::NotAttached: break;
    }
    return Outcome::Failed;
  });
  if (attached) return;
  if (scan_.StopRequested()) return;
  // Not attached: free the slot so that a later pass binds it again.
  trace::Printf("device monitor: slot %d not attached, trying again shortly", slot);
  hid::DEVICE_IDENTITY& bound = discovery_.Slots()[static_cast<size_t>(slot)];
  bound.connected = 0;
  bound.path.clear();
  scan_.RetryLater();
}

void DeviceMonitor::ReportLost(int slot) {
  const Slots slotList = discovery_.Slots();
  CallInterfaceThread([this, slot, slotList] {
    handlers_.lost(slot, slotList);
    return Outcome::Done;
  });
}

}  // namespace zintor::app

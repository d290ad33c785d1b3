#include "devices/device_worker.h"

#include <utility>

#include "platform/thread_name.h"

namespace zintor::devices {
namespace {
thread_local DeviceWorker* currentWorker = nullptr;
}  // namespace

DeviceWorker* DeviceWorker::Current() { return currentWorker; }

DeviceWorker::DeviceWorker(Step signal) : signal_(std::move(signal)) {
  // The worker starts by taking the lock, so it sees its own identifier.
  std::lock_guard guard(lock_);
  thread_ = std::thread([this] {
    platform::NameThisThread("device");
    Run();
  });
  workerId_ = thread_.get_id();
}

DeviceWorker::~DeviceWorker() { Stop(); }

void DeviceWorker::Post(Step job, Step done, Step prepare) {
  auto piece = std::make_shared<Piece>();
  piece->prepare = std::move(prepare);
  piece->job = std::move(job);
  piece->done = std::move(done);
  Step toPrepare;
  {
    std::lock_guard guard(lock_);
    if (stopping_) return;
    queue_.push_back(piece);
    // With a piece ahead, the Pump that runs its done prepares this one.
    if (queue_.size() != 1) return;
    toPrepare = TakePrepare();
  }
  if (toPrepare) toPrepare();
  {
    std::lock_guard guard(lock_);
    piece->prepared = true;
  }
  wake_.notify_all();
}

DeviceWorker::Step DeviceWorker::TakePrepare() { return std::exchange(queue_.front()->prepare, nullptr); }

size_t DeviceWorker::Pump() {
  size_t pumped = 0;
  for (;;) {
    std::shared_ptr<Piece> piece;
    {
      std::lock_guard guard(lock_);
      if (queue_.empty() || !finished_) break;
      piece = std::move(queue_.front());
      queue_.pop_front();
      finished_ = false;
    }
    for (const Step& call : piece->delivered) call();
    if (piece->done) piece->done();
    ++pumped;
    // The next piece, posted while this one was under way, may start.
    std::shared_ptr<Piece> next;
    Step toPrepare;
    {
      std::lock_guard guard(lock_);
      if (queue_.empty() || queue_.front()->prepared || running_ || finished_) continue;
      next = queue_.front();
      toPrepare = TakePrepare();
    }
    if (toPrepare) toPrepare();
    {
      std::lock_guard guard(lock_);
      next->prepared = true;
    }
    wake_.notify_all();
  }
  return pumped;
}

bool DeviceWorker::RunUntilIdle(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Pump();
    std::unique_lock guard(lock_);
    if (queue_.empty()) return true;
    if (!pumped_.wait_until(guard, deadline, [this] { return finished_ || stopping_; })) return false;
    if (stopping_) return queue_.empty();
  }
}

bool DeviceWorker::Busy() const {
  std::lock_guard guard(lock_);
  return !queue_.empty();
}

bool DeviceWorker::HoldsLogic() const {
  std::lock_guard guard(lock_);
  return !queue_.empty() && queue_.front()->prepared;
}

void DeviceWorker::Deliver(Step call) {
  if (OnWorker()) {
    std::lock_guard guard(lock_);
    if (!queue_.empty() && running_) {
      queue_.front()->delivered.push_back(std::move(call));
      return;
    }
  }
  call();
}

bool DeviceWorker::Sleep(std::chrono::milliseconds period) {
  std::unique_lock guard(lock_);
  return !wake_.wait_for(guard, period, [this] { return stopping_; });
}

void DeviceWorker::Stop() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  pumped_.notify_all();
  if (thread_.joinable() && !OnWorker()) thread_.join();
  std::lock_guard guard(lock_);
  queue_.clear();
  running_ = finished_ = false;
}

void DeviceWorker::Run() {
  currentWorker = this;
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] {
      return stopping_ || (!queue_.empty() && queue_.front()->prepared && !running_ && !finished_);
    });
    if (stopping_) break;
    const std::shared_ptr<Piece> piece = queue_.front();
    running_ = true;
    guard.unlock();
    if (piece->job) piece->job();
    guard.lock();
    running_ = false;
    finished_ = true;
    guard.unlock();
    if (signal_) signal_();
    pumped_.notify_all();
    guard.lock();
  }
}

}  // namespace zintor::devices

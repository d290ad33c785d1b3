#pragma once
// DeviceWorker: the thread a device's exchanges run on, so that the thread
// that owns the device (the interface thread of the program) never waits for
// the device's answers and pauses.
//
// A piece of work is posted as up to three steps:
//   prepare  on the owner's thread, just before the job (reads what the job
//            needs from the owner's side: controls, the current profile);
//   job      on the worker: the exchanges with the device through its logic;
//   done     on the owner's thread, after the job (shows the results).
// Pieces run strictly one after the other, in the order they were posted:
// a piece's job starts only after the done of the one before has run, and
// its prepare then. So the device's logic belongs to the worker from a
// job's start until its done has run, and to the owner at every other
// moment: neither needs a lock for it, and the owner may use the logic
// directly whenever Busy() is false.
//
// The owner's steps run in Pump (and in Post, for the prepare of a piece
// posted while nothing is under way). The worker calls `signal` when a done
// is waiting; the owner answers it by calling Pump on its own thread (the
// program through a wake-up of its event loop; a tool or a test with
// RunUntilIdle). Calls a job must make on the owner's thread (a listener
// that touches controls) go through Deliver and run just before the job's
// done, in order.
//
// Stop ends the worker after the job under way (its done is dropped) and
// drops the pieces still waiting; nothing is ended by force.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zintor::devices {

class DeviceWorker {
 public:
  using Step = std::function<void()>;

  // `signal` is called on the worker, with no lock held; it must not block.
  explicit DeviceWorker(Step signal);
  ~DeviceWorker();  // Stop
  DeviceWorker(const DeviceWorker&) = delete;
  DeviceWorker& operator=(const DeviceWorker&) = delete;

  // ---- the owner's thread ----------------------------------------------------------
  // Queues a piece; any step may be empty. Its prepare runs here when nothing
  // is under way, else in the Pump that runs the done before it.
  void Post(Step job, Step done = nullptr, Step prepare = nullptr);
  // A job returning a value, handed to `done`.
  template <class R>
  void Run(std::function<R()> job, std::function<void(const R&)> done, Step prepare = nullptr) {
    auto result = std::make_shared<R>();
    Post([job = std::move(job), result] { *result = job(); },
         [done = std::move(done), result] {
           if (done) done(*result);
         },
         std::move(prepare));
  }
  // Runs the waiting done (with the calls delivered before it) and the next
  // piece's prepare. The number of dones run.
  size_t Pump();
  // Pumps until nothing is under way or `limit` has passed; false on the limit.
  bool RunUntilIdle(std::chrono::milliseconds limit);
  // A piece queued, its job running, or its done not yet run.
  bool Busy() const;
  // Whether the logic is the worker's now: a piece's job is due, running, or
  // has run and its done not yet. Not while the owner runs a done (the next
  // job starts after it) or a prepare, though more pieces may be queued.
  bool HoldsLogic() const;

  // ---- any thread ------------------------------------------------------------------
  // From a job: `call` runs on the owner's thread before the job's done.
  // From any other thread it runs at once.
  void Deliver(Step call);
  // From a job: waits `period` (a pause the device needs), or less when the
  // worker is being stopped; false then, and the job should end.
  bool Sleep(std::chrono::milliseconds period);
  // Whether the calling thread is the worker.
  bool OnWorker() const { return std::this_thread::get_id() == workerId_; }
  // The worker whose job the calling thread runs; nullptr on any other thread.
  static DeviceWorker* Current();
  void Stop();

 private:
  struct Piece {
    Step prepare;
    Step job;
    Step done;
    std::vector<Step> delivered;
    bool prepared = false;
  };
  void Run();
  // Takes the front piece's prepare to run, when it is due; lock held.
  Step TakePrepare();

  Step signal_;
  mutable std::mutex lock_;
  std::condition_variable wake_;     // the worker: a prepared piece, or stop
  std::condition_variable pumped_;   // RunUntilIdle: a done is waiting
  std::deque<std::shared_ptr<Piece>> queue_;  // the front one may be running or done
  bool running_ = false;   // the front piece's job runs
  bool finished_ = false;  // the front piece's job has run; its done waits
  bool stopping_ = false;
  std::thread::id workerId_;
  std::thread thread_;
};

}  // namespace zintor::devices

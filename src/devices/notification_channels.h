#pragma once
// The notification channels of a device: one on its cable (kind 2) and one
// through a receiver (kind 6), each with a thread of its own that reads the
// codes the device sends and queues them. The threads only queue and call
// the signal; the owner runs Pump on its own thread, where the codes are
// dispatched. Every wait of a thread can be woken: closing a channel wakes
// its read, and the thread ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "hid/hid_backend.h"
#include "protocol/device_transport.h"

namespace zintor::devices {

inline constexpr int kNotifyCable = 2;     // the device on its cable
inline constexpr int kNotifyReceiver = 6;  // the device through a receiver

class NotificationChannels {
 public:
  using Dispatch = std::function<void(uint16_t code, int kind)>;

  explicit NotificationChannels(hid::HidBackend& backend);
  ~NotificationChannels();  // stops both threads
  NotificationChannels(const NotificationChannels&) = delete;
  NotificationChannels& operator=(const NotificationChannels&) = delete;

  // Opens the channel of `kind` on `path` and starts its thread; a thread
  // already running for that kind is stopped first. False when the channel
  // cannot be opened (or `kind` is neither): then no thread runs.
  bool Open(const std::string& path, int kind);
  // Stops that kind's thread and closes its channel.
  void Close(int kind);
  bool Reopen(const std::string& path, int kind);
  bool IsOpen(int kind) const;
  bool ThreadRunning(int kind) const;
  // Called by a thread after it queued a code; safe to call from any thread.
  void SetSignal(std::function<void()> signal);
  // Hands the queued codes to `dispatch`, in order; returns how many there were.
  size_t Pump(const Dispatch& dispatch);

 private:
  struct Reader {
    std::thread thread;
    std::atomic<bool> stop{false};
  };
  struct QueuedCode {
    uint16_t code;
    int kind;
  };

  hid::CHidChannel& Channel(int kind);
  std::mutex& Lock(int kind);
  Reader& ReaderOf(int kind);
  void MarkOpen(int kind, bool open);
  void StopReader(int kind);
  void ReadLoop(int kind);
  bool WaitForStop(Reader& reader, std::chrono::milliseconds timeout);

  protocol::CDeviceTransport transport_;  // only its channels and locks
  Reader cable_;
  Reader receiver_;
  std::mutex stopMutex_;
  std::condition_variable stopWake_;
  std::mutex queueMutex_;
  std::deque<QueuedCode> queue_;
  std::function<void()> signal_;
};

}  // namespace zintor::devices

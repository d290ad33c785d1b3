#include "devices/notification_channels.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/thread_name.h"
#include "platform/trace.h"
#include "protocol/notification.h"

namespace zintor::devices {
namespace {

constexpr std::chrono::milliseconds kIdleWait{1};
constexpr size_t kMinNotificationReport = 3;

bool IsKind(int kind) { return kind == kNotifyCable || kind == kNotifyReceiver; }

}  // namespace

NotificationChannels::NotificationChannels(hid::HidBackend& backend) : transport_(backend) {}

NotificationChannels::~NotificationChannels() {
  Close(kNotifyCable);
  Close(kNotifyReceiver);
}

hid::CHidChannel& NotificationChannels::Channel(int kind) {
  return kind == kNotifyReceiver ? transport_.ReceiverChannel() : transport_.CableChannel();
}

std::mutex& NotificationChannels::Lock(int kind) {
  return kind == kNotifyReceiver ? transport_.CommandLock() : transport_.IoLock();
}

NotificationChannels::Reader& NotificationChannels::ReaderOf(int kind) {
  return kind == kNotifyReceiver ? receiver_ : cable_;
}

// The transport's connected flag marks the cable channel open, its receiver
// mode the receiver channel.
void NotificationChannels::MarkOpen(int kind, bool open) {
  if (kind == kNotifyReceiver) {
    transport_.SetMode(open ? protocol::kModeReceiver : protocol::kModeCable);
  } else {
    transport_.SetConnected(open);
  }
}

bool NotificationChannels::IsOpen(int kind) const {
  return kind == kNotifyReceiver ? transport_.IsReceiverMode() : transport_.IsConnected();
}

bool NotificationChannels::ThreadRunning(int kind) const {
  return kind == kNotifyReceiver ? receiver_.thread.joinable() : cable_.thread.joinable();
}

void NotificationChannels::SetSignal(std::function<void()> signal) {
  std::lock_guard lock(queueMutex_);
  signal_ = std::move(signal);
}

bool NotificationChannels::Open(const std::string& path, int kind) {
  if (!IsKind(kind)) return false;
  // One thread per channel: whatever ran before, opened or not, ends first.
  Close(kind);
  {
    std::lock_guard lock(Lock(kind));
    if (!Channel(kind).Open(path, hid::kOpenReadWrite)) return false;
    MarkOpen(kind, true);
  }
  Reader& reader = ReaderOf(kind);
  reader.stop = false;
  reader.thread = std::thread([this, kind] {
    platform::NameThisThread("notify");
    ReadLoop(kind);
  });
  return true;
}

void NotificationChannels::StopReader(int kind) {
  Reader& reader = ReaderOf(kind);
  if (!reader.thread.joinable()) return;
  {
    std::lock_guard lock(stopMutex_);
    reader.stop = true;
  }
  stopWake_.notify_all();
  // Closing wakes the read the thread waits in.
  Channel(kind).Close();
  reader.thread.join();
  trace::Line("线程退出：：对象处于激发状态\n");
}

void NotificationChannels::Close(int kind) {
  if (!IsKind(kind)) return;
  StopReader(kind);
  std::lock_guard lock(Lock(kind));
  MarkOpen(kind, false);
  Channel(kind).Close();
}

bool NotificationChannels::Reopen(const std::string& path, int kind) {
  Close(kind);
  return Open(path, kind);
}

bool NotificationChannels::WaitForStop(Reader& reader, std::chrono::milliseconds timeout) {
  std::unique_lock lock(stopMutex_);
  return stopWake_.wait_for(lock, timeout, [&] { return reader.stop.load(); });
}

void NotificationChannels::ReadLoop(int kind) {
  Reader& self = ReaderOf(kind);
  hid::CHidChannel& channel = Channel(kind);
  // The channel was opened before the thread started and is not reopened
  // while it runs, so its capabilities stay as they are.
  std::vector<uint8_t> report(std::max<size_t>(channel.Capabilities().inputReportLength, kMinNotificationReport));
  while (!WaitForStop(self, std::chrono::milliseconds{0})) {
    size_t read = 0;
    if (!channel.ReadReport(report, &read, -1)) {
      // Unplugged or woken: go round, idling so that a dead channel does not spin.
      WaitForStop(self, kIdleWait);
      continue;
    }
    const std::optional<uint16_t> code = protocol::NotificationCode(std::span(report).first(read));
    if (!code) continue;
    trace::Line("接收到自动添加设备的同步信息要求  TEST");
    std::function<void()> signal;
    {
      std::lock_guard lock(queueMutex_);
      queue_.push_back({*code, kind});
      signal = signal_;
    }
    if (signal) signal();
  }
  trace::Line("MS 设备同步线程设定退出");
}

size_t NotificationChannels::Pump(const Dispatch& dispatch) {
  std::deque<QueuedCode> codes;
  {
    std::lock_guard lock(queueMutex_);
    codes.swap(queue_);
  }
  for (const QueuedCode& queued : codes) dispatch(queued.code, queued.kind);
  return codes.size();
}

}  // namespace zintor::devices

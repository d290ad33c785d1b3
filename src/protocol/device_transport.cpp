#include "protocol/device_transport.h"

#include <algorithm>
#include <thread>

#include "protocol/crc16.h"
#include "protocol/report_trace.h"

namespace zintor::protocol {
namespace {

// Counts the transactions in flight, so that `busy` stays true while any of
// several threads' transactions runs.
class BusyScope {
 public:
  explicit BusyScope(std::atomic<int>& count) : count_(count) { ++count_; }
  ~BusyScope() { --count_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  std::atomic<int>& count_;
};

}  // namespace

CDeviceTransport::CDeviceTransport(hid::HidBackend& backend) : cable_(backend), receiver_(backend) {}

CDeviceTransport::~CDeviceTransport() {
  cable_.Close();
  receiver_.Close();
}

void CDeviceTransport::SetMode(int mode) {
  const bool receiver = mode == kModeReceiver;
  receiverMode_ = receiver;
  chunkSize_ = receiver ? kReceiverChunkSize : kCableChunkSize;
}

bool CDeviceTransport::SetBlockSize(unsigned size) {
  if (size > kMaxBlockSize) return false;
  blockSize_ = static_cast<uint16_t>(size);
  return true;
}

void CDeviceTransport::Pause(std::chrono::milliseconds duration) const {
  if (duration.count() <= 0) return;
  if (sleep_) {
    sleep_(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

int CDeviceTransport::Transact(std::span<const uint8_t> request, std::span<uint8_t> reply, size_t* bytesRead) {
  return RunTransaction(request, reply, bytesRead, false);
}

int CDeviceTransport::TransactWithCrc(std::span<const uint8_t> request, std::span<uint8_t> reply,
                                      size_t* bytesRead) {
  return RunTransaction(request, reply, bytesRead, true);
}

int CDeviceTransport::RunTransaction(std::span<const uint8_t> request, std::span<uint8_t> reply, size_t* bytesRead,
                                     bool lightFrame) {
  BusyScope busy(busyCount_);
  if (bytesRead) *bytesRead = 0;
  if (!connected_) return kResultNoReply;

  Report out = ToReport(request);
  const bool receiver = receiverMode_;
  const bool checkCrc = lightFrame && receiver;
  if (checkCrc) StoreCheck(out, ReportCrc(out));
  if (!lightFrame) TraceReport(kTraceRequestLabel, out);

  hid::CHidChannel& channel = receiver ? receiver_ : cable_;
  const int writeLimit = receiver ? (lightFrame ? timing_.lightFrameReceiverWriteMs : timing_.receiverWriteMs)
                                  : timing_.cableWriteMs;
  const int readLimit = receiver ? timing_.receiverReadMs : timing_.cableReadMs;

  Report in{};
  size_t lastRead = 0;
  int result = kResultNoReply;
  {
    // Held from the write to the last read: a reply can only be read by the
    // transaction whose request it answers.
    std::lock_guard io(ioLock_);
    const bool written = channel.WriteReport(out, nullptr, writeLimit);
    if (!lightFrame) Pause(timing_.writePause);
    if (!written) return kResultWriteFailed;

    for (int read = 0; read < 2; ++read) {
      in.fill(0);
      const bool ok = channel.ReadReport(in, &lastRead, readLimit);
      if (!lightFrame) TraceReport(kTraceReplyLabel, in);
      if (!ok) {
        result = kResultNoReply;
        break;
      }
      const uint8_t command = CommandOf(in);
      result = kResultSuccess;
      if (checkCrc && command != kReceiverErrorReply && ReportCrc(in) != StoredCheck(in)) {
        result = kResultReceiverError;
      }
      if (command == CommandOf(out)) break;
      if (receiver && command == kReceiverErrorReply) {
        result = kResultReceiverError;
        break;
      }
      // A reply to some other request: a second one in a row is no answer to
      // this request either.
      if (read == 1) result = kResultNoReply;
    }
  }

  std::fill(reply.begin(), reply.end(), 0);
  std::copy_n(in.begin(), std::min(reply.size(), in.size()), reply.begin());
  if (bytesRead) *bytesRead = lastRead;
  return result;
}

int ApplyStatusRule(int transactionResult, const Report& reply) {
  if (transactionResult != kResultSuccess) return transactionResult;
  switch (StatusOf(reply)) {
    case kStatusFailureFF: return kResultStatusFF;
    case kStatusFailureFE: return kResultStatusFE;
    default: return kResultSuccess;
  }
}

int CDeviceTransport::LockedTransact(Lock lock, const Report& request, Report& reply, bool lightFrame) {
  auto run = [&] {
    return lightFrame ? TransactWithCrc(request, reply) : Transact(request, reply);
  };
  switch (lock) {
    case Lock::Command: {
      std::lock_guard guard(commandLock_);
      return run();
    }
    case Lock::Lighting: {
      std::lock_guard guard(lightingLock_);
      return run();
    }
    case Lock::None: break;
  }
  return run();
}

}  // namespace zintor::protocol

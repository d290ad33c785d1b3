#pragma once
// CDeviceTransport: the command path of one device. It owns the device's two
// command channels (cable and 2.4 GHz receiver), runs one request/reply
// transaction at a time on the channel of its mode, and offers the command
// builders that frame every command of the device protocol.
//
// Locks: a builder takes the command lock (or the lighting lock) around each
// of its transactions; the transaction takes the I/O lock inside. The I/O lock
// is never held while taking either of the others.

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

#include "hid/hid_channel.h"
#include "protocol/command_codes.h"
#include "protocol/device_info.h"
#include "protocol/report.h"
#include "protocol/result_codes.h"

namespace zintor::protocol {

inline constexpr int kModeCable = 1;
inline constexpr int kModeReceiver = 2;

inline constexpr uint8_t kCableChunkSize = 56;
inline constexpr uint8_t kReceiverChunkSize = 24;
inline constexpr uint8_t kRecoilChunkSize = 56;
inline constexpr uint16_t kMaxBlockSize = 512;

// Time limits and waits of a transaction. The defaults are the device's;
// tests may shorten the limits to make a missing reply cheap.
struct TransportTiming {
  int cableWriteMs = 1000;
  int cableReadMs = 1000;
  int receiverWriteMs = 5000;
  int receiverReadMs = 500;
  int lightFrameReceiverWriteMs = 500;  // TransactWithCrc through the receiver
  std::chrono::milliseconds writePause{20};  // after every write of Transact
  std::chrono::milliseconds closeDelay{10};  // before CmdClose takes its lock
};

class CDeviceTransport {
 public:
  // The waits go through this function, so that tests and benchmarks can see
  // or skip them; by default the thread sleeps.
  using SleepFunction = std::function<void(std::chrono::milliseconds)>;

  explicit CDeviceTransport(hid::HidBackend& backend = hid::DefaultHidBackend());
  ~CDeviceTransport();
  CDeviceTransport(const CDeviceTransport&) = delete;
  CDeviceTransport& operator=(const CDeviceTransport&) = delete;

  // Mode 2 selects receiver mode (24-byte chunks); any other value cable mode (56).
  void SetMode(int mode);
  bool IsReceiverMode() const { return receiverMode_; }
  uint8_t ChunkSize() const { return chunkSize_; }

  // At most 512 is stored (true); a larger size is refused and the old one stays.
  bool SetBlockSize(unsigned size);
  uint16_t BlockSize() const { return blockSize_; }

  bool IsConnected() const { return connected_; }
  void SetConnected(bool connected) { connected_ = connected; }
  // True while any transaction runs on this transport.
  bool IsBusy() const { return busyCount_.load() > 0; }
  bool IsThreadPaused() const { return threadPaused_; }
  void SetThreadPaused(bool paused) { threadPaused_ = paused; }

  hid::CHidChannel& CableChannel() { return cable_; }
  hid::CHidChannel& ReceiverChannel() { return receiver_; }

  std::mutex& CommandLock() { return commandLock_; }
  std::mutex& LightingLock() { return lightingLock_; }
  std::mutex& IoLock() { return ioLock_; }

  // Set before the transport is used from several threads.
  void SetTiming(const TransportTiming& timing) { timing_ = timing; }
  const TransportTiming& Timing() const { return timing_; }
  void SetSleepFunction(SleepFunction sleep) { sleep_ = std::move(sleep); }

  // One transaction: the request (padded or cut to 64 bytes) is written, and
  // the reply whose command byte matches it is read into `reply` (at most two
  // reads). Returns a result code; `bytesRead` gets the size of the last read.
  int Transact(std::span<const uint8_t> request, std::span<uint8_t> reply, size_t* bytesRead = nullptr);
  // The light-frame variant: no trace and no pause; through the receiver the
  // request carries a CRC instead of its check value and every reply is checked.
  int TransactWithCrc(std::span<const uint8_t> request, std::span<uint8_t> reply, size_t* bytesRead = nullptr);

  // Single-report commands.
  int CmdOpen();
  int CmdClose();
  int CmdLightControl();
  // True in cable mode without sending; through the receiver, true only when
  // the device behind it answers.
  bool CmdLinkCheck();
  // Copies up to `length` (at most 56) reply bytes into `out`, whatever the status.
  int CmdReadStatus(uint8_t length, uint16_t address, std::span<uint8_t> out);

  // Chunked reads. The caller's buffer receives the bytes read so far even
  // when a chunk fails, except for CmdReadInfo, which fills `info` only
  // after its last chunk.
  int CmdReadInfo(DeviceInfoBytes& info);
  int CmdReadMemory(uint16_t address, std::span<uint8_t> buffer);
  int CmdReadKeyTable(std::span<uint8_t> buffer);  // BlockSize() bytes
  int CmdReadKeyPage(int page, std::span<uint8_t> buffer, uint16_t pageSize = kPageSize);
  int CmdReadKeyAttributes(std::span<uint8_t> buffer);  // BlockSize() / 3 bytes
  int CmdReadPagedMemory(int page, std::span<uint8_t> buffer, uint16_t pageSize = kPageSize);

  // Chunked writes. The block commands send BlockSize() bytes; data shorter
  // than that is completed with zeros.
  [[nodiscard]] int CmdWriteMemory(uint16_t address, std::span<const uint8_t> data);
  [[nodiscard]] int CmdWriteKeyPage(int page, std::span<const uint8_t> data, uint16_t pageSize = kPageSize);
  [[nodiscard]] int CmdWriteKeyPage2(int page, std::span<const uint8_t> data, uint16_t pageSize = kPageSize);
  [[nodiscard]] int CmdWritePagedMemory(int page, std::span<const uint8_t> data, uint16_t pageSize = kPageSize);
  [[nodiscard]] int CmdWriteMacroData(std::span<const uint8_t> data);
  [[nodiscard]] int CmdWriteRecoilData(std::span<const uint8_t> data);
  // Chunks that meet another transaction in progress are dropped unsent.
  [[nodiscard]] int CmdWriteLightFrame(std::span<const uint8_t> data);

 private:
  enum class Lock { Command, Lighting, None };
  struct Transfer {
    uint8_t command = 0;
    size_t length = 0;
    uint32_t base = 0;      // address of the first byte
    size_t chunkSize = 0;
    Lock lock = Lock::Command;
    bool lightFrame = false;  // sent with TransactWithCrc, dropped while busy
  };

  int RunTransaction(std::span<const uint8_t> request, std::span<uint8_t> reply, size_t* bytesRead, bool lightFrame);
  int SingleCommand(uint8_t command);
  int LockedTransact(Lock lock, const Report& request, Report& reply, bool lightFrame);
  int ChunkedRead(const Transfer& transfer, std::span<uint8_t> out);
  int ChunkedWrite(const Transfer& transfer, std::span<const uint8_t> data);
  int PagedWrite(uint8_t command, int page, uint16_t pageSize, size_t length, Lock lock,
                 std::span<const uint8_t> data);
  void Pause(std::chrono::milliseconds duration) const;

  hid::CHidChannel cable_;
  hid::CHidChannel receiver_;

  std::atomic<uint16_t> blockSize_{kMaxBlockSize};
  std::atomic<uint8_t> chunkSize_{kReceiverChunkSize};
  std::atomic<bool> receiverMode_{false};
  std::atomic<bool> connected_{false};
  std::atomic<bool> threadPaused_{false};
  std::atomic<int> busyCount_{0};

  std::mutex ioLock_;
  std::mutex commandLock_;
  std::mutex lightingLock_;

  TransportTiming timing_;
  SleepFunction sleep_;
};

// The status rule: a failed transaction as it is; else status 0xFF gives
// -102, 0xFE gives -103, anything else success.
int ApplyStatusRule(int transactionResult, const Report& reply);

}  // namespace zintor::protocol

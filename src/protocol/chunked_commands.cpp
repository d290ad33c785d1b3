// The commands that move a block in several reports, one transaction each.

#include <algorithm>

#include "platform/trace.h"
#include "protocol/device_transport.h"

namespace zintor::protocol {
namespace {

uint16_t ChunkAddress(uint32_t base, size_t offset) { return static_cast<uint16_t>(base + offset); }

}  // namespace

int CDeviceTransport::ChunkedRead(const Transfer& transfer, std::span<uint8_t> out) {
  for (size_t offset = 0; offset < transfer.length; offset += transfer.chunkSize) {
    const size_t chunk = std::min(transfer.chunkSize, transfer.length - offset);
    const Report request =
        MakeRequest(transfer.command, static_cast<uint8_t>(chunk), ChunkAddress(transfer.base, offset));
    Report reply{};
    const int result = ApplyStatusRule(LockedTransact(transfer.lock, request, reply, false), reply);
    if (result != kResultSuccess) return result;
    if (offset < out.size()) {
      std::copy_n(reply.begin() + kOffsetPayload, std::min(chunk, out.size() - offset), out.begin() + offset);
    }
  }
  return kResultSuccess;
}

int CDeviceTransport::ChunkedWrite(const Transfer& transfer, std::span<const uint8_t> data) {
  for (size_t offset = 0; offset < transfer.length; offset += transfer.chunkSize) {
    const size_t chunk = std::min(transfer.chunkSize, transfer.length - offset);
    if (transfer.lightFrame && IsBusy()) {
      // Another transaction holds the device: this part of the frame is
      // skipped rather than delayed, the next frame follows soon.
      trace::Line("放弃灯光数据");
      continue;
    }
    const std::span<const uint8_t> payload =
        offset < data.size() ? data.subspan(offset, std::min(chunk, data.size() - offset)) : std::span<const uint8_t>{};
    const Report request =
        MakeRequest(transfer.command, static_cast<uint8_t>(chunk), ChunkAddress(transfer.base, offset), payload);
    Report reply{};
    const int result = ApplyStatusRule(LockedTransact(transfer.lock, request, reply, transfer.lightFrame), reply);
    if (result != kResultSuccess) return result;
  }
  return kResultSuccess;
}

int CDeviceTransport::CmdReadInfo(DeviceInfoBytes& info) {
  DeviceInfoBytes own{};
  const int result = ChunkedRead({kCmdReadInfo, kInfoSize, 0, chunkSize_, Lock::Command, false}, own);
  if (result == kResultSuccess) info = own;
  return result;
}

int CDeviceTransport::CmdReadMemory(uint16_t address, std::span<uint8_t> buffer) {
  return ChunkedRead({kCmdReadMemory, buffer.size(), address, chunkSize_, Lock::Command, false}, buffer);
}

int CDeviceTransport::CmdReadKeyTable(std::span<uint8_t> buffer) {
  return ChunkedRead({kCmdReadKeyTable, blockSize_, 0, chunkSize_, Lock::Command, false}, buffer);
}

int CDeviceTransport::CmdReadKeyPage(int page, std::span<uint8_t> buffer, uint16_t pageSize) {
  if (page != 0) return kResultBadPage;
  const uint32_t base = static_cast<uint32_t>(page) * pageSize;
  return ChunkedRead({kCmdReadKeyPage, blockSize_, base, chunkSize_, Lock::Command, false}, buffer);
}

int CDeviceTransport::CmdReadKeyAttributes(std::span<uint8_t> buffer) {
  return ChunkedRead({kCmdReadKeyAttributes, blockSize_ / kKeyCodeSize, 0, chunkSize_, Lock::Command, false},
                     buffer);
}

int CDeviceTransport::CmdReadPagedMemory(int page, std::span<uint8_t> buffer, uint16_t pageSize) {
  const uint32_t base = static_cast<uint32_t>(page) * pageSize;
  return ChunkedRead({kCmdReadPagedMemory, buffer.size(), base, chunkSize_, Lock::Command, false}, buffer);
}

int CDeviceTransport::CmdWriteMemory(uint16_t address, std::span<const uint8_t> data) {
  return ChunkedWrite({kCmdWriteMemory, data.size(), address, chunkSize_, Lock::Command, false}, data);
}

int CDeviceTransport::PagedWrite(uint8_t command, int page, uint16_t pageSize, size_t length, Lock lock,
                                 std::span<const uint8_t> data) {
  const uint32_t base = static_cast<uint32_t>(page) * pageSize;
  return ChunkedWrite({command, length, base, chunkSize_, lock, false}, data);
}

int CDeviceTransport::CmdWriteKeyPage(int page, std::span<const uint8_t> data, uint16_t pageSize) {
  if (page != 0) return kResultBadPage;
  return PagedWrite(kCmdWriteKeyPage, page, pageSize, blockSize_, Lock::Command, data);
}

int CDeviceTransport::CmdWriteKeyPage2(int page, std::span<const uint8_t> data, uint16_t pageSize) {
  if (page != 0) return kResultBadPage;
  return PagedWrite(kCmdWriteKeyPage2, page, pageSize, blockSize_, Lock::Command, data);
}

int CDeviceTransport::CmdWritePagedMemory(int page, std::span<const uint8_t> data, uint16_t pageSize) {
  return PagedWrite(kCmdWritePagedMemory, page, pageSize, data.size(), Lock::Lighting, data);
}

int CDeviceTransport::CmdWriteMacroData(std::span<const uint8_t> data) {
  return ChunkedWrite({kCmdWriteMacroData, data.size(), 0, chunkSize_, Lock::Command, false}, data);
}

int CDeviceTransport::CmdWriteRecoilData(std::span<const uint8_t> data) {
  return ChunkedWrite({kCmdWriteRecoilData, data.size(), 0, kRecoilChunkSize, Lock::None, false}, data);
}

int CDeviceTransport::CmdWriteLightFrame(std::span<const uint8_t> data) {
  return ChunkedWrite({kCmdWriteLightFrame, data.size(), 0, chunkSize_, Lock::Lighting, true}, data);
}

}  // namespace zintor::protocol

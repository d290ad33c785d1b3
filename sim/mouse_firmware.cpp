#include "sim/mouse_firmware.h"

#include <algorithm>

#include "protocol/command_codes.h"
#include "protocol/crc16.h"

namespace zintor::sim {

using namespace zintor::protocol;

namespace {

constexpr size_t kInfoFirmware = 0;  // 16-bit little-endian; the other unnamed bytes stay 0

}  // namespace

MouseFirmware::MouseFirmware(const MouseConfig& config, bool receiver)
    : config_(config), receiver_(receiver), memory_(FactoryMemory(config)) {}

DeviceInfoBytes MouseFirmware::Info() const {
  DeviceInfoBytes bytes{};
  DeviceInformation info;
  info.keyCount = config_.keys;
  info.macroCapacityUnits = config_.macroUnits;
  info.answering = IsLinked();
  info.sensorId = config_.sensor;
  info.dpiStep = config_.step;
  info.dpiBase = config_.base;
  EncodeDeviceInfo(info, bytes);
  bytes[kInfoFirmware] = static_cast<uint8_t>(config_.firmware & 0xFF);
  bytes[kInfoFirmware + 1] = static_cast<uint8_t>(config_.firmware >> 8);
  return bytes;
}

std::array<uint8_t, kStatusBlockSize> MouseFirmware::StatusBlock() const {
  // Level, charge state, 0, on a receiver, 0, 0.
  return {config_.battery, static_cast<uint8_t>(config_.charging ? 1 : 0), 0,
          static_cast<uint8_t>(receiver_ ? 1 : 0), 0, 0};
}

void MouseFirmware::Seal(Report& reply) const {
  const bool crc = receiver_ && CommandOf(reply) == kCmdWriteLightFrame;
  StoreCheck(reply, crc ? ReportCrc(reply) : CheckValue(reply));
}

Report MouseFirmware::MakeReply(const Report& request, uint8_t status) const {
  Report reply{};
  reply[kOffsetReportId] = kCommandReportId;
  reply[kOffsetCommand] = request[kOffsetCommand];
  reply[kOffsetLength] = request[kOffsetLength];
  reply[kOffsetAddress] = request[kOffsetAddress];
  reply[kOffsetAddress + 1] = request[kOffsetAddress + 1];
  reply[kOffsetStatus] = status;
  Seal(reply);
  return reply;
}

Report MouseFirmware::ErrorReply() const {
  Report reply{};
  reply[kOffsetReportId] = kCommandReportId;
  reply[kOffsetCommand] = kReceiverErrorReply;
  StoreCheck(reply, CheckValue(reply));
  return reply;
}

bool MouseFirmware::RequestIntact(const Report& request) const {
  if (receiver_ && CommandOf(request) == kCmdWriteLightFrame) return ReportCrc(request) == StoredCheck(request);
  return CheckValue(request) == StoredCheck(request);
}

bool MouseFirmware::ReadArea(std::span<const uint8_t> area, uint32_t address, size_t length, Report& reply) {
  if (length > kMaxPayload || address + length > area.size()) return false;
  std::copy_n(area.begin() + address, length, reply.begin() + kOffsetPayload);
  return true;
}

bool MouseFirmware::WriteArea(std::span<uint8_t> area, uint32_t address, const Report& request) {
  const size_t length = request[kOffsetLength];
  if (length > kMaxPayload || address + length > area.size()) return false;
  std::copy_n(request.begin() + kOffsetPayload, length, area.begin() + address);
  return true;
}

bool MouseFirmware::CloseSession() {
  sessionOpen_ = false;
  if (macroReceived_ > 0) macroCheck_ = CheckEventBlock(memory_.macro, macroReceived_);
  if (recoilReceived_ > 0) recoilCheck_ = CheckEventBlock(memory_.recoil, recoilReceived_);
  const bool macroOk = macroReceived_ == 0 || macroCheck_ == BlockCheck::Valid;
  const bool recoilOk = recoilReceived_ == 0 || recoilCheck_ == BlockCheck::Valid;
  macroReceived_ = recoilReceived_ = 0;
  return macroOk && recoilOk;
}

std::optional<Report> MouseFirmware::Answer(std::span<const uint8_t> bytes) {
  if (bytes.size() != kReportSize || bytes[kOffsetReportId] != kCommandReportId) return std::nullopt;
  const Report request = ToReport(bytes);
  const uint8_t command = CommandOf(request);

  // A receiver answers for its mouse only while the mouse is linked, and
  // refuses a light frame whose CRC is wrong.
  if (receiver_ && !config_.linked) return ErrorReply();
  if (!RequestIntact(request)) {
    return receiver_ && command == kCmdWriteLightFrame ? ErrorReply() : MakeReply(request, kStatusFailureFF);
  }

  const uint32_t address = AddressOf(request);
  const size_t length = request[kOffsetLength];
  Report reply = MakeReply(request, kStatusOk);
  bool ok = true;
  switch (command) {
    case kCmdOpen:
      sessionOpen_ = true;
      macroReceived_ = recoilReceived_ = 0;
      break;
    case kCmdClose: ok = CloseSession(); break;
    case kCmdLightControl: break;
    case kCmdLinkCheck: reply[kOffsetPayload] = kLinkedMark; break;
    case kCmdReadStatus: {
      if (length > kMaxPayload) {
        ok = false;
        break;
      }
      const auto block = StatusBlock();
      for (size_t i = 0; i < length; ++i) {
        const size_t at = address + i;
        reply[kOffsetPayload + i] = at < block.size() ? block[at] : 0;
      }
      break;
    }
    case kCmdReadInfo: {
      const DeviceInfoBytes info = Info();
      ok = ReadArea(info, address, length, reply);
      break;
    }
    case kCmdReadMemory: ok = ReadArea(memory_.settings, address, length, reply); break;
    case kCmdWriteMemory: ok = WriteArea(memory_.settings, address, request); break;
    case kCmdReadKeyTable: ok = ReadArea(memory_.defaultKeys, address, length, reply); break;
    case kCmdReadKeyPage: ok = ReadArea(memory_.keys, address, length, reply); break;
    case kCmdWriteKeyPage: ok = WriteArea(memory_.keys, address, request); break;
    case kCmdWriteKeyPage2: ok = WriteArea(memory_.secondKeys, address, request); break;
    case kCmdReadKeyAttributes: ok = ReadArea(memory_.keyLeds, address, length, reply); break;
    case kCmdReadPagedMemory: ok = ReadArea(memory_.paged, address, length, reply); break;
    case kCmdWritePagedMemory: ok = WriteArea(memory_.paged, address, request); break;
    case kCmdWriteMacroData:
      ok = WriteArea(memory_.macro, address, request);
      if (ok) macroReceived_ = std::max(macroReceived_, address + length);
      break;
    case kCmdWriteRecoilData:
      ok = WriteArea(memory_.recoil, address, request);
      if (ok) recoilReceived_ = std::max(recoilReceived_, address + length);
      break;
    case kCmdWriteLightFrame: ok = WriteArea(memory_.lightFrame, address, request); break;
    default: ok = false; break;  // a command this firmware does not know
  }
  if (!ok) return MakeReply(request, kStatusFailureFF);
  Seal(reply);
  return reply;
}

}  // namespace zintor::sim

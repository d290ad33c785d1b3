// The commands that take one report each.

#include <algorithm>

#include "protocol/device_transport.h"

namespace zintor::protocol {

int CDeviceTransport::SingleCommand(uint8_t command) {
  const Report request = MakeRequest(command);
  Report reply{};
  return ApplyStatusRule(LockedTransact(Lock::Command, request, reply, false), reply);
}

int CDeviceTransport::CmdOpen() { return SingleCommand(kCmdOpen); }

int CDeviceTransport::CmdClose() {
  Pause(timing_.closeDelay);
  return SingleCommand(kCmdClose);
}

int CDeviceTransport::CmdLightControl() { return SingleCommand(kCmdLightControl); }

bool CDeviceTransport::CmdLinkCheck() {
  if (!receiverMode_) return true;
  const Report request = MakeRequest(kCmdLinkCheck);
  Report reply{};
  const int result = ApplyStatusRule(LockedTransact(Lock::Command, request, reply, false), reply);
  return result == kResultSuccess && reply[kOffsetPayload] == kLinkedMark;
}

int CDeviceTransport::CmdReadStatus(uint8_t length, uint16_t address, std::span<uint8_t> out) {
  length = static_cast<uint8_t>(std::min<size_t>(length, kMaxPayload));
  const Report request = MakeRequest(kCmdReadStatus, length, address);
  Report reply{};
  const int result = LockedTransact(Lock::Command, request, reply, false);
  if (result != kResultSuccess) return result;
  std::copy_n(reply.begin() + kOffsetPayload, std::min<size_t>(length, out.size()), out.begin());
  return kResultSuccess;
}

}  // namespace zintor::protocol

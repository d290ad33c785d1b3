#include "devices/headset_hid_logic.h"

#include <mutex>

#include "platform/trace.h"

namespace zintor::devices {
namespace {

constexpr uint16_t kRereadCode = 0x0401;
constexpr uint16_t kRereadCodeToo = 0x0402;

}  // namespace

HeadsetHidLogic::HeadsetHidLogic(hid::HidBackend& backend) : DeviceLogicBase(backend, hid::DeviceFamily::Headset) {}

DeviceResult HeadsetHidLogic::SendZones(std::span<const uint32_t> zones) {
  if (!IsConnected()) {
    held_.reset();
    return NotConnected();
  }
  const Reports reports = headset::EncodeZoneReports(zones);
  if (held_ && *held_ == reports) return {};
  protocol::CDeviceTransport& transport = Transport();
  std::lock_guard lighting(transport.LightingLock());
  std::lock_guard io(transport.IoLock());
  for (const headset::ZoneReport& report : reports) {
    if (!transport.CableChannel().WriteReport(report, nullptr, transport.Timing().cableWriteMs)) {
      held_.reset();
      trace::Printf("headset: a lighting report did not get through");
      return Failed(protocol::kResultWriteFailed);
    }
  }
  held_ = reports;
  ++refreshesSent_;
  return {};
}

void HeadsetHidLogic::OnNotification(uint16_t code, int kind) {
  (void)kind;
  if (code == kRereadCode || code == kRereadCodeToo) {
    (listener_ != nullptr ? *listener_ : noListener_).OnRereadRequested();
  }
}

}  // namespace zintor::devices

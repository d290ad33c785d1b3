#include "protocol/notification.h"

namespace zintor::protocol {

NotificationEvent DecodeNotification(uint16_t code) {
  NotificationEvent event;
  event.code = code;
  const uint8_t high = static_cast<uint8_t>(code >> 8);
  const uint8_t low = static_cast<uint8_t>(code & 0xFF);
  switch (code) {
    case 0x0401:
    case 0x0402: event.kind = NotificationKind::Reread; return event;
    case 0x0403: event.kind = NotificationKind::RestartZoneAnimation; return event;
    case 0x0404: event.kind = NotificationKind::KeyboardCounted; return event;
    default: break;
  }
  switch (high) {
    case 0x10:
      event.kind = NotificationKind::Profile;
      event.profile = low & 0x0F;
      break;
    case 0x11:
      event.kind = NotificationKind::ProfileAndStage;
      event.profile = low & 0x0F;
      event.stage = low >> 4;
      break;
    case 0x05:
    case 0x06:
      event.kind = NotificationKind::KeyEvent;
      event.keyIndex = low;
      event.keyEventType = high == 0x05 ? 1 : 2;
      break;
    default: break;
  }
  return event;
}

std::optional<uint16_t> NotificationCode(std::span<const uint8_t> report) {
  if (report.size() < 3) return std::nullopt;
  return static_cast<uint16_t>(report[1] | (report[2] << 8));
}

}  // namespace zintor::protocol

#pragma once
// The 16-bit codes that devices send by themselves on their notification
// collection, decoded into events.

#include <cstdint>
#include <optional>
#include <span>

namespace zintor::protocol {

enum class NotificationKind {
  Reread,                // 0x0401, 0x0402: read the settings again
  RestartZoneAnimation,  // 0x0403: the mouse restarts the per-zone animation
  Profile,               // 0x10xx: a profile became active
  ProfileAndStage,       // 0x11xx: a profile and a DPI stage became active
  KeyboardCounted,       // 0x0404: the keyboard's code that is only counted
  KeyEvent,              // 0x05xx (type 1), 0x06xx (type 2): a keyboard key event
  Unknown,
};

struct NotificationEvent {
  NotificationKind kind = NotificationKind::Unknown;
  uint16_t code = 0;
  int profile = -1;   // Profile, ProfileAndStage: bits 0 to 3
  int stage = -1;     // ProfileAndStage: bits 4 to 7
  int keyIndex = -1;  // KeyEvent: the low byte
  int keyEventType = 0;  // KeyEvent: 1 or 2

  bool operator==(const NotificationEvent&) const = default;
};

NotificationEvent DecodeNotification(uint16_t code);

// The code of a notification report: bytes 1 (low) and 2 (high).
std::optional<uint16_t> NotificationCode(std::span<const uint8_t> report);

}  // namespace zintor::protocol

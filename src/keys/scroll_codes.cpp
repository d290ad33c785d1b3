#include "keys/scroll_codes.h"

#include <algorithm>

namespace zintor::keys {
namespace {

constexpr int kNibbleShift = 4;
constexpr uint8_t kNibbleMask = 0x0F;
constexpr uint8_t kDirectionBit = 0x80;  // swing: right; wheel: the sign
constexpr uint8_t kCountMask = 0x7F;

}  // namespace

std::optional<KeyAssignment> EncodeScroll(AssignmentType type, const ScrollSettings& settings) {
  if (type != AssignmentType::SwingScroll && type != AssignmentType::WheelScroll) return std::nullopt;
  const int delay = std::clamp(settings.delay, 0, kMaxScrollDelay);
  const int speed = std::clamp(settings.speed, 0, kMaxScrollSpeed);
  const auto param1 = static_cast<uint8_t>(delay << kNibbleShift | speed);
  const bool second = settings.direction == ScrollDirection::RightOrDown;
  uint8_t param2 = 0;
  if (type == AssignmentType::SwingScroll) {
    param2 = static_cast<uint8_t>(std::clamp(settings.count, 0, kMaxSwingCount) | (second ? kDirectionBit : 0));
  } else {
    const int count = std::clamp(settings.count, 0, second ? kMaxWheelDownCount : kMaxWheelUpCount);
    // Two's complement of -count for down: 1 gives 0xFF, 128 gives 0x80.
    param2 = static_cast<uint8_t>(second ? -count : count);
  }
  return MakeAssignment(type, param1, param2);
}

std::optional<ScrollSettings> DecodeScroll(const KeyAssignment& value) {
  const bool swing = value.type == TypeByte(AssignmentType::SwingScroll);
  if (!swing && value.type != TypeByte(AssignmentType::WheelScroll)) return std::nullopt;
  ScrollSettings settings;
  settings.delay = value.param1 >> kNibbleShift;
  settings.speed = value.param1 & kNibbleMask;
  const bool bit7 = (value.param2 & kDirectionBit) != 0;
  settings.direction = bit7 ? ScrollDirection::RightOrDown : ScrollDirection::LeftOrUp;
  if (swing) {
    settings.count = value.param2 & kCountMask;
  } else {
    settings.count = bit7 ? 128 - (value.param2 & kCountMask) : value.param2;
  }
  return settings;
}

}  // namespace zintor::keys

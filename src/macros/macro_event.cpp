#include "macros/macro_event.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "profiles/json_access.h"


namespace zintor::macros {
namespace {

// A number member held to [0, max], fractions dropped; 0 when it is not a
// number. Flags read as 0 and 1, as the other readers take them.
int HeldTo(const Json::Value& value, int max) {
  if (value.isBool()) return value.asBool() ? std::min(1, max) : 0;
  if (!value.isNumeric()) return 0;
  const double number = value.asDouble();
  if (!(number > 0)) return 0;
  return number >= max ? max : static_cast<int>(number);
}

}  // namespace

uint16_t DelayFromText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
    value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(text[i] - '0'), kMaxDelayMs + 1u);
  }
  if (negative) return 0;
  return static_cast<uint16_t>(std::min<uint32_t>(value, kMaxDelayMs));
}

MacroEvent EventFromJson(const Json::Value& element) {
  MacroEvent event;
  if (!element.isObject()) return event;
  event.isDown = profiles::TextOf(profiles::Peek(element, "Action")) == kActionDown;
  event.button = static_cast<uint8_t>(HeldTo(profiles::Peek(element, "Button"), 0xFF));
  event.type = static_cast<uint8_t>(HeldTo(profiles::Peek(element, "Type"), kMaxEventType));
  const Json::Value& delay = profiles::Peek(element, "Delay");
  event.delayMs = delay.isString() ? DelayFromText(delay.asString())
                                   : static_cast<uint16_t>(HeldTo(delay, kMaxDelayMs));
  return event;
}

Json::Value EventToJson(const MacroEvent& event) {
  Json::Value element(Json::objectValue);
  element["Action"] = std::string(event.isDown ? kActionDown : kActionUp);
  element["Button"] = event.button;
  element["Delay"] = std::to_string(event.delayMs);
  element["Type"] = event.type & kMaxEventType;
  return element;
}

std::array<uint8_t, 4> EncodeForDevice(const MacroEvent& event) {
  return {static_cast<uint8_t>(event.delayMs & 0xFF), static_cast<uint8_t>(event.delayMs >> 8), event.KindByte(),
          event.button};
}

}  // namespace zintor::macros

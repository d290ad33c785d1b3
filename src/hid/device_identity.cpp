#include "hid/device_identity.h"

namespace zintor::hid {

const char* TypeWordForKind(uint16_t kind) {
  switch (kind) {
    case kKindKeyboard:
    case kKindKeyboardReceiver: return "keyboard";
    case kKindMouse:
    case kKindMouseReceiver: return "mouse";
    case kKindMousePad: return "MousePad";
    case kKindHeadset: return "HD";
    default: return "";
  }
}

const char* KindName(uint16_t kind) {
  switch (kind) {
    case kKindKeyboard: return "keyboard";
    case kKindKeyboardReceiver: return "keyboard-receiver";
    case kKindMouse: return "mouse";
    case kKindMouseReceiver: return "mouse-receiver";
    case kKindMousePad: return "mousepad";
    case kKindHeadset: return "headset";
    default: return "unknown";
  }
}

}  // namespace zintor::hid

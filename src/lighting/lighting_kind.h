#pragma once
// The device lighting kind a lighting panel is given, and the family of
// rules it selects: 1 keyboard, 2 mouse, 3 mouse pad, 7 headset; kind 4 goes
// by the headset's rules and kind 5 has rules of its own. A mouse or keyboard
// reached through its receiver (6, 9) has the same lights as on its cable.

namespace zintor::lighting {

enum class LightingFamily { None, Keyboard, Mouse, PadOrHeadset, Kind5 };

constexpr LightingFamily FamilyOfKind(int kind) {
  switch (kind) {
    case 1: case 9: return LightingFamily::Keyboard;
    case 2: case 6: return LightingFamily::Mouse;
    case 3: case 4: case 7: return LightingFamily::PadOrHeadset;
    case 5: return LightingFamily::Kind5;
    default: return LightingFamily::None;
  }
}

inline constexpr int kKeyboardLightingKind = 1;
inline constexpr int kMouseLightingKind = 2;
inline constexpr int kMousePadLightingKind = 3;
inline constexpr int kHeadsetLightingKind = 7;

}  // namespace zintor::lighting

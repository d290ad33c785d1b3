#include "lighting/audio_light_rules.h"

namespace zintor::lighting {

uint8_t NextColourTarget(uint8_t previous, bool backgroundSelected, bool foregroundSelected) {
  if (!backgroundSelected) return 1;
  if (previous != 0) return 0;
  return foregroundSelected ? 1 : 0;
}

bool EditsForeground(const AUDIO_LIGHT_INFO& info) { return info.colorType != 0; }

Rgb TargetColour(const AUDIO_LIGHT_INFO& info) {
  if (EditsForeground(info)) return {info.foregroundRed, info.foregroundGreen, info.foregroundBlue};
  return {info.backgroundRed, info.backgroundGreen, info.backgroundBlue};
}

AUDIO_LIGHT_INFO WithTargetColour(AUDIO_LIGHT_INFO info, Rgb colour) {
  if (EditsForeground(info)) {
    info.foregroundRed = colour.red;
    info.foregroundGreen = colour.green;
    info.foregroundBlue = colour.blue;
  } else {
    info.backgroundRed = colour.red;
    info.backgroundGreen = colour.green;
    info.backgroundBlue = colour.blue;
  }
  return info;
}

}  // namespace zintor::lighting

#include "lighting/zone_colour.h"

namespace zintor::lighting {

void ComputeZoneFrame(std::span<const ZoneColour> zones, std::span<uint8_t> frame) {
  for (size_t i = 0; i < zones.size() && (i + 1) * kFrameBytesPerZone <= frame.size(); ++i) {
    if (i == kFrameSkippedZone) continue;
    const ZoneColour& z = zones[i];
    frame[i * kFrameBytesPerZone + 0] = Lit(z.red, z.intensity);
    frame[i * kFrameBytesPerZone + 1] = Lit(z.green, z.intensity);
    frame[i * kFrameBytesPerZone + 2] = Lit(z.blue, z.intensity);
  }
}

}  // namespace zintor::lighting

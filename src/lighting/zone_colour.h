#pragma once
// One lighting zone as the preview keeps it: a colour and an intensity. The
// page paints the zone's button from it and a device that takes its light
// frames from the computer sends the frame made from it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zintor::lighting {

struct ZoneColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t intensity = 0;  // 0 to 255
  friend constexpr bool operator==(const ZoneColour&, const ZoneColour&) = default;
};

// A component as the light shows it: component x intensity / 256.
constexpr uint8_t Lit(uint8_t component, uint8_t intensity) { return uint8_t(component * intensity / 256); }

// The colour the zone's button is painted with: 32-bit ARGB, alpha 0xFF.
constexpr uint32_t PaintedArgb(const ZoneColour& c) {
  return 0xFF000000u | uint32_t(Lit(c.red, c.intensity)) << 16 | uint32_t(Lit(c.green, c.intensity)) << 8 |
         uint32_t(Lit(c.blue, c.intensity));
}

// The zone that a keyboard's frame leaves out.
inline constexpr size_t kFrameSkippedZone = 170;
inline constexpr size_t kFrameBytesPerZone = 3;

// Writes the frame of `zones`: for each zone i, its three lit components at
// 3i. Zone 170 is left out (its bytes stay as they were); zones that do not
// fit into `frame` are left out too.
void ComputeZoneFrame(std::span<const ZoneColour> zones, std::span<uint8_t> frame);

}  // namespace zintor::lighting

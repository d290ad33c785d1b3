#include "sim/pad_memory.h"

#include <array>

namespace zintor::sim {
namespace {

struct FactoryLighting {
  uint8_t mode, brightness, storedSpeed, multiColour, red, green, blue;
};

// Wave, spectrum, breathing and steady, at speed level 2 (stored as 2).
constexpr std::array<FactoryLighting, kPadProfileCount> kFactoryLighting = {{
    {0, 4, 2, 1, 0xFF, 0x00, 0x00},
    {1, 4, 2, 1, 0x00, 0xFF, 0x00},
    {2, 3, 2, 0, 0x00, 0x00, 0xFF},
    {3, 2, 2, 0, 0xFF, 0xFF, 0xFF},
}};

}  // namespace

std::vector<uint8_t> PadFactorySettings() {
  std::vector<uint8_t> memory(kPadMemorySize, 0);
  for (size_t p = 0; p < kPadProfileCount; ++p) {
    uint8_t* record = &memory[p * kPadProfileStride];
    const FactoryLighting& l = kFactoryLighting[p];
    record[kPadRecordMode] = l.mode;
    record[kPadRecordBrightness] = l.brightness;
    record[kPadRecordSpeed] = l.storedSpeed;
    record[kPadRecordMultiColour] = l.multiColour;
    record[kPadRecordRed] = l.red;
    record[kPadRecordRed + 1] = l.green;
    record[kPadRecordRed + 2] = l.blue;
  }
  memory[kPadActiveProfileAddress] = 0;
  return memory;
}

}  // namespace zintor::sim

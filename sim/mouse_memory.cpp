#include "sim/mouse_memory.h"

#include <algorithm>
#include <array>

namespace zintor::sim {
namespace {

// The default codes of the buttons, in the order the firmware lists its key
// positions: left, right, middle, back, forward, DPI loop, DPI up, DPI down,
// game mode, M8 and fire.
constexpr std::array<std::array<uint8_t, 3>, 11> kDefaultCodes = {{
    {0x10, 0x01, 0x00}, {0x10, 0x02, 0x00}, {0x10, 0x04, 0x00}, {0x10, 0x08, 0x00},
    {0x10, 0x10, 0x00}, {0x13, 0x03, 0x00}, {0x13, 0x01, 0x00}, {0x13, 0x02, 0x00},
    {0xA0, 0x1B, 0x00}, {0x16, 0x90, 0x01}, {0x14, 0x78, 0x02},
}};

// The factory settings record. Offsets of the 91-byte record:
constexpr size_t kMode = 1, kBrightness = 2, kSpeed = 3, kRed = 6, kReportRate = 11, kStages = 14;
constexpr size_t kStageSize = 9, kSleep = 77, kLiftOff = 89;

struct FactoryStage {
  uint16_t dpi;
  uint8_t red, green, blue;
};
constexpr std::array<FactoryStage, kStageCount> kFactoryStages = {{
    {400, 0xFF, 0x00, 0x00}, {800, 0x00, 0xFF, 0x00}, {1600, 0x00, 0x00, 0xFF}, {3200, 0xFF, 0xFF, 0x00},
    {6400, 0x00, 0xFF, 0xFF}, {8000, 0xFF, 0x00, 0xFF}, {10000, 0xFF, 0xFF, 0xFF},
}};

// Every factory value stays below 10000 DPI, where the sensors other than
// 0x3325 share one rule.
uint16_t DpiCode(const MouseConfig& config, uint16_t dpi) {
  if (config.sensor == 0x3325) return dpi;
  if (dpi <= config.base || config.step == 0) return 0;
  return static_cast<uint16_t>((dpi - config.base) / config.step);
}

void FillFactoryRecord(const MouseConfig& config, uint8_t* record) {
  record[kMode] = config.lightMode;
  record[kBrightness] = 4;
  record[kSpeed] = 2;
  record[kRed] = 0xFF;
  record[kReportRate] = 3;
  record[kRecordActiveStage] = 1;
  for (size_t s = 0; s < kStageCount; ++s) {
    uint8_t* stage = record + kStages + s * kStageSize;
    const uint16_t code = DpiCode(config, kFactoryStages[s].dpi);
    stage[0] = s < 5 ? 1 : 0;  // active
    stage[1] = 0;              // X and Y together
    stage[2] = stage[4] = static_cast<uint8_t>(code & 0xFF);
    stage[3] = stage[5] = static_cast<uint8_t>(code >> 8);
    stage[6] = kFactoryStages[s].red;
    stage[7] = kFactoryStages[s].green;
    stage[8] = kFactoryStages[s].blue;
  }
  record[kSleep] = 4;
  record[kLiftOff] = 1;
}

}  // namespace

std::vector<uint8_t> DefaultKeyTable(uint8_t keyCount) {
  std::vector<uint8_t> table(kKeyTableSize, 0);
  for (size_t k = 0; k < std::min<size_t>(keyCount, kDefaultCodes.size()); ++k) {
    std::copy(kDefaultCodes[k].begin(), kDefaultCodes[k].end(), table.begin() + 3 * k);
  }
  return table;
}

MouseMemory FactoryMemory(const MouseConfig& config) {
  MouseMemory memory;
  memory.settings.assign(kSettingsMemorySize, 0);
  for (size_t p = 0; p < kProfileCount; ++p) FillFactoryRecord(config, &memory.settings[p * kProfileStride]);
  memory.settings[kActiveProfileAddress] = 0;
  memory.defaultKeys = DefaultKeyTable(config.keys);
  memory.keys = memory.defaultKeys;
  memory.secondKeys = memory.defaultKeys;
  memory.keyLeds.assign(kKeyTableSize, 0);
  for (size_t k = 0; k < config.keys; ++k) memory.keyLeds[k] = static_cast<uint8_t>(k);
  memory.paged.assign(kPagedMemorySize, 0);
  memory.macro.assign(size_t{config.macroUnits} * 128, 0);
  memory.recoil.assign(kRecoilMemorySize, 0);
  memory.lightFrame.assign(kLightFrameSize, 0);
  return memory;
}

}  // namespace zintor::sim

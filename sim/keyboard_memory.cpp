#include "sim/keyboard_memory.h"

#include <algorithm>

#include "keys/keyboard_logical_keys.h"

namespace zintor::sim {
namespace {

constexpr uint8_t kMacroKeyType = 0xD0;
// Spreads the LED indexes over the positions, as a matrix wired apart from
// its LED chain does (coprime with the position count).
constexpr size_t kLedSpread = 37;

// The distinct codes of the logical keys that are sent, each once; the
// matrix scans them from the last row up, so in reverse.
std::vector<keys::KeyCode> MatrixCodes() {
  std::vector<keys::KeyCode> codes;
  const auto& table = keys::LogicalKeyCodes();
  for (size_t j = 0; j < keys::kSentLogicalKeyCount; ++j) {
    if (std::find(codes.begin(), codes.end(), table[j]) == codes.end()) codes.push_back(table[j]);
  }
  std::reverse(codes.begin(), codes.end());
  return codes;
}

void FillFactoryRecord(uint8_t* block, size_t profile) {
  block[kKeyboardRecordMode] = static_cast<uint8_t>(1 + profile % 4);
  block[kKeyboardRecordBrightness] = 4;
  block[kKeyboardRecordSpeed] = 2;
  block[kKeyboardRecordRed] = 0xFF;
}

}  // namespace

std::vector<uint8_t> KeyboardDefaultKeyTable() {
  std::vector<uint8_t> table(kKeyTableSize, 0);
  const std::vector<keys::KeyCode> codes = MatrixCodes();
  for (size_t k = 0; k < codes.size(); ++k) std::copy(codes[k].begin(), codes[k].end(), table.begin() + 3 * k);
  return table;
}

uint8_t KeyboardKeyPositionCount() { return static_cast<uint8_t>(MatrixCodes().size()); }

std::vector<uint8_t> KeyboardLedIndexes() {
  std::vector<uint8_t> leds(kKeyTableSize, 0);
  const std::vector<keys::KeyCode> codes = MatrixCodes();
  for (size_t k = 0; k < codes.size(); ++k) {
    leds[k] = codes[k][0] == kMacroKeyType ? kKeyboardNoLed : static_cast<uint8_t>(k * kLedSpread % codes.size());
  }
  return leds;
}

MouseConfig KeyboardConfig(const MouseConfig& base) {
  MouseConfig config = base;
  config.sensor = 0;
  config.step = 0;
  config.base = 0;
  config.keys = KeyboardKeyPositionCount();
  config.macroUnits = kKeyboardMacroUnits;
  return config;
}

MouseMemory KeyboardFactoryMemory(const MouseConfig& config) {
  MouseMemory memory = FactoryMemory(config);
  std::fill(memory.settings.begin(), memory.settings.end(), 0);
  for (size_t p = 0; p < kKeyboardProfileCount; ++p) FillFactoryRecord(&memory.settings[p * kKeyboardProfileStride], p);
  memory.settings[kKeyboardActiveProfileAddress] = 0;
  memory.defaultKeys = KeyboardDefaultKeyTable();
  memory.keys = memory.defaultKeys;
  memory.secondKeys = memory.defaultKeys;
  memory.keyLeds = KeyboardLedIndexes();
  return memory;
}

}  // namespace zintor::sim

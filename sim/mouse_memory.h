#pragma once
// The memory areas of the simulated mouse and its factory contents.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/mouse_config.h"

namespace zintor::sim {

// Settings memory: profile p's 91-byte record at p × 96; the byte at address
// 0 is the active profile number.
inline constexpr size_t kSettingsMemorySize = 2048;
inline constexpr size_t kProfileStride = 96;
inline constexpr size_t kProfileRecordSize = 91;
inline constexpr size_t kProfileCount = 16;  // what a notification's four profile bits can name
inline constexpr size_t kActiveProfileAddress = 0;

inline constexpr size_t kKeyTableSize = 512;       // a key page: 3 bytes per position
inline constexpr size_t kPagedMemorySize = 8 * 512;  // eight pages of 512 bytes
inline constexpr size_t kRecoilMemorySize = 4096;
inline constexpr size_t kLightFrameSize = 512;
inline constexpr size_t kStatusBlockSize = 6;

// Record bytes the firmware itself touches when the user presses its buttons.
inline constexpr size_t kRecordActiveStage = 12;
inline constexpr size_t kStageCount = 7;

struct MouseMemory {
  std::vector<uint8_t> settings;     // commands 0x05, 0x06
  std::vector<uint8_t> defaultKeys;  // 0x07: fixed by the model
  std::vector<uint8_t> keys;         // 0x08, 0x09: the current key page
  std::vector<uint8_t> secondKeys;   // 0x27
  std::vector<uint8_t> keyLeds;      // 0x1B: one LED index per key position
  std::vector<uint8_t> paged;        // 0x0A, 0x0B
  std::vector<uint8_t> macro;        // 0x15: macro capacity × 128 bytes
  std::vector<uint8_t> recoil;       // 0x17
  std::vector<uint8_t> lightFrame;   // 0x12: not kept between runs
};

// Memory as the mouse leaves the factory with `config`.
MouseMemory FactoryMemory(const MouseConfig& config);

// The default key codes of the first positions, in the device's order.
std::vector<uint8_t> DefaultKeyTable(uint8_t keyCount);

}  // namespace zintor::sim

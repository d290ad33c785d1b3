#pragma once
// The 34-byte device information (command 0x03) and the fields the system reads.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zintor::protocol {

inline constexpr size_t kInfoSize = 34;
using DeviceInfoBytes = std::array<uint8_t, kInfoSize>;

inline constexpr size_t kInfoKeyCount = 5;
inline constexpr size_t kInfoMacroCapacity = 6;  // in units of 128 bytes
inline constexpr size_t kInfoAnswering = 7;      // 0: no device answers
inline constexpr size_t kInfoSensorId = 9;       // 16-bit little-endian
inline constexpr size_t kInfoDpiStep = 11;
inline constexpr size_t kInfoDpiBase = 14;       // 16-bit little-endian

inline constexpr unsigned kMacroCapacityUnit = 128;
inline constexpr unsigned kKeyCodeSize = 3;  // bytes per key position

struct DeviceInformation {
  uint8_t keyCount = 0;
  uint8_t macroCapacityUnits = 0;
  bool answering = false;
  uint16_t sensorId = 0;
  uint8_t dpiStep = 0;
  uint16_t dpiBase = 0;

  unsigned MacroCapacityBytes() const { return macroCapacityUnits * kMacroCapacityUnit; }
  unsigned KeyTableSize() const { return keyCount * kKeyCodeSize; }
};

DeviceInformation DecodeDeviceInfo(const DeviceInfoBytes& bytes);
void EncodeDeviceInfo(const DeviceInformation& info, DeviceInfoBytes& bytes);

}  // namespace zintor::protocol

#include "protocol/device_info.h"

namespace zintor::protocol {
namespace {

uint16_t Word(const DeviceInfoBytes& bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void StoreWord(DeviceInfoBytes& bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

DeviceInformation DecodeDeviceInfo(const DeviceInfoBytes& bytes) {
  DeviceInformation info;
  info.keyCount = bytes[kInfoKeyCount];
  info.macroCapacityUnits = bytes[kInfoMacroCapacity];
  info.answering = bytes[kInfoAnswering] != 0;
  info.sensorId = Word(bytes, kInfoSensorId);
  info.dpiStep = bytes[kInfoDpiStep];
  info.dpiBase = Word(bytes, kInfoDpiBase);
  return info;
}

void EncodeDeviceInfo(const DeviceInformation& info, DeviceInfoBytes& bytes) {
  bytes[kInfoKeyCount] = info.keyCount;
  bytes[kInfoMacroCapacity] = info.macroCapacityUnits;
  bytes[kInfoAnswering] = info.answering ? 1 : 0;
  StoreWord(bytes, kInfoSensorId, info.sensorId);
  bytes[kInfoDpiStep] = info.dpiStep;
  StoreWord(bytes, kInfoDpiBase, info.dpiBase);
}

}  // namespace zintor::protocol

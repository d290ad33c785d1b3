#include "protocol/crc16.h"

namespace zintor::protocol {

uint16_t Crc16Modbus(std::span<const uint8_t> bytes) {
  // Bit by bit, least significant first: each bit shifted out selects 0 or
  // the reflected polynomial.
  static constexpr uint16_t kTable[2] = {0x0000, 0xA001};
  uint16_t crc = 0xFFFF;
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint16_t>((crc >> 1) ^ kTable[crc & 1]);
  }
  return crc;
}

uint16_t ReportCrc(const Report& report) {
  return Crc16Modbus(std::span<const uint8_t>(report).subspan(kCrcFirst, kCrcLast - kCrcFirst + 1));
}

}  // namespace zintor::protocol

#pragma once
// CRC-16/MODBUS, the check of the light-frame reports through a receiver.

#include <cstdint>
#include <span>

#include "protocol/report.h"

namespace zintor::protocol {

// Reflected polynomial 0x8005, initial value 0xFFFF, no final exclusive-or.
uint16_t Crc16Modbus(std::span<const uint8_t> bytes);

// The CRC of bytes 3 to 31 of a report.
uint16_t ReportCrc(const Report& report);

}  // namespace zintor::protocol

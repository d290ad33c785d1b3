#pragma once
// The 64-byte command report: its fields, the additive check value, and the
// padding or cutting of what a caller hands over to exactly 64 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zintor::protocol {

inline constexpr size_t kReportSize = 64;
inline constexpr uint8_t kCommandReportId = 0x04;

// Field offsets, the same in requests and replies.
inline constexpr size_t kOffsetReportId = 0;
inline constexpr size_t kOffsetCheck = 1;    // 16-bit little-endian
inline constexpr size_t kOffsetCommand = 3;
inline constexpr size_t kOffsetLength = 4;
inline constexpr size_t kOffsetAddress = 5;  // 16-bit little-endian
inline constexpr size_t kOffsetStatus = 7;
inline constexpr size_t kOffsetPayload = 8;
inline constexpr size_t kMaxPayload = kReportSize - kOffsetPayload;  // 56

// The bytes the check value adds up, and those the CRC covers.
inline constexpr size_t kCheckFirst = 3, kCheckLast = 63;
inline constexpr size_t kCrcFirst = 3, kCrcLast = 31;

using Report = std::array<uint8_t, kReportSize>;

// The request as it goes out: shorter input padded with zeros, longer cut.
Report ToReport(std::span<const uint8_t> bytes);

// Sum of bytes 3 to 63 as unsigned bytes, kept to 16 bits.
uint16_t CheckValue(const Report& report);
// Stores a 16-bit value little-endian in bytes 1 and 2.
void StoreCheck(Report& report, uint16_t value);
uint16_t StoredCheck(const Report& report);

// A request: report identifier, command, length, address, payload (cut to
// 56 bytes), and its check value.
Report MakeRequest(uint8_t command, uint8_t length = 0, uint16_t address = 0, std::span<const uint8_t> payload = {});

inline uint8_t CommandOf(const Report& report) { return report[kOffsetCommand]; }
inline uint8_t StatusOf(const Report& report) { return report[kOffsetStatus]; }
inline uint16_t AddressOf(const Report& report) {
  return static_cast<uint16_t>(report[kOffsetAddress] | (report[kOffsetAddress + 1] << 8));
}

}  // namespace zintor::protocol

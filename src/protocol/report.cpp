#include "protocol/report.h"

#include <algorithm>

namespace zintor::protocol {

Report ToReport(std::span<const uint8_t> bytes) {
  Report report{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kReportSize), report.begin());
  return report;
}

uint16_t CheckValue(const Report& report) {
  uint16_t sum = 0;
  for (size_t i = kCheckFirst; i <= kCheckLast; ++i) sum = static_cast<uint16_t>(sum + report[i]);
  return sum;
}

void StoreCheck(Report& report, uint16_t value) {
  report[kOffsetCheck] = static_cast<uint8_t>(value & 0xFF);
  report[kOffsetCheck + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t StoredCheck(const Report& report) {
  return static_cast<uint16_t>(report[kOffsetCheck] | (report[kOffsetCheck + 1] << 8));
}

Report MakeRequest(uint8_t command, uint8_t length, uint16_t address, std::span<const uint8_t> payload) {
  Report report{};
  report[kOffsetReportId] = kCommandReportId;
  report[kOffsetCommand] = command;
  report[kOffsetLength] = length;
  report[kOffsetAddress] = static_cast<uint8_t>(address & 0xFF);
  report[kOffsetAddress + 1] = static_cast<uint8_t>(address >> 8);
  std::copy_n(payload.begin(), std::min(payload.size(), kMaxPayload), report.begin() + kOffsetPayload);
  StoreCheck(report, CheckValue(report));
  return report;
}

}  // namespace zintor::protocol

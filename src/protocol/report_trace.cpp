#include "protocol/report_trace.h"

#include <cstdio>

#include "platform/trace.h"

namespace zintor::protocol {

std::string FormatTraceLine(std::span<const uint8_t, 32> bytes) {
  std::string line;
  line.reserve(32 * 3 + 16);
  char hex[3];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    line += hex;
    if (i + 1 == bytes.size()) break;
    if (i % 4 != 3) line += ' ';
    else line += (i < 12) ? "   " : "  ";
  }
  return line;
}

void TraceReport(std::string_view label, const Report& report) {
  if (!trace::Enabled()) return;
  const std::span<const uint8_t, kReportSize> all(report);
  trace::Line(label);
  trace::Line(FormatTraceLine(all.subspan<0, 32>()));
  trace::Line(FormatTraceLine(all.subspan<32, 32>()));
}

}  // namespace zintor::protocol

#pragma once
// The diagnostic dump of a command report: a label ("命令" for a request,
// "返回" for a reply) and two lines of 32 bytes.

#include <string>
#include <string_view>

#include "protocol/report.h"

namespace zintor::protocol {

inline constexpr std::string_view kTraceRequestLabel = "命令";
inline constexpr std::string_view kTraceReplyLabel = "返回";

// 32 bytes as hex in eight groups of four: three spaces after the first
// three groups, two after the later ones.
std::string FormatTraceLine(std::span<const uint8_t, 32> bytes);

// Writes the label and both lines to the trace channel when it is on.
void TraceReport(std::string_view label, const Report& report);

}  // namespace zintor::protocol

#pragma once
// The diagnostic trace channel: report dumps, refused descriptors, thread
// notes. Off by default; ZINTOR_TRACE=1 or a program's --trace switches it on.
// It goes to standard error unless a test installs its own sink.

#include <functional>
#include <string>
#include <string_view>

namespace zintor::trace {

bool Enabled();
void SetEnabled(bool enabled);

// Replaces the output (standard error) with `sink`; an empty function restores it.
void SetSink(std::function<void(std::string_view line)> sink);

// Writes one line (no line end needed) when the trace is on.
void Line(std::string_view line);

// printf-style convenience; formats only when the trace is on.
void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zintor::trace

#include "platform/trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace zintor::trace {
namespace {

bool EnabledFromEnvironment() {
  const char* value = std::getenv("ZINTOR_TRACE");
  return value != nullptr && std::strcmp(value, "") != 0 && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& EnabledFlag() {
  static std::atomic<bool> flag{EnabledFromEnvironment()};
  return flag;
}

struct Output {
  std::mutex mutex;
  std::function<void(std::string_view)> sink;
};

Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

bool Enabled() { return EnabledFlag().load(std::memory_order_relaxed); }

void SetEnabled(bool enabled) { EnabledFlag().store(enabled, std::memory_order_relaxed); }

void SetSink(std::function<void(std::string_view line)> sink) {
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
}

void Line(std::string_view line) {
  if (!Enabled()) return;
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  if (output.sink) {
    output.sink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void Printf(const char* format, ...) {
  if (!Enabled()) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  Line(text);
}

}  // namespace zintor::trace

#pragma once
// Collects the lines of the trace channel while it lives.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace.h"

namespace zintor::testing {

class TraceCapture {
 public:
  TraceCapture() {
    trace::SetEnabled(true);
    trace::SetSink([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~TraceCapture() {
    trace::SetSink({});
    trace::SetEnabled(false);
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace zintor::testing

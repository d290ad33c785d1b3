// The report-descriptor parser takes whatever a device (or a fake sysfs)
// hands it: it must refuse with a reason, never crash, hang or overrun.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "hid/report_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto parsed = zintor::hid::ParseReportDescriptor(std::span<const uint8_t>(data, size), &error);
  // A refusal always says why.
  if (!parsed && error.empty()) __builtin_trap();
  return 0;
}

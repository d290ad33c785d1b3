#include "devices/dpi_codes.h"

#include <algorithm>

namespace zintor::devices {
namespace {

// The rule of the other sensors works in three ranges: up to 10000 DPI in
// single steps, up to 20000 in double steps from code 200, above in
// quadruple steps from code 300.
constexpr int kFirstRangeTop = 10000;
constexpr int kSecondRangeTop = 20000;
constexpr int kSecondRangeCode = 200;
constexpr int kThirdRangeCode = 300;
constexpr int kLastDisplayedCode = 329;

uint16_t ToCode(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF)); }

int RoundUpToIncrement(int dpi) { return (dpi + kDpiIncrement - 1) / kDpiIncrement * kDpiIncrement; }

// Codes past the last shown one count as it. For the other sensors that is at
// least the code of the page's top value, so a stage set to the top reads back
// as the top and not one quadruple step below it.
int LastDisplayedCode(const DpiSensor& sensor) {
  if (sensor.sensorId == kSensorLinear) return kLastDisplayedCode;
  return std::max<int>(kLastDisplayedCode, DpiToCode(sensor, kMaxDpi).value_or(kLastDisplayedCode));
}

}  // namespace

DpiSensor DpiSensor::FromInfo(const protocol::DeviceInfoBytes& info) {
  const protocol::DeviceInformation decoded = protocol::DecodeDeviceInfo(info);
  return DpiSensor{true, decoded.sensorId, decoded.dpiStep, decoded.dpiBase};
}

int NormaliseDpi(int dpi) { return RoundUpToIncrement(std::clamp(dpi, kMinDpi, kMaxDpi)); }

std::optional<uint16_t> DpiToCode(const DpiSensor& sensor, int dpi) {
  if (!sensor.known) return std::nullopt;
  const int value = NormaliseDpi(dpi);
  if (sensor.sensorId == kSensorDirect) return ToCode(value);
  if (sensor.step == 0) return std::nullopt;
  const int step = sensor.step;
  const int base = sensor.base;
  // A base above the value gives code 0 rather than a negative code.
  if (sensor.sensorId == kSensorLinear || value <= kFirstRangeTop) return ToCode(std::max(value - base, 0) / step);
  if (value <= kSecondRangeTop) {
    return ToCode(std::max(value - 2 * base - kFirstRangeTop, 0) / (2 * step) + kSecondRangeCode);
  }
  return ToCode(std::max(value - 4 * base - kSecondRangeTop, 0) / (4 * step) + kThirdRangeCode);
}

int CodeToDpi(const DpiSensor& sensor, uint16_t code) {
  int dpi = 0;
  if (sensor.sensorId == kSensorDirect) {
    dpi = code;
  } else {
    const int c = std::min<int>(code, LastDisplayedCode(sensor));
    const int step = sensor.step;
    const int base = sensor.base;
    if (sensor.sensorId == kSensorLinear || c < kSecondRangeCode) {
      dpi = c * step + base;
    } else if (c < kThirdRangeCode) {
      dpi = 2 * step * (c - kSecondRangeCode) + 2 * base + kFirstRangeTop;
    } else {
      dpi = 4 * step * (c - kThirdRangeCode) + 4 * base + kSecondRangeTop;
    }
  }
  return std::min(RoundUpToIncrement(dpi), kMaxDpi);
}

}  // namespace zintor::devices

#pragma once
// DPI values and the codes a mouse keeps for them. How a value becomes a code
// depends on the mouse's sensor, named by its information block together
// with the sensor's step and base.

#include <cstdint>
#include <optional>

#include "protocol/device_info.h"

namespace zintor::devices {

inline constexpr int kMinDpi = 50;
inline constexpr int kMaxDpi = 26000;
inline constexpr int kDpiIncrement = 50;

inline constexpr uint16_t kSensorDirect = 0x3325;  // code = DPI
inline constexpr uint16_t kSensorLinear = 0x3395;  // code = (DPI - base) / step

// What the conversion needs from the information block. `known` stays false
// until a block has been read.
struct DpiSensor {
  bool known = false;
  uint16_t sensorId = 0;
  uint8_t step = 0;
  uint16_t base = 0;

  static DpiSensor FromInfo(const protocol::DeviceInfoBytes& info);
};

// A DPI value as the page allows it: clamped to 50..26000 and raised to the
// next multiple of 50.
int NormaliseDpi(int dpi);

// The code of a DPI value (normalised first). Nothing while the sensor is not
// known, or when its rule needs a step and the step is 0: such a value must
// not reach the mouse.
std::optional<uint16_t> DpiToCode(const DpiSensor& sensor, int dpi);

// The DPI value a code stands for, as the page shows it: raised to the next
// multiple of 50 and capped at 26000. Codes of 330 and more count as 329
// except on the direct sensor.
int CodeToDpi(const DpiSensor& sensor, uint16_t code);

}  // namespace zintor::devices

// DPI values and codes for the three kinds of sensor.

#include <gtest/gtest.h>

#include "devices/dpi_codes.h"

namespace zintor::devices {
namespace {

constexpr DpiSensor kDirect{true, 0x3325, 50, 100};
constexpr DpiSensor kLinear{true, 0x3395, 50, 100};
constexpr DpiSensor kOther{true, 0x1234, 50, 0};
constexpr DpiSensor kOtherWithBase{true, 0x1234, 50, 100};

TEST(DpiCodes, TypedValuesAreClampedAndRaisedToTheNextFifty) {
  EXPECT_EQ(NormaliseDpi(1234), 1250);
  EXPECT_EQ(NormaliseDpi(1250), 1250);
  EXPECT_EQ(NormaliseDpi(30), 50);
  EXPECT_EQ(NormaliseDpi(-5), 50);
  EXPECT_EQ(NormaliseDpi(30000), 26000);
}

TEST(DpiCodes, ValueToCode) {
  struct Case {
    DpiSensor sensor;
    int dpi;
    uint16_t code;
  };
  const Case cases[] = {
      {kDirect, 1600, 1600},  {kDirect, 1234, 1250},   {kDirect, 30000, 26000},
      {kLinear, 1600, 30},    {kLinear, 26000, 518},   {kLinear, 50, 0},  // the base above the value gives 0
      {kOther, 1600, 32},     {kOther, 10000, 200},    {kOther, 12000, 220},
      {kOther, 20000, 300},   {kOther, 24000, 320},    {kOther, 26000, 330},
      {kOtherWithBase, 1600, 30}, {kOtherWithBase, 12000, 218}, {kOtherWithBase, 24000, 318},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DpiToCode(c.sensor, c.dpi), c.code) << std::hex << c.sensor.sensorId << std::dec << " " << c.dpi;
  }
}

TEST(DpiCodes, CodeToValue) {
  struct Case {
    DpiSensor sensor;
    uint16_t code;
    int dpi;
  };
  const Case cases[] = {
      {kDirect, 1600, 1600}, {kDirect, 1601, 1650}, {kDirect, 30000, 26000},
      {kLinear, 30, 1600},   {kLinear, 329, 16550},  {kLinear, 400, 16550},  // 330 and above count as 329
      {kOther, 32, 1600},    {kOther, 199, 9950},    {kOther, 220, 12000},
      {kOther, 300, 20000},  {kOther, 320, 24000},   {kOther, 329, 25800}, {kOther, 330, 26000}, {kOther, 500, 26000},  // the top code reads back as the top
      {kOtherWithBase, 218, 12000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeToDpi(c.sensor, c.code), c.dpi) << std::hex << c.sensor.sensorId << std::dec << " " << c.code;
  }
}

TEST(DpiCodes, EveryPageValueSurvivesTheRoundTripBelowTheDisplayLimit) {
  for (const DpiSensor& sensor : {kDirect, kLinear, kOther, kOtherWithBase}) {
    const int limit = sensor.sensorId == kSensorLinear ? CodeToDpi(sensor, 329) : kMaxDpi;
    for (int dpi = kMinDpi; dpi <= limit; dpi += kDpiIncrement) {
      const std::optional<uint16_t> code = DpiToCode(sensor, dpi);
      ASSERT_TRUE(code.has_value());
      // Double and quadruple steps cannot hold every value: the shown one is close to the asked one, within one step of the range.
      EXPECT_NEAR(CodeToDpi(sensor, *code), dpi, 4 * (sensor.step + sensor.base)) << std::hex << sensor.sensorId << std::dec << " " << dpi;
    }
  }
}

TEST(DpiCodes, NoCodeWithoutAnInformationBlockOrWithAZeroStep) {
  EXPECT_EQ(DpiToCode(DpiSensor{}, 1600), std::nullopt);
  EXPECT_EQ(DpiToCode(DpiSensor{true, 0x3395, 0, 100}, 1600), std::nullopt);
  EXPECT_EQ(DpiToCode(DpiSensor{true, 0x1234, 0, 0}, 12000), std::nullopt);
  // The direct sensor needs no step.
  EXPECT_EQ(DpiToCode(DpiSensor{true, 0x3325, 0, 0}, 1600), 1600);
  // Decoding never divides: a zero step shows the base.
  EXPECT_EQ(CodeToDpi(DpiSensor{true, 0x3395, 0, 100}, 30), 100);
}

TEST(DpiCodes, SensorFromTheInformationBlock) {
  protocol::DeviceInfoBytes info{};
  info[9] = 0x95;
  info[10] = 0x33;
  info[11] = 50;
  info[14] = 0x2C;
  info[15] = 0x01;
  const DpiSensor sensor = DpiSensor::FromInfo(info);
  EXPECT_TRUE(sensor.known);
  EXPECT_EQ(sensor.sensorId, 0x3395);
  EXPECT_EQ(sensor.step, 50);
  EXPECT_EQ(sensor.base, 300);
}

}  // namespace
}  // namespace zintor::devices

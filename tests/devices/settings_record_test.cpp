// The 91-byte settings record: decoding, and the record made for writing.

#include <gtest/gtest.h>

#include <numeric>

#include "devices/settings_record.h"

namespace zintor::devices {
namespace {

const std::vector<uint8_t> kModeCodes = {0x00, 0x05, 0x09, 0x0C};

SettingsRecord Sample() {
  SettingsRecord r{};
  std::iota(r.begin(), r.end(), uint8_t{100});  // every byte distinct
  r[record::kLightMode] = 0x09;
  r[record::kBrightness] = 2;
  r[record::kSpeed] = 1;
  r[record::kActiveStage] = 3;
  r[record::kSleepTime] = 9;
  return r;
}

TEST(SettingsRecord, Decoding) {
  const MouseSettings s = DecodeSettingsRecord(Sample(), kModeCodes);
  EXPECT_EQ(s.activeProfile, 100);
  EXPECT_EQ(s.lightMode, 2);  // the index of code 0x09
  EXPECT_TRUE(s.lightModeMatched);
  EXPECT_EQ(s.brightness, 2);
  EXPECT_EQ(s.speed, 3);  // 4 - 1
  EXPECT_EQ(s.red, 106);
  EXPECT_EQ(s.blue, 108);
  EXPECT_EQ(s.reportRate, 111);
  EXPECT_EQ(s.activeStage, 3);
  // Stage 1 at 23: flags, X and Y little-endian, colour.
  EXPECT_EQ(s.stages[1].enabled, 123);
  EXPECT_EQ(s.stages[1].separateXY, 124);
  EXPECT_EQ(s.stages[1].x, 125 | 126 << 8);
  EXPECT_EQ(s.stages[1].y, 127 | 128 << 8);
  EXPECT_EQ(s.stages[6].blue, 14 + 54 + 8 + 100);
  EXPECT_EQ(s.sleepTime, 10);
  EXPECT_EQ(s.deepSleep, 178);
  EXPECT_EQ(s.angleSnap, 188);
  EXPECT_EQ(s.liftOff, 189);
}

TEST(SettingsRecord, AModeByteWithoutACodeStaysRaw) {
  SettingsRecord r = Sample();
  r[record::kLightMode] = 0x77;
  const MouseSettings s = DecodeSettingsRecord(r, kModeCodes);
  EXPECT_FALSE(s.lightModeMatched);
  EXPECT_EQ(s.lightMode, 0x77);
  EXPECT_EQ(KeptImage(r, kModeCodes)[record::kLightMode], 0x77);
  EXPECT_EQ(KeptImage(Sample(), kModeCodes)[record::kLightMode], 2);
  EXPECT_EQ(KeptImage(Sample(), kModeCodes)[record::kZero], 0);
}

TEST(SettingsRecord, WritingKeepsTheBytesItHasNoValueFor) {
  const SettingsRecord image = KeptImage(Sample(), kModeCodes);
  MouseSettings s;
  s.lightMode = 3;
  s.brightness = 4;
  s.speed = 1;
  s.direction = 1;
  s.multiColour = 1;
  s.red = 0x11, s.green = 0x22, s.blue = 0x33;
  for (size_t i = 0; i < kStageCount; ++i) s.stages[i] = {1, 0, uint16_t(0x100 + i), uint16_t(0x200 + i), 1, 2, 3};
  s.activeStage = 5;
  s.reportRate = 2;
  s.sleepTime = 10;
  s.deepSleep = 1;
  s.angleSnap = 1;
  s.liftOff = 0;

  SettingsRecord expected = image;
  const uint8_t head[] = {0, 0x0C, 4, 3, 1, 1, 0x11, 0x22, 0x33, 0};
  std::copy(std::begin(head), std::end(head), expected.begin());
  expected[11] = 2;
  expected[12] = 5;
  for (size_t i = 0; i < kStageCount; ++i) {
    const uint8_t stage[] = {1, 0, uint8_t(i), 0x01, uint8_t(i), 0x02, 1, 2, 3};
    std::copy(std::begin(stage), std::end(stage), expected.begin() + 14 + 9 * i);
  }
  expected[77] = 9;
  expected[78] = 1;
  expected[88] = 1;
  expected[89] = 0;
  EXPECT_EQ(EncodeSettingsRecord(image, s, kModeCodes, 0), expected);
  // Bytes 10, 13, 79 to 87 and 90 are the image's.
  for (const size_t kept : {10, 13, 79, 83, 87, 90}) EXPECT_EQ(expected[kept], Sample()[kept]) << kept;
}

TEST(SettingsRecord, ModeIndexes) {
  const SettingsRecord image{};
  auto written = [&](uint8_t index, const std::vector<uint8_t>& codes) {
    MouseSettings s;
    s.lightMode = index;
    return EncodeSettingsRecord(image, s, codes, 0)[record::kLightMode];
  };
  EXPECT_EQ(written(1, kModeCodes), 0x05);
  EXPECT_EQ(written(12, kModeCodes), 0x00);  // 12 and above count as 0
  // An index the list does not reach (a byte that matched no code, or no
  // list loaded) goes back as it is instead of reading past the list.
  EXPECT_EQ(written(7, kModeCodes), 7);
  EXPECT_EQ(written(2, {}), 2);
}

TEST(SettingsRecord, StagesBeyondTheProfilesKeepTheImage) {
  const SettingsRecord image = Sample();
  MouseSettings s;
  const SettingsRecord out = EncodeSettingsRecord(image, s, kModeCodes, 0, 5);
  EXPECT_TRUE(std::equal(out.begin() + 14, out.begin() + 14 + 45, SettingsRecord{}.begin()));
  EXPECT_TRUE(std::equal(out.begin() + 59, out.begin() + 77, image.begin() + 59));
}

TEST(SettingsRecord, OutOfRangeValuesAreHeldAtTheEnds) {
  MouseSettings s;
  s.speed = 9;
  s.brightness = 200;
  s.sleepTime = 0;
  EXPECT_EQ(EncodeSettingsRecord({}, s, kModeCodes, 0)[record::kSpeed], 0);
  EXPECT_EQ(EncodeSettingsRecord({}, s, kModeCodes, 0)[record::kBrightness], 4);
  EXPECT_EQ(EncodeSettingsRecord({}, s, kModeCodes, 0)[record::kSleepTime], 0);
  s.sleepTime = 1000;
  EXPECT_EQ(EncodeSettingsRecord({}, s, kModeCodes, 0)[record::kSleepTime], 255);
  SettingsRecord r{};
  r[record::kSpeed] = 200;
  r[record::kBrightness] = 0xC8;
  EXPECT_EQ(DecodeSettingsRecord(r, kModeCodes).speed, 0);
  EXPECT_EQ(DecodeSettingsRecord(r, kModeCodes).brightness, 4);
}

}  // namespace
}  // namespace zintor::devices

#include "profiles/profile_records.h"

#include <gtest/gtest.h>

namespace zintor::profiles {
namespace {

TEST(RecordsTest, DpiStageBytesAreLittleEndianInFieldOrder) {
  const DPI_STAGE stage{1, 1, 0x1234, 0xABCD, 10, 20, 30};
  const std::array<uint8_t, kDpiStageSize> bytes = EncodeDpiStage(stage);
  EXPECT_EQ(bytes, (std::array<uint8_t, kDpiStageSize>{1, 1, 0x34, 0x12, 0xCD, 0xAB, 10, 20, 30}));
  EXPECT_EQ(DecodeDpiStage(bytes), stage);
}

TEST(RecordsTest, LightingRecordsKeepTheirFieldOrder) {
  const LIGHT_INFO info{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  const auto bytes = EncodeLightInfo(info);
  for (size_t i = 0; i < kLightInfoSize; ++i) EXPECT_EQ(bytes[i], i + 1) << i;
  EXPECT_EQ(DecodeLightInfo(bytes), info);

  const AUDIO_LIGHT_INFO audio{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto audioBytes = EncodeAudioLightInfo(audio);
  for (size_t i = 0; i < kAudioLightInfoSize; ++i) EXPECT_EQ(audioBytes[i], i + 1) << i;
  EXPECT_EQ(DecodeAudioLightInfo(audioBytes), audio);
}

}  // namespace
}  // namespace zintor::profiles

#pragma once
// The mouse pad's settings record: 21 bytes that hold only its lighting.
// The pad keeps the record of profile p at p × 33 and its active profile
// number in the byte at address 0 (byte 0 of profile 0's record); a read
// takes 34 bytes and keeps the first 21.
//
// The program keeps the record as an image in its own terms (byte 1 a mode
// index, byte 3 a speed level); the pad holds a mode code and 4 − speed.
// Bytes 4 and 9 to 20 are the pad's own and go back as they were read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "profiles/profile_records.h"

namespace zintor::devices {

inline constexpr size_t kPadRecordSize = 21;
inline constexpr size_t kPadReadSize = 34;
inline constexpr uint16_t kPadRecordStride = 33;
inline constexpr uint16_t kPadActiveProfileAddress = 0;

using PadRecord = std::array<uint8_t, kPadRecordSize>;

namespace pad_record {
inline constexpr size_t kActiveProfile = 0;
inline constexpr size_t kLightMode = 1;  // a mode code on the pad, a mode index in the image
inline constexpr size_t kBrightness = 2;
inline constexpr size_t kSpeed = 3;  // 4 − speed on the pad, the speed level in the image
inline constexpr size_t kMultiColour = 5;
inline constexpr size_t kRed = 6;
inline constexpr size_t kGreen = 7;
inline constexpr size_t kBlue = 8;
}  // namespace pad_record

// Where profile `profile`'s record is read and written: one address for both.
uint16_t PadRecordAddress(int profile);

// The image of a block read from the pad: byte 0 set to `activeProfile`, a
// mode code turned into its index in `modeCodes` (a code matching none stays
// as read), the speed turned into its level.
PadRecord PadImageOfBlock(std::span<const uint8_t, kPadReadSize> block, uint8_t activeProfile,
                          std::span<const uint8_t> modeCodes);

// The record to send for `image`: the mode index as its code (an index
// outside `modeCodes` goes as it is), the speed level as 4 − speed.
PadRecord PadRecordOfImage(const PadRecord& image, std::span<const uint8_t> modeCodes);

// The lighting values of a profile's record put into the image: mode index,
// brightness, speed level, multicolour flag and colour (levels within 0 to 4,
// the flag 0 or 1).
void PutPadLighting(const profiles::LIGHT_INFO& light, PadRecord& image);

// The image's lighting as a profile's lighting record (the direction and the
// fields the record lacks taken from `base`).
profiles::LIGHT_INFO PadLightingOf(const PadRecord& image, profiles::LIGHT_INFO base);

}  // namespace zintor::devices

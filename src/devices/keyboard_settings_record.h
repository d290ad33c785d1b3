#pragma once
// The keyboard's settings block: profile p's 33-byte record sits at
// 33p + 1 to 33p + 33 and is always moved as 34 bytes from 33p, so that the
// block's first byte is the byte before the record (for profile 0, the
// keyboard's active profile number). Image byte n + 1 is record byte n.
//
// The program keeps the block as an image in its own terms: byte 0 the
// active profile, byte 1 a mode index, byte 3 the speed as stored (4 − the
// speed level). Bytes not named here are the keyboard's own and go back as
// they were read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "profiles/profile_records.h"

namespace zintor::devices {

inline constexpr size_t kKeyboardBlockSize = 34;
inline constexpr uint16_t kKeyboardRecordStride = 33;
inline constexpr uint16_t kKeyboardActiveProfileAddress = 0;
// The record's mode byte for the two modes the host drives frame by frame;
// read back, it keeps the mode shown.
inline constexpr uint8_t kHostFrameModeCode = 0xFE;
inline constexpr uint8_t kFrameModeCodeA = 29;
inline constexpr uint8_t kFrameModeCodeB = 30;
inline constexpr uint8_t kSpeedLevels = 4;

using KeyboardImage = std::array<uint8_t, kKeyboardBlockSize>;

namespace keyboard_image {
inline constexpr size_t kActiveProfile = 0;
inline constexpr size_t kLightMode = 1;
inline constexpr size_t kBrightness = 2;
inline constexpr size_t kSpeed = 3;  // 4 − speed level
inline constexpr size_t kEffectOption = 4;
inline constexpr size_t kMultiColour = 5;
inline constexpr size_t kRed = 6;
inline constexpr size_t kGreen = 7;
inline constexpr size_t kBlue = 8;
inline constexpr size_t kAlwaysZero = 16;
inline constexpr size_t kProfileValue = 17;  // set by the keyboard's 0x11xx notification
inline constexpr size_t kLedMode = 18;
inline constexpr size_t kWFlag = 19;
inline constexpr size_t kKey6Flag = 20;
inline constexpr size_t kWinFlag = 21;
inline constexpr size_t kPollingRate = 22;  // written only
inline constexpr size_t kCustomGroup = 25;
}  // namespace keyboard_image

// Where profile `profile`'s block starts.
uint16_t KeyboardBlockAddress(int profile);

// The image of a block read from the keyboard: byte 0 replaced by
// `activeProfile`, the mode code turned into its index in `modeCodes` (a
// code matching none stays as read), byte 16 cleared.
KeyboardImage KeyboardImageOfBlock(std::span<const uint8_t, kKeyboardBlockSize> block, uint8_t activeProfile,
                                   std::span<const uint8_t> modeCodes);

// The image's lighting over `base`: the mode (0xFE keeps `currentMode`),
// brightness, speed level, direction, multicolour flag, colour, LED mode and
// custom group.
profiles::LIGHT_INFO KeyboardLightingOf(const KeyboardImage& image, profiles::LIGHT_INFO base, uint8_t currentMode);

// A profile's lighting into the image: the mode index as its code (the two
// host-driven codes as 0xFE; an index outside `modeCodes` goes as it is),
// the speed as 4 − level, byte 16 cleared.
void PutKeyboardLighting(const profiles::LIGHT_INFO& light, std::span<const uint8_t> modeCodes, KeyboardImage& image);

// The system settings the keyboard holds: W, six-key and Win-lock flags both
// ways, the polling rate written only.
void PutKeyboardSystemStages(const profiles::KEYBOARD_SYSTEM_STAGES& stages, KeyboardImage& image);
void TakeKeyboardSystemStages(const KeyboardImage& image, profiles::KEYBOARD_SYSTEM_STAGES& stages);

}  // namespace zintor::devices

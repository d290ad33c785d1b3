#pragma once
// The mouse's 91-byte settings record: one per profile in the mouse's memory,
// profile p's at address p x 96. The byte at address 0, byte 0 of profile 0's
// record, is the number of the active profile.
//
// Bytes the program has no value for (10, 13, 79 to 87 and 90) are written
// back exactly as they were read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "profiles/profile_records.h"

namespace zintor::devices {

inline constexpr size_t kSettingsRecordSize = 91;
inline constexpr size_t kSettingsRecordStride = 96;
inline constexpr uint16_t kActiveProfileAddress = 0;
inline constexpr size_t kStageCount = 7;

using SettingsRecord = std::array<uint8_t, kSettingsRecordSize>;

namespace record {
inline constexpr size_t kActiveProfile = 0;
inline constexpr size_t kLightMode = 1;  // a mode code on the mouse, a mode index in the program
inline constexpr size_t kBrightness = 2;
inline constexpr size_t kSpeed = 3;  // 4 minus the speed
inline constexpr size_t kDirection = 4;
inline constexpr size_t kMultiColour = 5;
inline constexpr size_t kRed = 6;
inline constexpr size_t kGreen = 7;
inline constexpr size_t kBlue = 8;
inline constexpr size_t kZero = 9;
inline constexpr size_t kReportRate = 11;
inline constexpr size_t kActiveStage = 12;
inline constexpr size_t kStages = 14;  // seven stages of profiles::kDpiStageSize bytes
inline constexpr size_t kSleepTime = 77;  // minutes minus 1
inline constexpr size_t kDeepSleep = 78;
inline constexpr size_t kAngleSnap = 88;
inline constexpr size_t kLiftOff = 89;
}  // namespace record

inline constexpr uint8_t kMaxLightSpeed = 4;
inline constexpr uint8_t kMaxLightBrightness = 4;
// Lighting mode indexes of 12 and more have no code of their own on the mouse.
inline constexpr uint8_t kModeIndexLimit = 12;

// What the record carries, in the program's terms.
struct MouseSettings {
  uint8_t activeProfile = 0;
  // The lighting mode index, or the raw byte when it matched no mode code.
  uint8_t lightMode = 0;
  bool lightModeMatched = false;  // decoding only
  uint8_t brightness = 0;
  uint8_t speed = 0;
  uint8_t direction = 0;
  uint8_t multiColour = 0;
  uint8_t red = 0, green = 0, blue = 0;
  std::array<profiles::DPI_STAGE, kStageCount> stages{};
  uint8_t activeStage = 0;
  uint16_t reportRate = 0;  // the report-rate choice
  uint16_t sleepTime = 1;   // minutes
  uint16_t deepSleep = 0;
  uint16_t angleSnap = 0;
  uint16_t liftOff = 0;
};

// The first index of `modeCodes` whose code is `code`; -1 for none.
int ModeIndexOfCode(std::span<const uint8_t> modeCodes, uint8_t code);

// Decodes a record as read from the mouse.
MouseSettings DecodeSettingsRecord(const SettingsRecord& bytes, std::span<const uint8_t> modeCodes);

// The record to write: `image` (the record as last read) with every field the
// program owns taken from `settings`, byte 0 from `firstByte` and byte 9 set
// to 0. The mode index becomes its code; an index of 12 or more counts as 0,
// and an index the code list does not reach is written as it is, so a byte
// that matched no code goes back unchanged. Stages beyond `stageCount` keep
// their bytes from the image.
SettingsRecord EncodeSettingsRecord(const SettingsRecord& image, const MouseSettings& settings,
                                    std::span<const uint8_t> modeCodes, uint8_t firstByte,
                                    size_t stageCount = kStageCount);

// The record's lighting fields from the profile's lighting record.
void PutLighting(const profiles::LIGHT_INFO& light, MouseSettings& settings);
// `light` with the lighting fields a record read brought; the direction is
// never read back, so `light` keeps its own.
profiles::LIGHT_INFO TakeLighting(const MouseSettings& settings, profiles::LIGHT_INFO light);

// The record as the program keeps it after a read: byte 1 turned from a mode
// code into its mode index (kept when no code matches) and byte 9 cleared.
SettingsRecord KeptImage(const SettingsRecord& bytes, std::span<const uint8_t> modeCodes);

}  // namespace zintor::devices

#pragma once
// The synchronised lighting effect: one common colour that every device
// taking part shows on all its zones. Qt-free and clock-injected.

#include <array>
#include <cstdint>

#include "profiles/profile_records.h"

namespace zintor::monitor {

enum class SyncEffect : uint8_t { Breathing = 0, Steady = 1, Flashing = 2, Spectrum = 3, Off = 4 };

struct SyncSettings {
  uint8_t effect = 0;      // SyncEffect; above 4 nothing steps
  uint8_t brightness = 0;  // level 0 to 4
  uint8_t speed = 0;       // level 0 to 14
  uint8_t direction = 0;
  uint8_t multicolour = 0;
  uint8_t red = 0, green = 0, blue = 0;
};

// The settings of common effect `effect` with the levels and colour of a
// device's lighting record.
SyncSettings SyncSettingsOf(uint8_t effect, const profiles::LIGHT_INFO& light);

// Counted ticks between two steps, by speed level (the same for every effect).
inline constexpr std::array<uint8_t, 15> kSyncStepTicks = {8, 6, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr uint8_t kMaxSyncSpeed = kSyncStepTicks.size() - 1;

// red | green << 8 | blue << 16 | intensity << 24, as the zones keep colours.
constexpr uint32_t PackZoneColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t intensity) {
  return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16 | uint32_t{intensity} << 24;
}

class SyncEffectState {
 public:
  // New settings restart the effect. Values from a record are clamped here,
  // before they index a table.
  void SetSettings(const SyncSettings& settings, uint64_t nowMs);
  const SyncSettings& Settings() const { return settings_; }

  // Whether an effect step is due after one more pass at `nowMs` (counts a
  // tick when the clock moved by more than 1 ms).
  bool TickDue(uint64_t nowMs);
  // One step of the effect; the packed colour for every zone.
  uint32_t Step(uint64_t nowMs);

 private:
  SyncSettings settings_;
  uint64_t lastTick_ = 0;
  uint32_t ticks_ = 0;
  uint8_t phase_ = 0;
  uint8_t breathingColour_ = 0;
  uint8_t spectrumPosition_ = 0;
  bool flashOn_ = false;
  uint8_t flashPosition_ = 0;
  uint64_t lastToggle_ = 0;
};

}  // namespace zintor::monitor

#pragma once
// Which parts of the lighting panel a mode uses: on every mode change the
// panel shows, hides, enables or disables its parts by the rules of its
// device lighting kind (lighting_kind.h). The rules themselves are constant
// tables in light_capabilities.cpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zintor::lighting {

enum class LightPart : uint8_t {
  EffectArea,
  SevenColour,
  ColourEdits,
  Palette,
  Brightness,
  Speed,
  Direction,
  RgbRow,  // the mouse's row of colour edits
  CustomArea,
  SubModeCombo,
  ColourArea,
  AudioCombo,
};
inline constexpr size_t kLightPartCount = 12;

// The panel's control of each part, in the order of LightPart.
inline constexpr std::array<std::string_view, kLightPartCount> kLightPartControls = {
    "lighteffect_layout", "deng_7color_check",  "deng_color_layout", "colorpallet_layout",
    "deng_light_layout",  "deng_speed_layout",  "deng_fx_layout",    "deng_rgb_layout",
    "lightcustom_layout", "light_combo_ZZCCmodeSelectLayout", "light_color_layout",
    "light_combo_AudiomodeSelectLayout",
};
inline constexpr std::string_view kColourPagesControl = "light_color_tablayout";
inline constexpr std::string_view kSameModeControl = "deng_same_mode";

enum class Switch : uint8_t { Keep, On, Off };

// What a mode does to one part: its visibility and its enabled state.
struct PartRule {
  Switch shown = Switch::Keep;
  Switch enabled = Switch::Keep;
  friend constexpr bool operator==(const PartRule&, const PartRule&) = default;
};

// Text keys of the two direction options.
struct DirectionLabels {
  std::string_view first;   // "deng_FXL_check"
  std::string_view second;  // "deng_FXR_check"
  friend constexpr bool operator==(const DirectionLabels&, const DirectionLabels&) = default;
};

inline constexpr int kColourPage = 0;
inline constexpr int kAudioColourPage = 1;

struct CapabilityPlan {
  std::array<PartRule, kLightPartCount> parts{};
  std::optional<int> colourPage;  // the page of "light_color_tablayout"; none keeps it
  bool sameMode = false;          // asks for "deng_same_mode" (shown only where same mode is available)
  std::optional<DirectionLabels> labels;

  const PartRule& operator[](LightPart part) const { return parts[size_t(part)]; }
};

// The rules for a mode index on a device of the lighting kind. A kind without
// rules gives a plan that changes nothing.
CapabilityPlan CapabilitiesFor(int lightingKind, int modeIndex);

}  // namespace zintor::lighting

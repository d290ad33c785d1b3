#pragma once
// The words of zintorctl's setting commands that every device shares:
// numbers, colours, and "set lighting MODE [options]" turned into a change
// of a profile's lighting record by the lighting panel's rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lighting/light_modes.h"
#include "profiles/profile_records.h"

namespace zintor::ctl {

// A whole decimal number within [low, high].
std::optional<int> ParseNumber(const std::string& text, int low, int high);
// "RRGGBB" or "#RRGGBB".
std::optional<uint32_t> ParseColour(const std::string& text);
std::string ColourText(uint8_t red, uint8_t green, uint8_t blue);

// A lighting change as the lighting panel makes it: the mode, then the
// options given; the rest of the profile's lighting stays.
struct LightingChange {
  int mode = 0;
  std::optional<int> brightness, speed, multiColour, direction;
  std::optional<uint32_t> colour;
};

// "lighting MODE [--brightness N] ..." (args[0] is "lighting"); MODE is a
// number or a name (any case) of a mode the page offers. Nothing, with the
// problem named for `device` ("mouse", "mouse pad"), for anything else.
std::optional<LightingChange> ParseLightingChange(const std::vector<std::string>& args,
                                                  const lighting::LightModeList& modes, std::string_view device,
                                                  std::string* problem);

// The profile's lighting record changed by the panel's rules, in the order
// the panel would: a picked colour turns multicolour off unless it is given.
profiles::LIGHT_INFO Changed(profiles::LIGHT_INFO info, const LightingChange& c);

}  // namespace zintor::ctl

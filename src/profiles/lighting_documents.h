#pragma once
// The read-only lighting documents: the built-in mode names shipped in
// "default_light.json" and the downloaded effects listed in the per-user
// lighting configuration. Both are indexed by a lighting index: 1 for the
// mouse, the model index for the keyboard, mouse pad and headset.

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/profile_records.h"

namespace zintor::profiles {

inline constexpr int32_t kMouseLightingIndex = 1;

struct BuiltInLightMode {
  std::string name;     // "LightName"
  bool visible = false;  // "visible": whether the mode is offered
  int32_t value = 0;    // "value": kept with the mode by the device object
};

struct DownloadedLightEffect {
  std::string name;  // "LightName"
  std::string guid;  // "Guid": names the effect's file
};

// "DefaultLightName"[lightingIndex] of a "default_light.json" document, in mode order.
std::vector<BuiltInLightMode> ReadBuiltInLightModes(const Json::Value& document, int32_t lightingIndex);
// "AreaLightName"[lightingIndex]: the names of the lighting areas.
std::vector<std::string> ReadLightAreaNames(const Json::Value& document, int32_t lightingIndex);
// "LightInfo"[lightingIndex] of a lighting configuration document.
std::vector<DownloadedLightEffect> ReadDownloadedLightEffects(const Json::Value& document, int32_t lightingIndex);

// The steps ("LEDEffectList") of the downloaded effect whose file the "Guid"
// text names; empty for an empty text or a file that cannot be read.
std::vector<LIGHT_EFFECT_STEP> LoadLightEffectSteps(std::string_view guid);

}  // namespace zintor::profiles

#pragma once
// The lighting modes a device page offers: the built-in modes of its
// lighting index in "default_light.json", then the effects the user
// downloaded (the lighting configuration). A mode's index is its position in
// this list; a built-in mode that is not offered stays in the list, hidden,
// so that indexes never shift.

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::lighting {

struct LightMode {
  std::string name;
  bool offered = true;
  int32_t value = 0;   // built-in: the number the device keeps with the mode
  bool downloaded = false;
  std::string guid;    // downloaded: names the effect's file
  friend bool operator==(const LightMode&, const LightMode&) = default;
};

struct LightModeList {
  std::vector<LightMode> modes;
  size_t builtInCount = 0;

  size_t Count() const { return modes.size(); }
  // nullptr outside the list.
  const LightMode* At(int index) const;
  // The mode index of a downloaded effect's position, or -1.
  int DownloadedModeIndex(size_t position) const;
};

// The list for a lighting index (1 for the mouse, the model index for the
// other kinds) from the two documents; either may be null.
LightModeList MakeLightModeList(const Json::Value& defaultLightNames, const Json::Value& lightingConfig,
                                int32_t lightingIndex);

// The same from the shipped "default_light.json" and the lighting
// configuration in the per-user folder of `typeWord`.
LightModeList LoadLightModeList(std::string_view typeWord, int32_t lightingIndex);

}  // namespace zintor::lighting

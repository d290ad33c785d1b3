#pragma once
// The keyboard's profile data: keyboard system settings and the per-key
// colours of its custom lighting groups besides the common groups.

#include <cstdint>
#include <vector>

#include "profiles/basic_profiledata.h"

namespace zintor::profiles {

class CKeyboardProfiledata : public CBasicProfiledata {
 public:
  // "SystemStages" in the keyboard's form.
  KEYBOARD_SYSTEM_STAGES GetKeyboardSystemStages();
  void SetKeyboardSystemStages(const KEYBOARD_SYSTEM_STAGES& stages);

  // The first `count` colours of custom group `group`
  // ("CustomLightMode"."LightColorInfo"[group]); a missing colour is written
  // into the element as zeros and yields zeros. A group index outside the
  // accepted range yields `count` zero colours and changes nothing; a count
  // outside it yields nothing.
  std::vector<LIGHT_COLOR> GetCustomLightColors(int32_t group, int32_t count);
  void SetCustomLightColors(const std::vector<LIGHT_COLOR>& colors, int32_t group);

  // "CustomLightMode"."CustomLightModeGroupIndex"; 0 when absent.
  int32_t GetCustomLightGroupIndex();
  void SetCustomLightGroupIndex(int32_t index);

 private:
  KEYBOARD_SYSTEM_STAGES keyboardSystemStages_;
  std::vector<LIGHT_COLOR> customLightColors_;
  int32_t customLightGroupIndex_ = 0;
};

}  // namespace zintor::profiles

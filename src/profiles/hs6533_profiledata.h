#pragma once
// The headset's profile data: its system settings, the equaliser curves of
// the built-in types and the user's named curves besides the common groups.

#include <cstdint>
#include <string>
#include <vector>

#include "profiles/basic_profiledata.h"

namespace zintor::profiles {

inline constexpr int kEqBandCount = 10;
// The custom equaliser type: its curves live in "CustomEQHzValueInfo".
inline constexpr int32_t kCustomEqType = 13;

class CHs6533Profiledata : public CBasicProfiledata {
 public:
  // "SystemSetStages".
  HEADSET_SYSTEM_STAGES GetHeadsetSystemStages();
  void SetHeadsetSystemStages(int32_t magicEnable, int32_t magicType, int32_t eqType, int32_t customEqSelectIndex,
                              int32_t micInSelect, int32_t micInValue, int32_t micMonitorSelect,
                              int32_t micMonitorValue);

  // The ten band values of equaliser type `eqType` ("EQHzValueInfo"[row]):
  // types 1 to 12 use their own row, 0 and every other type but 13 row 1
  // (compared unsigned, so negative types too); type 13 reads nothing and
  // yields nothing. A band read while the group or row is missing is written
  // as {"value": 0}; a missing band of an existing row reads as 0.
  std::vector<int32_t> GetEqValues(int32_t eqType);
  // Writes the bands (at most ten) into the row chosen as above; type 13
  // writes nothing.
  void SetEqValues(int32_t eqType, const std::vector<int32_t>& values);

  // "CustomEQNameInfo": one name per element.
  std::vector<std::string> GetCustomEqNames();
  // Replaces the whole group with one {"Name"} per name.
  void SetCustomEqNames(const std::vector<std::string>& names);

  // Curve `index` of "CustomEQHzValueInfo", read and written like a row of
  // "EQHzValueInfo". An index outside the accepted range yields ten zeros and
  // changes nothing.
  std::vector<int32_t> GetCustomEqValues(int32_t index);
  void SetCustomEqValues(int32_t index, const std::vector<int32_t>& values);

 private:
  std::vector<int32_t> ReadBands(const char* groupKey, int32_t row);
  void WriteBands(const char* groupKey, int32_t row, const std::vector<int32_t>& values);

  HEADSET_SYSTEM_STAGES headsetSystemStages_;
};

}  // namespace zintor::profiles

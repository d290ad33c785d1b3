#pragma once
// The equaliser's twelve built-in curves, by "EqType" 1 to 12.

#include <array>
#include <cstdint>
#include <optional>

namespace zintor::headset {

inline constexpr int kBandCount = 10;
inline constexpr int kBuiltInCurveCount = 12;
inline constexpr int kCustomCurveType = 13;
inline constexpr int kMaxCustomCurves = 20;

using BandGains = std::array<int32_t, kBandCount>;

// The gains of built-in curve `eqType`; nullopt outside 1 to 12.
std::optional<BandGains> BuiltInCurve(int eqType);

}  // namespace zintor::headset

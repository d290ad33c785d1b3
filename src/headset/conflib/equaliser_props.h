#pragma once
// The "Props" parameter of the chain's input node, which carries the band
// gains: built to set them, read to learn them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "headset/eq_curves.h"

struct spa_pod;

namespace zintor::headset::conflib {

// Room for ten name and value pairs with the object around them.
inline constexpr size_t kPropsBufferBytes = 1024;

// A Props object setting every band's gain, built into `buffer`; null when
// it does not fit.
const spa_pod* BuildGainProps(const BandGains& gains, std::span<uint8_t> buffer);

// The gains of the bands that `param` carries, each rounded to whole dB;
// a band it does not name stays unset.
using FoundGains = std::array<std::optional<int32_t>, kBandCount>;
void ReadGainProps(const spa_pod* param, FoundGains& gains);

}  // namespace zintor::headset::conflib

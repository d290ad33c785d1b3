#pragma once
// The equaliser's filter graph for the sound server's filter-chain module:
// ten biquad bands in a line, a low shelf, eight peaks and a high shelf,
// and the names under which their gains are set and read.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "headset/eq_curves.h"

namespace zintor::headset::conflib {

struct EqualiserBand {
  const char* filter;  // the filter-chain's builtin biquad
  double frequency;    // Hz
  double q;
};

// Octave bands from 31 Hz to 16 kHz; a peak one octave wide, gentle shelves.
inline constexpr std::array<EqualiserBand, kBandCount> kEqualiserBands{{
    {"bq_lowshelf", 31.0, 0.707},
    {"bq_peaking", 62.0, 1.41},
    {"bq_peaking", 125.0, 1.41},
    {"bq_peaking", 250.0, 1.41},
    {"bq_peaking", 500.0, 1.41},
    {"bq_peaking", 1000.0, 1.41},
    {"bq_peaking", 2000.0, 1.41},
    {"bq_peaking", 4000.0, 1.41},
    {"bq_peaking", 8000.0, 1.41},
    {"bq_highshelf", 16000.0, 0.707},
}};

// The chain's input, the sink programs play into; other processes find the
// chain by this name.
inline constexpr const char* kChainInputName = "zintor.headset.equaliser";
inline constexpr const char* kChainOutputName = "zintor.headset.equaliser.output";
inline constexpr const char* kChainDescription = "Headset equaliser";

// "eq_band_3:Gain" for band index 2.
std::string GainControlName(int band);
// The band index of a gain control name; nullopt for any other name.
std::optional<int> BandOfGainControl(std::string_view name);

// The module's arguments: the graph with `gains` as its starting gains,
// played into the sink named `outputName`.
std::string FilterChainArguments(const std::string& outputName, const BandGains& gains);

}  // namespace zintor::headset::conflib

#include "equaliser_graph.h"

#include <charconv>
#include <cstdio>

namespace zintor::headset::conflib {

namespace {

constexpr std::string_view kBandPrefix = "eq_band_";
constexpr std::string_view kGainSuffix = ":Gain";

std::string BandNodeName(int band) { return std::string(kBandPrefix) + std::to_string(band + 1); }

// A text in SPA JSON quotes; a sink name is the server's, so quotes and
// backslashes in it are escaped rather than trusted.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

std::string GainControlName(int band) { return BandNodeName(band) + std::string(kGainSuffix); }

std::optional<int> BandOfGainControl(std::string_view name) {
  if (!name.starts_with(kBandPrefix) || !name.ends_with(kGainSuffix)) return std::nullopt;
  const std::string_view digits = name.substr(kBandPrefix.size(), name.size() - kBandPrefix.size() - kGainSuffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > kBandCount) {
    return std::nullopt;
  }
  return number - 1;
}

std::string FilterChainArguments(const std::string& outputName, const BandGains& gains) {
  std::string nodes;
  std::string links;
  for (int band = 0; band < kBandCount; ++band) {
    const EqualiserBand& row = kEqualiserBands[static_cast<size_t>(band)];
    nodes += "{ type = builtin name = " + BandNodeName(band) + " label = " + row.filter + " control = { \"Freq\" = " +
             Number(row.frequency) + " \"Q\" = " + Number(row.q) +
             " \"Gain\" = " + Number(gains[static_cast<size_t>(band)]) + " } } ";
    if (band > 0) {
      links += "{ output = \"" + BandNodeName(band - 1) + ":Out\" input = \"" + BandNodeName(band) + ":In\" } ";
    }
  }
  return std::string("{ node.description = ") + Quoted(kChainDescription) + " media.name = " +
         Quoted(kChainDescription) + " filter.graph = { nodes = [ " + nodes + "] links = [ " + links +
         "] } audio.channels = 2 audio.position = [ FL FR ]" + " capture.props = { node.name = " +
         Quoted(kChainInputName) + " media.class = Audio/Sink }" + " playback.props = { node.name = " +
         Quoted(kChainOutputName) + " node.passive = true target.object = " + Quoted(outputName) + " } }";
}

}  // namespace zintor::headset::conflib

#pragma once
// Which of the sound server's sinks is the headset's output: the one whose
// own properties, or those of its device, carry the headset's USB
// identifier, or the sink named by ZINTOR_HEADSET_SINK.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zintor::headset::conflib {

using PropertyMap = std::map<std::string, std::string, std::less<>>;

struct OutputChoice {
  unsigned vendorId = 0;
  unsigned productId = 0;
  std::string chosenName;  // when set, only the sink of this node name
};

// The headset's identifier, and ZINTOR_HEADSET_SINK from the environment.
OutputChoice HeadsetOutputChoice(unsigned vendorId, unsigned productId);

// A "device.vendor.id" or "device.product.id" value: "0x1209" or decimal.
std::optional<unsigned> ParseUsbIdProperty(std::string_view text);

// `device` holds the properties of the sink's device, empty when it has none.
bool IsHeadsetOutput(const PropertyMap& node, const PropertyMap& device, const OutputChoice& choice);

}  // namespace zintor::headset::conflib

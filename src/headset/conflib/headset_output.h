#pragma once
// Which of the sound server's sinks is the headset's output: the one whose
// own properties, or those of its device, carry the headset's USB
// identifier or its ALSA card's number, or the sink named by
// ZINTOR_HEADSET_SINK.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zintor::headset::conflib {

using PropertyMap = std::map<std::string, std::string, std::less<>>;

struct OutputChoice {
  unsigned vendorId = 0;
  unsigned productId = 0;
  std::optional<unsigned> alsaCard;  // the card found by its USB identifier
  std::string chosenName;            // when set, only the sink of this node name
};

// The headset's identifier, the number of its ALSA control device `cardCtl`
// ("hw:2"; none for a named device), and ZINTOR_HEADSET_SINK.
OutputChoice HeadsetOutputChoice(unsigned vendorId, unsigned productId, const std::optional<std::string>& cardCtl);

// A "device.vendor.id" or "device.product.id" value: "0x1209" or decimal.
std::optional<unsigned> ParseUsbIdProperty(std::string_view text);

// `device` holds the properties of the sink's device, empty when it has none.
bool IsHeadsetOutput(const PropertyMap& node, const PropertyMap& device, const OutputChoice& choice);

}  // namespace zintor::headset::conflib

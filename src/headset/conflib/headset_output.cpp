#include "headset_output.h"

#include <charconv>
#include <cstdlib>

namespace zintor::headset::conflib {

namespace {

constexpr std::string_view kVendorKey = "device.vendor.id";
constexpr std::string_view kProductKey = "device.product.id";
constexpr std::string_view kNodeNameKey = "node.name";
constexpr std::string_view kCardKey = "api.alsa.card";
constexpr std::string_view kCardCtlPrefix = "hw:";

std::optional<unsigned> Value(const PropertyMap& props, std::string_view key) {
  const auto found = props.find(key);
  if (found == props.end()) return std::nullopt;
  return ParseUsbIdProperty(found->second);
}

std::optional<unsigned> Decimal(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool CarriesIdentifier(const PropertyMap& props, const OutputChoice& choice) {
  if (Value(props, kVendorKey) == choice.vendorId && Value(props, kProductKey) == choice.productId) return true;
  const auto card = props.find(kCardKey);
  return choice.alsaCard && card != props.end() && Decimal(card->second) == choice.alsaCard;
}

}  // namespace

OutputChoice HeadsetOutputChoice(unsigned vendorId, unsigned productId, const std::optional<std::string>& cardCtl) {
  OutputChoice choice{vendorId, productId, {}, {}};
  if (cardCtl && std::string_view(*cardCtl).starts_with(kCardCtlPrefix)) {
    choice.alsaCard = Decimal(std::string_view(*cardCtl).substr(kCardCtlPrefix.size()));
  }
  if (const char* chosen = std::getenv("ZINTOR_HEADSET_SINK"); chosen != nullptr) choice.chosenName = chosen;
  return choice;
}

std::optional<unsigned> ParseUsbIdProperty(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFF) return std::nullopt;
  return value;
}

bool IsHeadsetOutput(const PropertyMap& node, const PropertyMap& device, const OutputChoice& choice) {
  if (!choice.chosenName.empty()) {
    const auto name = node.find(kNodeNameKey);
    return name != node.end() && name->second == choice.chosenName;
  }
  return CarriesIdentifier(node, choice) || CarriesIdentifier(device, choice);
}

}  // namespace zintor::headset::conflib

#pragma once
// Bytes as hex text and back, for the tools and the simulator's state file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::protocol {

// Two lower-case digits per byte, `separator` between bytes when not 0.
std::string ToHex(std::span<const uint8_t> bytes, char separator = 0);

// Pairs of hex digits; spaces, colons and commas may stand between pairs.
// Nothing for any other character or a lone digit.
std::optional<std::vector<uint8_t>> ParseHex(std::string_view text);

}  // namespace zintor::protocol

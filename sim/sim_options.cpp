#include "sim/sim_options.h"

#include <cerrno>
#include <cstdlib>

namespace zintor::sim {

std::optional<SimSpec> ParseSimSpec(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<SimSpec> {
    if (error) *error = reason;
    return std::nullopt;
  };
  SimSpec spec;
  const size_t colon = text.find(':');
  spec.model = text.substr(0, colon);
  if (spec.model.empty()) return fail("no device name in '" + text + "'");
  if (colon == std::string::npos) return spec;
  size_t start = colon + 1;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string pair = text.substr(start, comma - start);
    const size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0) return fail("option '" + pair + "' is not key=value");
    spec.options[pair.substr(0, equals)] = pair.substr(equals + 1);
    start = comma + 1;
  }
  return spec;
}

std::optional<unsigned long> NumberOption(const SimSpec& spec, const std::string& key, unsigned long fallback,
                                          unsigned long max) {
  const auto it = spec.options.find(key);
  if (it == spec.options.end()) return fallback;
  const std::string& text = it->second;
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value > max) return std::nullopt;
  return value;
}

}  // namespace zintor::sim

#include "sim/sim_options.h"

#include <cerrno>
#include <cstdlib>

namespace zintor::sim {

std::optional<SimRequest> ParseSimRequest(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<SimRequest> {
    if (error) *error = reason;
    return std::nullopt;
  };
  SimRequest request;
  const size_t colon = text.find(':');
  request.model = text.substr(0, colon);
  if (request.model.empty()) return fail("no device name in '" + text + "'");
  if (colon == std::string::npos) return request;
  size_t start = colon + 1;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string pair = text.substr(start, comma - start);
    const size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0) return fail("option '" + pair + "' is not key=value");
    request.options[pair.substr(0, equals)] = pair.substr(equals + 1);
    start = comma + 1;
  }
  return request;
}

std::optional<unsigned long> NumberOption(const SimRequest& request, const std::string& key, unsigned long fallback,
                                          unsigned long max) {
  const auto it = request.options.find(key);
  if (it == request.options.end()) return fallback;
  const std::string& text = it->second;
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value > max) return std::nullopt;
  return value;
}

}  // namespace zintor::sim

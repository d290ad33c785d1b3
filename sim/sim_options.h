#pragma once
// "--sim NAME[:key=value,...]": which simulated device to plug in, and how.

#include <map>
#include <optional>
#include <string>

namespace zintor::sim {

struct SimRequest {
  std::string model;                          // "mouse", "mouse-receiver", "second-receiver"
  std::map<std::string, std::string> options;  // key=value pairs, in any order
};

// Nothing, with a reason in `error`, for a malformed text.
std::optional<SimRequest> ParseSimRequest(const std::string& text, std::string* error);

// A number option ("0x3395" or "80"), `fallback` when absent; nothing when
// present but not a number within [0, max].
std::optional<unsigned long> NumberOption(const SimRequest& request, const std::string& key, unsigned long fallback,
                                          unsigned long max);

}  // namespace zintor::sim

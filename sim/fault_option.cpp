#include "sim/fault_option.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace zintor::sim {
namespace {

struct FaultName {
  const char* name;
  SimFault fault;
};
constexpr std::array<FaultName, 10> kFaultNames = {{
    {"noreply", SimFault::NoReply},
    {"stale", SimFault::StaleReplyFirst},
    {"wrongcmd", SimFault::WrongCommand},
    {"status:ff", SimFault::StatusFF},
    {"status:fe", SimFault::StatusFE},
    {"badcrc", SimFault::BadCrc},
    {"error", SimFault::ErrorReply},
    {"writefail", SimFault::WriteFailure},
    {"slow", SimFault::SlowReply},
    {"unplug", SimFault::Unplug},
}};

constexpr unsigned long kMaxReport = 100000;
constexpr unsigned long kMaxSlowMs = 60000;

// A decimal number within [1, max].
std::optional<unsigned long> Count(const std::string& text, unsigned long max) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  if (errno != 0 || value < 1 || value > max) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<FaultStep>> ParseFaultOption(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<std::vector<FaultStep>> {
    if (error) *error = "fault=" + text + ": " + reason;
    return std::nullopt;
  };
  std::vector<FaultStep> steps;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t plus = std::min(text.find('+', start), text.size());
    std::string item = text.substr(start, plus - start);
    start = plus + 1;

    std::optional<unsigned long> at;
    if (const size_t sign = item.find('@'); sign != std::string::npos) {
      at = Count(item.substr(sign + 1), kMaxReport);
      if (!at) return fail("'" + item.substr(sign) + "' is not a report number from 1 to " + std::to_string(kMaxReport));
      item.resize(sign);
    }
    FaultStep step;
    if (item.rfind("slow:", 0) == 0) {
      const auto ms = Count(item.substr(5), kMaxSlowMs);
      if (!ms) return fail("slow needs milliseconds from 1 to " + std::to_string(kMaxSlowMs));
      step.delay = std::chrono::milliseconds(*ms);
      item = "slow";
    }
    bool known = false;
    for (const FaultName& name : kFaultNames) {
      if (item == name.name) {
        step.fault = name.fault;
        known = true;
      }
    }
    if (!known) {
      return fail("unknown fault '" + item +
                  "' (noreply, stale, wrongcmd, status:ff, status:fe, badcrc, error, writefail, slow[:MS], unplug)");
    }
    if (at) {
      if (*at <= steps.size()) return fail("report " + std::to_string(*at) + " is not after the fault before it");
      steps.resize(*at - 1);  // the reports before it go through
    }
    steps.push_back(step);
  }
  return steps;
}

const char* FaultOptionHelp() {
  return "fault F on the Nth command report (from 1), else on the next one; F is noreply,\n"
         "                      stale (a leftover reply first), wrongcmd, status:ff, status:fe, badcrc,\n"
         "                      error (the receiver's error reply), writefail, slow[:MS] (700), unplug";
}

}  // namespace zintor::sim

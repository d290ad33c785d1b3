#include "profiles/profile_identifier.h"

#include <cstdio>
#include <ctime>

namespace zintor::profiles {

ProfileClock SystemProfileClock() {
  return [] { return std::chrono::system_clock::now(); };
}

LocalTimeFields LocalTimeOf(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto sinceEpoch = time.time_since_epoch();
  auto wholeSeconds = floor<seconds>(sinceEpoch);
  const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
  const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

std::string FormatProfileIdentifier(const LocalTimeFields& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%d_%02d_%02d_%02d_%02d_%02d_%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

std::string NewProfileIdentifier(std::chrono::system_clock::time_point now,
                                 const std::function<bool(const std::string&)>& taken) {
  std::string identifier = FormatProfileIdentifier(LocalTimeOf(now));
  while (taken && taken(identifier)) {
    now += std::chrono::milliseconds(1);
    identifier = FormatProfileIdentifier(LocalTimeOf(now));
  }
  return identifier;
}

bool IsUsableProfileIdentifier(std::string_view identifier) {
  if (identifier.empty() || identifier == "." || identifier == "..") return false;
  return identifier.find('/') == std::string_view::npos && identifier.find('\0') == std::string_view::npos;
}

}  // namespace zintor::profiles

#pragma once
// Profile identifiers: the local time a profile was made, year to
// millisecond, as "%d_%02d_%02d_%02d_%02d_%02d_%03d". The identifier names
// the profile's settings document, so two profiles must never share one: a
// new identifier is moved on by a millisecond until it is free.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace zintor::profiles {

using ProfileClock = std::function<std::chrono::system_clock::time_point()>;

// The system clock.
ProfileClock SystemProfileClock();

struct LocalTimeFields {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

LocalTimeFields LocalTimeOf(std::chrono::system_clock::time_point time);
std::string FormatProfileIdentifier(const LocalTimeFields& time);

// The identifier of the first millisecond from `now` on for which `taken`
// says no.
std::string NewProfileIdentifier(std::chrono::system_clock::time_point now,
                                 const std::function<bool(const std::string&)>& taken);

// True for a text that can name a settings document inside the profile
// folder: not empty, no '/', no NUL, not "." or "..". A list edited by hand
// could otherwise make an operation read, write or delete a file elsewhere.
bool IsUsableProfileIdentifier(std::string_view identifier);

}  // namespace zintor::profiles

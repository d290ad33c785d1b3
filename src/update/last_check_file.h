#pragma once
// "updatetime.config" in the user data folder: the date of the last update
// check, {"updatelasttime": {"value": "2026-3-7"}}.

#include <ctime>
#include <optional>
#include <string>

namespace zintor::update {

inline constexpr const char* kLastCheckFileName = "updatetime.config";

// "year-month-day" without leading zeros.
std::string DateText(const std::tm& date);
std::string TodayText();

// The stored date; nothing when the file or the value is missing or foreign.
std::optional<std::string> ReadLastCheckDate(const std::string& folder);
bool WriteLastCheckDate(const std::string& folder, const std::string& date);

}  // namespace zintor::update

#pragma once
// The selected profile of a device kind, as the profile panel keeps it in
// "ProfileList.ini" of the kind's user folder. Used where no profile panel
// is at hand (the command-line tool, tests) and by the page until its panel
// says otherwise.

#include <string>
#include <string_view>

namespace zintor::devices {

// The identifier of the selected profile. A list that is missing, unreadable
// or empty is made anew the way the profile panel does on first use: one
// profile "Profile1" with a new identifier, selected, whose settings document
// is a copy of the kind's default document carrying its name and identifier.
// Empty when no usable identifier can be had.
std::string CurrentProfileUuid(std::string_view typeWord);

// "%d_%02d_%02d_%02d_%02d_%02d_%03d" of the local time now.
std::string NewProfileUuid();

}  // namespace zintor::devices

#pragma once
// Names for the program's own threads, so that they can be told apart from
// the libraries' threads (in top -H, a debugger, or a test that counts them).

#include <string_view>

namespace zintor::platform {

// Every name the program gives starts with this.
inline constexpr std::string_view kThreadNamePrefix = "zt-";

// Names the calling thread kThreadNamePrefix + `role` (cut to the system's
// 15 characters).
void NameThisThread(std::string_view role);

}  // namespace zintor::platform

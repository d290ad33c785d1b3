#pragma once
// Loads the HTTPS module (zintor-https.so) once, on first use, from the
// places platform::ModuleSearchPaths gives ($ZINTOR_HTTPS_MODULE, the
// executable's folder, <prefix>/<libdir>/zintor, the build tree). It stays
// loaded: libcurl and the TLS libraries keep state of their own.

#include <string>

#include "update/https_functions.h"

namespace zintor::update {

// The module's functions, or nullptr with `why` saying what failed (the
// same answer on every call). Any thread.
const HttpsFunctions* HttpsModule(std::string* why = nullptr);

}  // namespace zintor::update

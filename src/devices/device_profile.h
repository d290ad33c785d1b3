#pragma once
// What the device logics share about a device's profile and lighting list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/basic_profiledata.h"

namespace zintor::devices {

// The mode codes of the built-in lighting modes of `lightingIndex` in the
// shipped default lighting list, in mode order.
std::vector<uint8_t> BuiltInModeCodes(int32_t lightingIndex);

// Why the last save of `data` wrote nothing, as a sentence: with no profile
// identifier, what stops the kind's profile list from opening.
std::string ProfileSaveError(std::string_view typeWord, const std::string& profileId,
                             const profiles::CBasicProfiledata& data, const std::string& documentPath);

}  // namespace zintor::devices

#include "devices/device_profile.h"

#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"
#include "profiles/profile_operations.h"

namespace zintor::devices {

std::vector<uint8_t> BuiltInModeCodes(int32_t lightingIndex) {
  const Json::Value names = profiles::LoadJsonDocument(profiles::DefaultLightNamesPath(),
                                                       profiles::DocumentKind::LightingConfig, profiles::Links::Follow);
  std::vector<uint8_t> codes;
  for (const profiles::BuiltInLightMode& mode : profiles::ReadBuiltInLightModes(names, lightingIndex)) {
    codes.push_back(static_cast<uint8_t>(mode.value));
  }
  return codes;
}

std::string ProfileSaveError(std::string_view typeWord, const std::string& profileId,
                             const profiles::CBasicProfiledata& data, const std::string& documentPath) {
  if (profileId.empty()) {
    // No profile could be opened: its cause is the one to name (usually missing default data).
    profiles::ProfileOperations operations(profiles::UserProfileFolder(typeWord));
    const profiles::ProfileResult opened = operations.Open();
    return opened.Ok() ? "no profile is selected" : profiles::ProfileResultText(opened);
  }
  const std::string& error = data.LastSaveError();
  return error.empty() ? "the profile document " + documentPath + " could not be written" : error;
}

}  // namespace zintor::devices

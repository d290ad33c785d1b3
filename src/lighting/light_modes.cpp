#include "lighting/light_modes.h"

#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"

namespace zintor::lighting {

const LightMode* LightModeList::At(int index) const {
  return index >= 0 && size_t(index) < modes.size() ? &modes[size_t(index)] : nullptr;
}

int LightModeList::DownloadedModeIndex(size_t position) const {
  const size_t index = builtInCount + position;
  return index < modes.size() ? int(index) : -1;
}

LightModeList MakeLightModeList(const Json::Value& defaultLightNames, const Json::Value& lightingConfig,
                                int32_t lightingIndex) {
  LightModeList list;
  for (profiles::BuiltInLightMode& mode : profiles::ReadBuiltInLightModes(defaultLightNames, lightingIndex)) {
    list.modes.push_back({std::move(mode.name), mode.visible, mode.value, false, {}});
  }
  list.builtInCount = list.modes.size();
  for (profiles::DownloadedLightEffect& effect : profiles::ReadDownloadedLightEffects(lightingConfig, lightingIndex)) {
    list.modes.push_back({std::move(effect.name), true, 0, true, std::move(effect.guid)});
  }
  return list;
}

LightModeList LoadLightModeList(std::string_view typeWord, int32_t lightingIndex) {
  return MakeLightModeList(profiles::LoadJsonDocument(profiles::DefaultLightNamesPath(),
                                                      profiles::DocumentKind::LightingConfig, profiles::Links::Follow),
                           profiles::LoadJsonDocument(profiles::LightingConfigPath(typeWord),
                                                      profiles::DocumentKind::LightingConfig), lightingIndex);
}

}  // namespace zintor::lighting

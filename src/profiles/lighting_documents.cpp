#include "profiles/lighting_documents.h"

#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {
namespace {

const Json::Value& Row(const Json::Value& document, const char* key, int32_t lightingIndex) {
  return PeekAt(Peek(document, key), lightingIndex);
}

}  // namespace

std::vector<BuiltInLightMode> ReadBuiltInLightModes(const Json::Value& document, int32_t lightingIndex) {
  std::vector<BuiltInLightMode> modes;
  const Json::Value& row = Row(document, "DefaultLightName", lightingIndex);
  for (Json::ArrayIndex i = 0; row.isArray() && i < row.size(); ++i) {
    const Json::Value& entry = row[i];
    modes.push_back({TextOf(Peek(entry, "LightName")), FlagOf(Peek(entry, "visible")) != 0, IntOf(Peek(entry, "value"))});
  }
  return modes;
}

std::vector<std::string> ReadLightAreaNames(const Json::Value& document, int32_t lightingIndex) {
  std::vector<std::string> names;
  const Json::Value& row = Row(document, "AreaLightName", lightingIndex);
  for (Json::ArrayIndex i = 0; row.isArray() && i < row.size(); ++i) names.push_back(TextOf(Peek(row[i], "LightName")));
  return names;
}

std::vector<DownloadedLightEffect> ReadDownloadedLightEffects(const Json::Value& document, int32_t lightingIndex) {
  std::vector<DownloadedLightEffect> effects;
  const Json::Value& row = Row(document, "LightInfo", lightingIndex);
  for (Json::ArrayIndex i = 0; row.isArray() && i < row.size(); ++i) {
    effects.push_back({TextOf(Peek(row[i], "LightName")), TextOf(Peek(row[i], "Guid"))});
  }
  return effects;
}

std::vector<LIGHT_EFFECT_STEP> LoadLightEffectSteps(std::string_view guid) {
  std::vector<LIGHT_EFFECT_STEP> result;
  // An entry without "Guid" has no effect file; do not look for one named ".light".
  if (guid.empty()) return result;
  const Json::Value effect = LoadJsonDocument(LightEffectPath(guid), DocumentKind::LightEffect, Links::Follow);
  const Json::Value& steps = Peek(effect, "LEDEffectList");
  for (Json::ArrayIndex i = 0; steps.isArray() && i < steps.size(); ++i) {
    LIGHT_EFFECT_STEP step;
    PeekFields(steps[i], kLightEffectStepFields, step);
    PeekFields(steps[i], kLightEffectStepTimingFields, step);
    result.push_back(step);
  }
  return result;
}

}  // namespace zintor::profiles

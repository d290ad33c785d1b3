#include "profiles/keyboard_profiledata.h"

#include "platform/trace.h"
#include "profiles/json_access.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {
namespace {

Json::Value& ColorGroups(Json::Value& device) {
  return Member(Member(device, "CustomLightMode", Json::objectValue), "LightColorInfo", Json::arrayValue);
}

}  // namespace

KEYBOARD_SYSTEM_STAGES CKeyboardProfiledata::GetKeyboardSystemStages() {
  keyboardSystemStages_ = ReadGroup(DeviceElement(), "SystemStages", kKeyboardSystemStageFields);
  return keyboardSystemStages_;
}

void CKeyboardProfiledata::SetKeyboardSystemStages(const KEYBOARD_SYSTEM_STAGES& stages) {
  keyboardSystemStages_ = stages;
  WriteGroup(DeviceElement(), "SystemStages", kKeyboardSystemStageFields, stages);
}

std::vector<LIGHT_COLOR> CKeyboardProfiledata::GetCustomLightColors(int32_t group, int32_t count) {
  if (count < 0 || count > kMaxDocumentIndex) {
    trace::Printf("custom colour count %d refused", count);
    return {};
  }
  std::vector<LIGHT_COLOR> colors(static_cast<size_t>(count));
  Json::Value* row = IsDocumentIndex(group) ? Element(ColorGroups(DeviceElement()), group, Json::arrayValue) : nullptr;
  if (row == nullptr) {
    trace::Printf("custom colour group %d refused", group);
  } else {
    for (int32_t j = 0; j < count; ++j) {
      Json::Value* color = Element(*row, j, Json::objectValue);
      if (color->isNull()) {
        WriteFields(*color, kLightColorFields, LIGHT_COLOR{});
      } else {
        ReadFields(*color, kLightColorFields, colors[static_cast<size_t>(j)]);
      }
    }
  }
  customLightColors_ = colors;
  return colors;
}

void CKeyboardProfiledata::SetCustomLightColors(const std::vector<LIGHT_COLOR>& colors, int32_t group) {
  customLightColors_ = colors;
  Json::Value* row = IsDocumentIndex(group) ? Element(ColorGroups(DeviceElement()), group, Json::arrayValue) : nullptr;
  if (row == nullptr) {
    trace::Printf("custom colour group %d refused", group);
    return;
  }
  for (size_t j = 0; j < colors.size(); ++j) {
    Json::Value* color = Element(*row, static_cast<int64_t>(j), Json::objectValue);
    if (color == nullptr) {
      trace::Printf("%zu custom colours cut at %lld", colors.size(), static_cast<long long>(kMaxDocumentIndex));
      return;
    }
    WriteFields(*color, kLightColorFields, colors[j]);
  }
}

int32_t CKeyboardProfiledata::GetCustomLightGroupIndex() {
  customLightGroupIndex_ =
      IntOf(Touch(Member(DeviceElement(), "CustomLightMode", Json::objectValue), "CustomLightModeGroupIndex"));
  return customLightGroupIndex_;
}

void CKeyboardProfiledata::SetCustomLightGroupIndex(int32_t index) {
  customLightGroupIndex_ = index;
  AsObject(Member(DeviceElement(), "CustomLightMode", Json::objectValue))["CustomLightModeGroupIndex"] = index;
}

}  // namespace zintor::profiles

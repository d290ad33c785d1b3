#include "profiles/hs6533_profiledata.h"

#include <algorithm>
#include <optional>

#include "platform/trace.h"
#include "profiles/json_access.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {
namespace {

constexpr uint32_t kFirstEqType = 1;
constexpr uint32_t kLastBuiltInEqType = 12;

// The "EQHzValueInfo" row of an equaliser type; nullopt for the custom type.
std::optional<int32_t> EqRow(int32_t eqType) {
  const auto type = static_cast<uint32_t>(eqType);
  if (type == static_cast<uint32_t>(kCustomEqType)) return std::nullopt;
  if (type >= kFirstEqType && type <= kLastBuiltInEqType) return eqType;
  return static_cast<int32_t>(kFirstEqType);
}

}  // namespace

HEADSET_SYSTEM_STAGES CHs6533Profiledata::GetHeadsetSystemStages() {
  headsetSystemStages_ = ReadGroup(DeviceElement(), "SystemSetStages", kHeadsetSystemStageFields);
  return headsetSystemStages_;
}

void CHs6533Profiledata::SetHeadsetSystemStages(int32_t magicEnable, int32_t magicType, int32_t eqType,
                                                int32_t customEqSelectIndex, int32_t micInSelect, int32_t micInValue,
                                                int32_t micMonitorSelect, int32_t micMonitorValue) {
  headsetSystemStages_ = HEADSET_SYSTEM_STAGES{magicEnable, magicType,  eqType,           customEqSelectIndex,
                                               micInSelect, micInValue, micMonitorSelect, micMonitorValue};
  WriteGroup(DeviceElement(), "SystemSetStages", kHeadsetSystemStageFields, headsetSystemStages_);
}

std::vector<int32_t> CHs6533Profiledata::ReadBands(const char* groupKey, int32_t row) {
  if (!IsDocumentIndex(row)) {
    trace::Printf("equaliser row %d of %s refused", row, groupKey);
    return std::vector<int32_t>(kEqBandCount, 0);
  }
  std::vector<int32_t> values;
  for (int band = 0; band < kEqBandCount; ++band) {
    Json::Value& group = Member(DeviceElement(), groupKey, Json::arrayValue);
    // Decided band by band: once band 0 is written the row exists, and the
    // further bands of a new row read as null values.
    const Json::Value& stored = PeekAt(group, row);
    const bool rowMissing = stored.isNull() || !stored.isArray();
    Json::Value* bandValue = Element(*Element(group, row, Json::arrayValue), band, Json::objectValue);
    if (rowMissing) {
      AsObject(*bandValue)["value"] = 0;
      values.push_back(0);
    } else {
      values.push_back(IntOf(Touch(AsObject(*bandValue), "value")));
    }
  }
  return values;
}

void CHs6533Profiledata::WriteBands(const char* groupKey, int32_t row, const std::vector<int32_t>& values) {
  if (!IsDocumentIndex(row)) {
    trace::Printf("equaliser row %d of %s refused", row, groupKey);
    return;
  }
  Json::Value* rowValue = Element(Member(DeviceElement(), groupKey, Json::arrayValue), row, Json::arrayValue);
  const size_t bands = std::min(values.size(), static_cast<size_t>(kEqBandCount));
  for (size_t band = 0; band < bands; ++band) {
    AsObject(*Element(*rowValue, static_cast<int64_t>(band), Json::objectValue))["value"] = values[band];
  }
}

std::vector<int32_t> CHs6533Profiledata::GetEqValues(int32_t eqType) {
  const std::optional<int32_t> row = EqRow(eqType);
  if (!row) return {};
  return ReadBands("EQHzValueInfo", *row);
}

void CHs6533Profiledata::SetEqValues(int32_t eqType, const std::vector<int32_t>& values) {
  const std::optional<int32_t> row = EqRow(eqType);
  if (row) WriteBands("EQHzValueInfo", *row, values);
}

std::vector<std::string> CHs6533Profiledata::GetCustomEqNames() {
  std::vector<std::string> names;
  Json::Value& group = Member(DeviceElement(), "CustomEQNameInfo", Json::arrayValue);
  for (Json::ArrayIndex i = 0; i < group.size(); ++i) names.push_back(TextOf(Touch(group[i], "Name")));
  return names;
}

void CHs6533Profiledata::SetCustomEqNames(const std::vector<std::string>& names) {
  Json::Value group(Json::arrayValue);
  for (const std::string& name : names) {
    Json::Value element(Json::objectValue);
    element["Name"] = name;
    group.append(element);
  }
  AsObject(DeviceElement())["CustomEQNameInfo"] = group;
}

std::vector<int32_t> CHs6533Profiledata::GetCustomEqValues(int32_t index) {
  return ReadBands("CustomEQHzValueInfo", index);
}

void CHs6533Profiledata::SetCustomEqValues(int32_t index, const std::vector<int32_t>& values) {
  WriteBands("CustomEQHzValueInfo", index, values);
}

}  // namespace zintor::profiles

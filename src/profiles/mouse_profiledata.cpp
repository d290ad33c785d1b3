#include "profiles/mouse_profiledata.h"

#include "platform/trace.h"
#include "profiles/json_access.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {

std::vector<DPI_STAGE> CMouseProfiledata::GetDpiStages() {
  Json::Value& group = Member(DeviceElement(), "DPIStages", Json::objectValue);
  if (group.isNull()) return dpiStages_;
  activeDpiStage_ = IntOf(Touch(group, "StageActive"));
  Json::Value& stored = Member(group, "StageDPIs", Json::arrayValue);
  for (Json::ArrayIndex i = 0; i < stored.size(); ++i) {
    DPI_STAGE stage;
    ReadFields(stored[i], kDpiStageByteFields, stage);
    ReadFields(stored[i], kDpiStageResolutionFields, stage);
    if (i < dpiStages_.size()) {
      dpiStages_[i] = stage;
    } else {
      dpiStages_.push_back(stage);
    }
  }
  return dpiStages_;
}

void CMouseProfiledata::SetDpiStages(const std::vector<DPI_STAGE>& stages) {
  dpiStages_ = stages;
  Json::Value& stored = Member(Member(DeviceElement(), "DPIStages", Json::objectValue), "StageDPIs", Json::arrayValue);
  for (size_t i = 0; i < stages.size(); ++i) {
    Json::Value* element = Element(stored, static_cast<int64_t>(i), Json::objectValue);
    if (element == nullptr) {
      trace::Printf("%zu DPI stages cut at %lld", stages.size(), static_cast<long long>(kMaxDocumentIndex));
      return;
    }
    WriteFields(*element, kDpiStageByteFields, stages[i]);
    WriteFields(*element, kDpiStageResolutionFields, stages[i]);
  }
}

void CMouseProfiledata::SetActiveDpiStage(int32_t stage) {
  activeDpiStage_ = stage;
  AsObject(Member(DeviceElement(), "DPIStages", Json::objectValue))["StageActive"] = stage;
}

MOUSE_SYSTEM_STAGES CMouseProfiledata::GetMouseSystemStages() {
  MOUSE_SYSTEM_STAGES stages = ReadGroup(DeviceElement(), "SystemStages", kMouseSystemStageFields);
  if (!Peek(DeviceElement(), "SystemStages").isNull()) {
    stages.reportRateStage = U16Of(Touch(Member(DeviceElement(), "ReportStages", Json::objectValue), "StageActive"));
  }
  mouseSystemStages_ = stages;
  return stages;
}

void CMouseProfiledata::SetMouseSystemStages(const MOUSE_SYSTEM_STAGES& stages) {
  mouseSystemStages_ = stages;
  WriteGroup(DeviceElement(), "SystemStages", kMouseSystemStageFields, stages);
  AsObject(Member(DeviceElement(), "ReportStages", Json::objectValue))["StageActive"] =
      static_cast<Json::Int>(stages.reportRateStage);
}

}  // namespace zintor::profiles

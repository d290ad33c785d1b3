#pragma once
// The mouse's profile data: DPI stages and the mouse system settings besides
// the common groups.

#include <cstdint>
#include <vector>

#include "profiles/basic_profiledata.h"

namespace zintor::profiles {

class CMouseProfiledata : public CBasicProfiledata {
 public:
  // "DPIStages": "StageActive" becomes the active stage and each element of
  // "StageDPIs" overwrites the stage at its position (or is appended); stages
  // beyond the stored ones keep their values. An absent group changes
  // nothing. Returns every stage held.
  std::vector<DPI_STAGE> GetDpiStages();
  // Replaces the stages and writes each one; stored stages beyond the new
  // count stay in the document.
  void SetDpiStages(const std::vector<DPI_STAGE>& stages);
  void SetActiveDpiStage(int32_t stage);
  int32_t GetActiveDpiStage() const { return activeDpiStage_; }

  // "SystemStages", with the report-rate stage from "ReportStages".
  MOUSE_SYSTEM_STAGES GetMouseSystemStages();
  void SetMouseSystemStages(const MOUSE_SYSTEM_STAGES& stages);

 private:
  std::vector<DPI_STAGE> dpiStages_;
  int32_t activeDpiStage_ = 0;
  MOUSE_SYSTEM_STAGES mouseSystemStages_;
};

}  // namespace zintor::profiles

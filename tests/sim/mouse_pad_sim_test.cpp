// "--sim mouse-pad": the simulated pad's options, its memory kept in a state
// file between runs, and its fault queue.

#include <gtest/gtest.h>

#include "sim/pad_memory.h"
#include "sim/sim_mouse.h"
#include "sim/sim_mouse_pad.h"
#include "sim/sim_options.h"
#include "tests/support/temp_folder.h"

namespace zintor::testing {
namespace {

std::shared_ptr<sim::SimMousePad> Create(const std::string& text, std::string* error) {
  const auto request = sim::ParseSimRequest(text, error);
  if (!request) return nullptr;
  return std::dynamic_pointer_cast<sim::SimMousePad>(sim::CreateSimDevice(*request, "mouse-pad", error));
}

TEST(MousePadSim, OptionsAreThoseOfAPad) {
  struct Case {
    const char* text;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {"mouse-pad", nullptr},
      {"mouse-pad:battery=30,charging=1,firmware=0x0200", nullptr},
      {"mouse-pad:keys=3", "unknown option 'keys' for mouse-pad"},
      {"mouse-pad:linked=1", "unknown option 'linked' for mouse-pad"},
      {"mouse-pad:battery=101", "battery=101"},
      {"mouse-pad:fault=nonsense", "nonsense"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto pad = Create(c.text, &error);
    if (c.error == nullptr) {
      EXPECT_NE(pad, nullptr) << c.text << ": " << error;
    } else {
      EXPECT_EQ(pad, nullptr) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
  std::string error;
  const auto pad = Create("mouse-pad:battery=30,firmware=0x0200", &error);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->Attributes().productId, 0x0004);
  EXPECT_EQ(pad->Attributes().versionNumber, 0x0200);
  EXPECT_EQ(pad->Config().battery, 30);
  EXPECT_EQ(pad->Config().keys, 0) << "a pad's information block names no keys";
}

TEST(MousePadSim, MemoryOutlivesThePad) {
  TempFolder folder;
  const std::string state = folder / "pad.json";
  const std::vector<uint8_t> record = {3, 0x07, 1, 2};
  std::string error;
  {
    const auto pad = Create("mouse-pad:state=" + state, &error);
    ASSERT_NE(pad, nullptr) << error;
    EXPECT_EQ(pad->Record(1)[sim::kPadRecordMode], 1) << "factory memory: profile 1 runs the spectrum";
    pad->WriteSettingsMemory(2 * sim::kPadProfileStride, record);
  }
  const auto again = Create("mouse-pad:state=" + state, &error);
  ASSERT_NE(again, nullptr) << error;
  const std::vector<uint8_t> kept = again->Record(2);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), kept.begin()));
}

}  // namespace
}  // namespace zintor::testing

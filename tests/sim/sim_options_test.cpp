// "--sim NAME[:key=value,...]": what CreateSimDevice accepts and refuses.

#include <gtest/gtest.h>

#include "protocol/command_codes.h"
#include "sim/fault_option.h"
#include "sim/mouse_memory.h"
#include "sim/sim_mouse.h"

namespace zintor::sim {
namespace {

std::shared_ptr<SimDevice> Create(const std::string& text, std::string* error) {
  const auto request = ParseSimRequest(text, error);
  if (!request) return nullptr;
  return CreateSimDevice(*request, "dev", error);
}

TEST(SimOptions, AllOptionsTogether) {
  std::string error;
  auto device = Create("mouse:sensor=0x3395,step=50,base=100,keys=11,firmware=0x0103,battery=80", &error);
  ASSERT_TRUE(device) << error;
  auto mouse = std::dynamic_pointer_cast<SimMouse>(device);
  ASSERT_TRUE(mouse);
  const MouseConfig config = mouse->Config();
  EXPECT_EQ(config.sensor, 0x3395);
  EXPECT_EQ(config.step, 50);
  EXPECT_EQ(config.base, 100);
  EXPECT_EQ(config.keys, 11);
  EXPECT_EQ(config.firmware, 0x0103);
  EXPECT_EQ(config.battery, 80);
  EXPECT_EQ(mouse->Attributes().versionNumber, 0x0103);

  auto receiver = std::dynamic_pointer_cast<SimMouse>(Create("second-receiver:linked=0,macro=4", &error));
  ASSERT_TRUE(receiver) << error;
  EXPECT_FALSE(receiver->IsLinked());
  EXPECT_EQ(receiver->Config().macroUnits, 4);
}

// A mouse made with a still effect, for a run whose page must not animate:
// the program takes the lighting from the record it reads.
TEST(SimOptions, LightSetsTheModeOfEveryFactoryRecord) {
  std::string error;
  auto mouse = std::dynamic_pointer_cast<SimMouse>(Create("mouse:light=0", &error));
  ASSERT_TRUE(mouse) << error;
  auto factory = std::dynamic_pointer_cast<SimMouse>(Create("mouse", &error));
  ASSERT_TRUE(factory) << error;
  const std::vector<uint8_t> settings = mouse->MemorySnapshot().settings;
  const std::vector<uint8_t> factorySettings = factory->MemorySnapshot().settings;
  for (size_t profile = 0; profile < kProfileCount; ++profile) {
    const size_t mode = profile * kProfileStride + 1;
    EXPECT_EQ(settings[mode], 0) << "profile " << profile;
    EXPECT_EQ(factorySettings[mode], 1) << "profile " << profile;
  }
}

TEST(SimOptions, RefusedWithAReason) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mouse:colour=red", "unknown option 'colour'"},
      {"mouse:battery=101", "battery=101"},
      {"mouse:light=256", "light=256"},
      {"mouse-pad:light=0", "unknown option 'light'"},
      {"mouse:keys=0", "keys=0"},
      {"mouse:keys=171", "keys=171"},
      {"mouse:step=0", "step=0"},
      {"mouse:sensor=0x10000", "sensor=0x10000"},
      {"mouse:base=-1", "base=-1"},
      {"mouse:firmware=abc", "firmware=abc"},
      {"mouse:battery=", "battery="},
      {"mouse:linked=0", "linked applies only to a receiver"},
      {"mouse:state=", "state needs a file name"},
      {"mouse:battery", "not key=value"},
      {"typewriter", "unknown simulated device"},
      {"keyboard:linked=0", "unknown option 'linked' for keyboard"},
      {"keyboard:keys=12", "unknown option 'keys' for keyboard"},
      {"mouse:fault=late", "unknown fault 'late'"},
      {"mouse:fault=", "unknown fault ''"},
      {"mouse:fault=noreply@0", "'@0' is not a report number"},
      {"mouse:fault=noreply@x", "'@x' is not a report number"},
      {"mouse:fault=badcrc@3+stale@2", "report 2 is not after"},
      {"mouse:fault=slow:0", "slow needs milliseconds"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Create(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
  }
}

TEST(SimOptions, FaultsFallOnTheReportsNamed) {
  using std::chrono::milliseconds;
  std::string error;
  const auto steps = ParseFaultOption("noreply@3+status:ff+slow:900@6+unplug", &error);
  ASSERT_TRUE(steps) << error;
  const std::vector<SimFault> expected = {SimFault::None,     SimFault::None, SimFault::NoReply, SimFault::StatusFF,
                                          SimFault::None,     SimFault::SlowReply, SimFault::Unplug};
  ASSERT_EQ(steps->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ((*steps)[i].fault, expected[i]) << i;
  EXPECT_EQ((*steps)[5].delay, milliseconds(900));
  EXPECT_EQ((*steps)[6].delay, kDefaultSlowReply);

  // On the simulated mouse: the third report gets no reply, the others do.
  auto mouse = std::dynamic_pointer_cast<SimMouse>(Create("mouse:fault=noreply@3", &error));
  ASSERT_TRUE(mouse) << error;
  auto endpoint = mouse->Connect(mouse->CommandInterface(), mouse->CommandCollection());
  std::vector<bool> answered;
  for (int report = 1; report <= 4; ++report) {
    protocol::Report request{};
    request[protocol::kOffsetReportId] = protocol::kCommandReportId;
    request[protocol::kOffsetCommand] = protocol::kCmdOpen;
    ASSERT_TRUE(mouse->Receive(mouse->CommandInterface(), mouse->CommandCollection(), request));
    answered.push_back(endpoint->Pop(200).has_value());
  }
  EXPECT_EQ(answered, (std::vector<bool>{true, true, false, true}));
  mouse->Disconnect(endpoint.get());
}

}  // namespace
}  // namespace zintor::sim

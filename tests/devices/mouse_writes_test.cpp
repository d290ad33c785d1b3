// Changes as the page makes them: the profile document and the settings
// record the mouse receives, byte for byte, with the bytes the program does
// not own kept as the mouse had them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "mouse_fixture.h"
#include "profiles/json_document.h"

namespace zintor::testing {
namespace {

// The payload of the memory writes of the log, joined.
std::vector<uint8_t> WrittenBytes(const std::vector<protocol::Report>& requests) {
  std::vector<uint8_t> bytes;
  for (const protocol::Report& r : requests) {
    if (r[3] == 0x06) bytes.insert(bytes.end(), r.begin() + 8, r.begin() + 8 + r[4]);
  }
  return bytes;
}

class MouseWrites : public MouseFixture, public ::testing::WithParamInterface<sim::MouseModel> {
 protected:
  MouseWrites() : MouseFixture(GetParam()) {}
};

TEST_P(MouseWrites, TheRecordForASetOfChanges) {
  // Bytes only the mouse knows the meaning of.
  std::vector<uint8_t> record = MouseRecord(0);
  for (const size_t kept : {10, 13, 79, 80, 81, 82, 83, 84, 85, 86, 87, 90}) record[kept] = uint8_t(0xC0 + kept);
  record[9] = 0x5A;  // always written as 0
  mouse->WriteSettingsMemory(0, record);
  Connect();

  ASSERT_TRUE(logic.SetStageDpi(1, 2400).Ok());
  ASSERT_TRUE(logic.SetStageColour(1, 0x12, 0x34, 0x56).Ok());
  ASSERT_TRUE(logic.SetStageEnabled(6, true).Ok());
  ASSERT_TRUE(logic.SetActiveStage(3).Ok());
  ASSERT_TRUE(logic.SetReportRate(2).Ok());
  ASSERT_TRUE(logic.SetSystemStage(devices::entry::kLiftOff, 0).Ok());
  ASSERT_TRUE(logic.SetSystemStage(devices::entry::kAngleSnap, 1).Ok());
  ASSERT_TRUE(logic.SetSystemStage(devices::entry::kSleepTime, 10).Ok());
  mouse->ClearReceivedLog();
  ASSERT_TRUE(logic.SetSystemStage(devices::entry::kDeepSleep, 1).Ok());

  std::vector<uint8_t> expected = record;
  expected[4] = 1;  // the direction is never read back: the profile's ("Fx" 1 in the default document)
  expected[9] = 0;
  const uint8_t stage1[] = {1, 0, 46, 0, 14, 0, 0x12, 0x34, 0x56};  // X code 46 (2400 DPI), Y as it was
  std::copy(std::begin(stage1), std::end(stage1), expected.begin() + 14 + 9);
  expected[14 + 9 * 6] = 1;
  expected[11] = 2;
  expected[12] = 3;
  expected[77] = 9;
  expected[78] = 1;
  expected[88] = 1;
  expected[89] = 0;
  EXPECT_EQ(WrittenBytes(Requests()), expected);
  EXPECT_EQ(MouseRecord(0), expected);

  const bool receiver = GetParam() != sim::MouseModel::Cable;
  const std::vector<Sent> cable = {{0x01, 0, 0}, {0x06, 56, 0}, {0x06, 35, 56}, {0x02, 0, 0}};
  const std::vector<Sent> viaReceiver = {{0xAA, 0, 0},  {0x01, 0, 0},   {0xAA, 0, 0},   {0x06, 24, 0},
                                         {0x06, 24, 24}, {0x06, 24, 48}, {0x06, 19, 72}, {0xAA, 0, 0},
                                         {0x02, 0, 0}};
  EXPECT_EQ(Heads(), receiver ? viaReceiver : cable);

  // The profile document holds the same.
  const Json::Value document = profiles::LoadJsonDocument(DocumentPath());
  const Json::Value& stages = document["Device"][0]["DPIStages"];
  EXPECT_EQ(stages["StageDPIs"][1]["StageDPIX"].asInt(), 46);
  EXPECT_EQ(stages["StageDPIs"][1]["StageColorG"].asInt(), 0x34);
  EXPECT_EQ(stages["StageDPIs"][6]["StageActive"].asInt(), 1);
  EXPECT_EQ(stages["StageActive"].asInt(), 3);
  const Json::Value& system = document["Device"][0]["SystemStages"];
  EXPECT_EQ(system["ReportSelectItemUSB"].asInt(), 2);
  EXPECT_EQ(system["DormancyTime"].asInt(), 10);
  EXPECT_EQ(system["DeepSleepOff"].asInt(), 1);
  EXPECT_EQ(system["LinearCalibration"].asInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, MouseWrites,
                         ::testing::Values(sim::MouseModel::Cable, sim::MouseModel::Receiver),
                         [](const auto& info) { return info.param == sim::MouseModel::Cable ? "Cable" : "Receiver"; });

TEST_F(MouseFixture, AStageChangedOnTheMouseIsTheOneWritten) {
  Connect();
  // Stage 5 of profile 0, as the mouse reports it.
  logic.OnNotification(0x1150, devices::kNotifyCable);
  EXPECT_EQ(logic.ActiveStage(), 5);
  ASSERT_TRUE(logic.SetStageColour(0, 1, 2, 3).Ok());
  EXPECT_EQ(MouseRecord(0)[12], 5);
}

TEST_F(MouseFixture, ADirectSensorTakesTheDpiAsItsCode) {
  sim::MouseConfig config;
  config.sensor = 0x3325;
  mouse = std::make_shared<sim::SimMouse>("direct", sim::MouseModel::Cable, config);
  backend.Add(mouse);
  Connect();
  ASSERT_TRUE(logic.SetStageDpi(2, 1600).Ok());
  EXPECT_EQ(MouseRecord(0)[14 + 18 + 2], 0x40);  // 1600 = 0x0640
  EXPECT_EQ(MouseRecord(0)[14 + 18 + 3], 0x06);
  EXPECT_EQ(logic.StageDpi(2), 1600);
}

TEST_F(MouseFixture, NoDpiIsSentBeforeTheInformationBlock) {
  ASSERT_TRUE(Attach());
  logic.LoadProfileDocument();
  const auto stages = logic.ProfileData().GetDpiStages();
  EXPECT_TRUE(logic.SetStageDpi(1, 1600).refused);
  EXPECT_EQ(logic.ProfileData().GetDpiStages(), stages);
  EXPECT_TRUE(Heads().empty());
}

TEST_F(MouseFixture, NoRecordIsWrittenBeforeOneWasRead) {
  ASSERT_TRUE(Attach());
  ASSERT_TRUE(logic.ReadDeviceTables().Ok());
  mouse->ClearReceivedLog();
  // Saved in the profile, but the mouse's own bytes are not known yet.
  EXPECT_TRUE(logic.SetStageEnabled(6, true).refused);
  EXPECT_TRUE(logic.LastSaveSucceeded());
  EXPECT_TRUE(Heads().empty());
}

// A write that fails part-way is written once more whole; each attempt closes the exchange.
TEST_F(MouseFixture, AFailedMemoryWriteIsWrittenOnceMoreWhole) {
  Connect();
  mouse->QueueFault(sim::SimFault::None);      // CmdOpen
  mouse->QueueFault(sim::SimFault::StatusFF);  // the first chunk
  ASSERT_TRUE(logic.SetStageEnabled(6, true).Ok());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x01, 0, 0},
                                        {0x06, 56, 0},
                                        {0x02, 0, 0},
                                        {0x01, 0, 0},
                                        {0x06, 56, 0},
                                        {0x06, 35, 56},
                                        {0x02, 0, 0}}));
  EXPECT_EQ(MouseRecord(0)[14 + 9 * 6], 1);
}

// Through the receiver a fault on the second chunk tears the record: the
// whole record is written again, or, when that fails too, read back, so
// that the page shows what the mouse holds, and the failure is reported.
class TornRecord : public MouseFixture, public ::testing::WithParamInterface<bool> {
 protected:
  TornRecord() : MouseFixture(sim::MouseModel::Receiver) {}
};

TEST_P(TornRecord, IsWrittenAgainOrReadBack) {
  const bool failsAgain = GetParam();
  Connect();
  const int dpiBefore = logic.StageDpi(4);
  const std::vector<uint8_t> before = MouseRecord(0);
  // Link check, open, link check, first chunk; then the second chunk fails.
  for (int attempt = 0; attempt < (failsAgain ? 2 : 1); ++attempt) {
    for (int i = 0; i < 4; ++i) mouse->QueueFault(sim::SimFault::None);
    mouse->QueueFault(sim::SimFault::StatusFF);
  }
  const devices::DeviceResult result = logic.SetStageDpi(4, 3200);
  if (!failsAgain) {
    EXPECT_TRUE(result.Ok()) << result.Describe();
    ASSERT_TRUE(logic.ReadSettings().Ok());
    EXPECT_EQ(logic.StageDpi(4), 3200);
    return;
  }
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.result, protocol::kResultStatusFF);
  EXPECT_TRUE(result.readBack);
  // Torn: the first chunk arrived, the rest is as it was.
  const std::vector<uint8_t> after = MouseRecord(0);
  EXPECT_TRUE(std::equal(after.begin() + 24, after.end(), before.begin() + 24));
  EXPECT_EQ(logic.StageDpi(4), dpiBefore) << "the page shows what the mouse holds";
}

INSTANTIATE_TEST_SUITE_P(OnceOrTwice, TornRecord, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FailsAgain" : "SecondWriteSucceeds"; });

// When the profile cannot be saved nothing is sent, and the message names the cause.
TEST_F(MouseFixture, NothingIsSentWhenTheProfileCannotBeSaved) {
  Connect();
  ASSERT_EQ(chmod(DocumentPath().c_str(), 0444), 0);
  const std::vector<uint8_t> before = MouseRecord(0);
  const devices::DeviceResult result = logic.SetStageDpi(1, 3200);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.Describe().find("nothing was sent"), std::string::npos) << result.Describe();
  EXPECT_NE(result.Describe().find("read-only"), std::string::npos) << result.Describe();
  EXPECT_TRUE(Heads().empty());
  EXPECT_EQ(MouseRecord(0), before);
}

TEST_F(MouseFixture, AMouseUnpluggedMidWrite) {
  Connect();
  const std::vector<uint8_t> before = MouseRecord(0);
  mouse->QueueFault(sim::SimFault::None);    // CmdOpen
  mouse->QueueFault(sim::SimFault::None);    // the first chunk
  mouse->QueueFault(sim::SimFault::Unplug);  // the second
  const devices::DeviceResult result = logic.SetStageColour(6, 9, 9, 9);
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(logic.LastSaveSucceeded());
  // The first chunk arrived, the rest did not.
  const std::vector<uint8_t> after = MouseRecord(0);
  EXPECT_TRUE(std::equal(after.begin() + 56, after.end(), before.begin() + 56));
  EXPECT_EQ(logic.ReadBattery(), std::nullopt);
  EXPECT_FALSE(logic.ReadSettings().Ok());
}

class ReceiverLosesItsMouse : public MouseFixture {
 protected:
  ReceiverLosesItsMouse() : MouseFixture(sim::MouseModel::Receiver) {}
};

TEST_F(ReceiverLosesItsMouse, NothingIsWrittenAndTheReadValuesStay) {
  Connect();
  const auto image = logic.SettingsImage();
  const std::vector<uint8_t> before = MouseRecord(0);
  mouse->SetLinked(false);
  EXPECT_TRUE(logic.SetStageDpi(0, 3200).linkLost);
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0xAA, 0, 0}}));
  EXPECT_EQ(MouseRecord(0), before);
  EXPECT_TRUE(logic.ReadSettings().linkLost);
  EXPECT_EQ(logic.SettingsImage(), image);
}

}  // namespace
}  // namespace zintor::testing

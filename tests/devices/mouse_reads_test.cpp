// Reading the mouse: information block, key tables and settings record, on
// the cable and through a receiver, as the simulator receives the requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mouse_fixture.h"
#include "profiles/document_paths.h"
#include "profiles/json_document.h"

namespace zintor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MouseReads : public MouseFixture, public ::testing::WithParamInterface<sim::MouseModel> {
 protected:
  MouseReads() : MouseFixture(GetParam()) {}
  bool Receiver() const { return GetParam() != sim::MouseModel::Cable; }
};

TEST_P(MouseReads, DeviceTables) {
  ASSERT_TRUE(Attach());
  // A key page that differs from the defaults: position 1 (the right button) sends a letter.
  logic.Transport().SetBlockSize(33);
  std::vector<uint8_t> page = sim::DefaultKeyTable(11);
  page[3] = 0x20, page[4] = 0x00, page[5] = 0x04;
  ASSERT_EQ(logic.Transport().CmdWriteKeyPage(0, std::span(page).first(33)), protocol::kResultSuccess);
  mouse->ClearReceivedLog();

  ASSERT_TRUE(logic.ReadDeviceTables(0).Ok());
  const std::vector<Sent> cable = {{0x01, 0, 0}, {0x03, 34, 0}, {0x07, 33, 0}, {0x08, 33, 0}, {0x02, 0, 0}};
  const std::vector<Sent> receiver = {{0xAA, 0, 0}, {0x01, 0, 0}, {0x03, 24, 0}, {0x03, 10, 24}, {0x07, 24, 0},
                                      {0x07, 9, 24}, {0x08, 24, 0}, {0x08, 9, 24}, {0x02, 0, 0}};
  EXPECT_EQ(Heads(), Receiver() ? receiver : cable);

  EXPECT_TRUE(logic.InfoKnown());
  EXPECT_EQ(logic.DeviceInfo(), mouse->Info());
  EXPECT_EQ(logic.Transport().BlockSize(), 33);
  const std::vector<uint8_t> defaults = sim::DefaultKeyTable(11);
  EXPECT_THAT(logic.DefaultKeyImage(), ElementsAreArray(defaults.begin(), defaults.begin() + 33));
  EXPECT_THAT(logic.KeyPageImage(), ElementsAreArray(page.begin(), page.begin() + 33));
  // The simulator lists right before middle; the logical keys find them anyway.
  EXPECT_THAT(logic.KeyPositions(), ElementsAre(0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 170));
  // Logical key 2 (right, position 1) now carries the letter in the profile data.
  const auto keys = logic.ProfileData().GetKeyList();
  ASSERT_GT(keys.size(), 2u);
  EXPECT_EQ(keys[2].current.ToDeviceBytes(), (std::array<uint8_t, 3>{0x20, 0x00, 0x04}));
  EXPECT_EQ(keys[0].current.ToDeviceBytes(), (std::array<uint8_t, 3>{0x10, 0x01, 0x00}));
  EXPECT_EQ(listener.keyTablesRead, 1);
  ASSERT_EQ(listener.prompts.size(), 1u);
  EXPECT_EQ(listener.prompts[0].second, 0x0103);
}

TEST_P(MouseReads, SettingsRecord) {
  ASSERT_TRUE(Attach());
  logic.LoadLighting();
  ASSERT_TRUE(logic.ReadDeviceTables().Ok());
  // Profile 2 is active; its record carries values of its own.
  std::vector<uint8_t> record = MouseRecord(2);
  record[0] = 0;
  record[1] = 5;             // mode code 5: index 5 in the mouse's list
  record[3] = 1;             // speed 3
  record[12] = 4;            // active stage
  record[14 + 9 * 2 + 2] = 46;  // stage 2's X code: 2400 DPI
  record[77] = 9;            // ten minutes
  record[78] = 1;
  record[88] = 1;
  record[89] = 0;
  mouse->WriteSettingsMemory(2 * 96, record);
  mouse->WriteSettingsMemory(0, std::array<uint8_t, 1>{2});
  mouse->ClearReceivedLog();

  ASSERT_TRUE(logic.ReadSettings().Ok());
  const std::vector<Sent> cable = {{0x05, 1, 0}, {0x05, 56, 192}, {0x05, 35, 248}};
  const std::vector<Sent> receiver = {{0xAA, 0, 0},    {0x05, 1, 0},    {0x05, 24, 192},
                                      {0x05, 24, 216}, {0x05, 24, 240}, {0x05, 19, 264}};
  EXPECT_EQ(Heads(), Receiver() ? receiver : cable);

  EXPECT_EQ(logic.ActiveProfile(), 2);
  EXPECT_EQ(logic.ActiveStage(), 4);
  EXPECT_EQ(logic.StageDpi(2), 2400);
  EXPECT_EQ(logic.SettingsImage()[1], 5);  // kept as the mode index
  const auto& system = logic.SystemStages();
  EXPECT_EQ(system.dormancyTime, 10);
  EXPECT_EQ(system.deepSleepOff, 1);
  EXPECT_EQ(system.linearCalibration, 1);
  EXPECT_EQ(system.liftOff, 0);
  EXPECT_EQ(system.reportRateStage, 3);
  // All of it is in the profile data too.
  EXPECT_EQ(logic.ProfileData().GetDpiStages()[2].x, 46);
  EXPECT_EQ(logic.ProfileData().GetActiveDpiStage(), 4);
  EXPECT_EQ(logic.ProfileData().GetMouseSystemStages(), system);
  EXPECT_EQ(logic.ProfileData().GetLightInfo().mode, 5);
  EXPECT_EQ(logic.ProfileData().GetLightInfo().speed, 3);
}

INSTANTIATE_TEST_SUITE_P(BothWays, MouseReads,
                         ::testing::Values(sim::MouseModel::Cable, sim::MouseModel::Receiver),
                         [](const auto& info) { return info.param == sim::MouseModel::Cable ? "Cable" : "Receiver"; });

TEST(MouseFirstUse, AProfileListAndDocumentAreMadeAsThePanelWould) {
  UserFolder folder;
  devices::MouseDeviceLogic logic;
  logic.LoadProfileDocument();
  ASSERT_FALSE(logic.ProfileId().empty());
  const Json::Value list = profiles::LoadJsonDocument(profiles::ProfileListPath("mouse"));
  EXPECT_EQ(list["profilelist"][0]["profilename"].asString(), "Profile1");
  EXPECT_EQ(list["profilelist"][0]["profileUUID"].asString(), logic.ProfileId());
  EXPECT_EQ(list["profileselect"].asInt(), 0);
  const Json::Value document = profiles::LoadJsonDocument(logic.CurrentDocumentPath());
  EXPECT_EQ(document["profileUUID"].asString(), logic.ProfileId());
  EXPECT_TRUE(document["Device"][0].isMember("KeyList"));
  // The next start finds the same profile.
  devices::MouseDeviceLogic again;
  again.LoadProfileDocument();
  EXPECT_EQ(again.ProfileId(), logic.ProfileId());
}

TEST(MouseFirstUse, TheSelectedProfileOfAnExistingList) {
  UserFolder folder;
  Json::Value list;
  list["profilelist"][0]["profileUUID"] = "first";
  list["profilelist"][1]["profileUUID"] = "second";
  list["profileselect"] = 1;
  ASSERT_TRUE(profiles::WriteJsonDocument(profiles::ProfileListPath("mouse"), list));
  devices::MouseDeviceLogic logic;
  logic.LoadProfileDocument();
  EXPECT_EQ(logic.ProfileId(), "second");
  // A hand-edited identifier that would name a file elsewhere is not used.
  list["profilelist"][1]["profileUUID"] = "../../escape";
  ASSERT_TRUE(profiles::WriteJsonDocument(profiles::ProfileListPath("mouse"), list));
  devices::MouseDeviceLogic other;
  other.LoadProfileDocument();
  EXPECT_EQ(other.ProfileId().find('/'), std::string::npos) << other.ProfileId();
}

class ReceiverWithoutMouse : public MouseFixture {
 protected:
  ReceiverWithoutMouse() : MouseFixture(sim::MouseModel::Receiver) {}
};

TEST_F(ReceiverWithoutMouse, ReadsStopAtTheLinkCheck) {
  ASSERT_TRUE(Attach());
  mouse->SetLinked(false);
  EXPECT_TRUE(logic.ReadDeviceTables().linkLost);
  EXPECT_FALSE(logic.InfoKnown());
  EXPECT_TRUE(logic.ReadSettings().linkLost);
  EXPECT_FALSE(logic.SettingsRead());
  EXPECT_EQ(logic.ReadBattery(), std::nullopt);
  EXPECT_FALSE(logic.CheckLink());
  EXPECT_EQ(Heads(), (std::vector<Sent>(4, Sent{0xAA, 0, 0})));
}

TEST_F(MouseFixture, NotConnectedReadsNothingAndKeepsTheProfile) {
  logic.LoadProfileDocument();
  const auto stages = logic.ProfileData().GetDpiStages();
  EXPECT_TRUE(logic.ReadSettings().notConnected);
  EXPECT_EQ(logic.ProfileData().GetDpiStages(), stages);
  EXPECT_TRUE(logic.WriteSettings().notConnected);
  EXPECT_TRUE(Heads().empty());
}

TEST_F(MouseFixture, BatteryOnTheCable) {
  mouse->SetBattery(64, true);
  ASSERT_TRUE(Attach());
  EXPECT_FALSE(logic.CheckLink());  // only a receiver has a link to check
  const auto block = logic.ReadBattery();
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(block->Level(), 64);
  EXPECT_EQ(block->ChargeState(), 1);
  EXPECT_FALSE(block->OnReceiver());
  EXPECT_EQ(Heads(), (std::vector<Sent>{{0x1A, 6, 0}}));
  ASSERT_EQ(listener.power.size(), 1u);
}

class OldFirmware : public MouseFixture {
 protected:
  static sim::MouseConfig Config() {
    sim::MouseConfig config;
    config.firmware = 0x0102;
    return config;
  }
  OldFirmware() : MouseFixture(sim::MouseModel::Cable, Config()) {}
};

TEST_F(OldFirmware, TurnsTheBatteryReadOff) {
  ASSERT_TRUE(Attach());
  logic.CheckFirmware();
  EXPECT_FALSE(logic.BatterySupported());
  EXPECT_EQ(logic.ReadBattery(), std::nullopt);
  EXPECT_TRUE(Heads().empty());
  EXPECT_EQ(listener.prompts, (std::vector<std::pair<uint16_t, uint16_t>>{{0x0001, 0x0102}}));
}

}  // namespace
}  // namespace zintor::testing

// "--sim headset": the simulated headset as the host sees it: found by
// discovery on its two collections, its lighting record written by the
// lighting reports, its notification codes, its state file and its faults.

#include <gtest/gtest.h>

#include <algorithm>

#include "headset/headset_zone_reports.h"
#include "hid/device_models.h"
#include "hid/discovery.h"
#include "hid/hid_channel.h"
#include "sim/sim_backend.h"
#include "sim/sim_headset.h"
#include "sim/sim_mouse.h"
#include "sim/sim_options.h"
#include "tests/support/temp_folder.h"

namespace zintor::testing {
namespace {

std::shared_ptr<sim::SimHeadset> Create(const std::string& text, std::string* error) {
  const auto request = sim::ParseSimRequest(text, error);
  if (!request) return nullptr;
  return std::dynamic_pointer_cast<sim::SimHeadset>(sim::CreateSimDevice(*request, "headset", error));
}

uint32_t Packed(uint8_t red, uint8_t green, uint8_t blue, uint8_t intensity) {
  return red | green << 8 | blue << 16 | static_cast<uint32_t>(intensity) << 24;
}

// The headset on a simulated backend, its command collection opened.
struct HeadsetRig {
  explicit HeadsetRig(std::shared_ptr<sim::SimHeadset> h) : headset(std::move(h)), channel(backend) {
    backend.Add(headset);
  }
  bool Open() { return channel.Open(headset->CommandPath(), hid::kOpenReadWrite); }
  // Every report of one refresh; how many got through.
  size_t SendAll(const std::vector<uint32_t>& zones) {
    size_t sent = 0;
    for (const headset::ZoneReport& report : headset::EncodeZoneReports(zones)) {
      sent += channel.WriteReport(report, nullptr, 100) ? 1 : 0;
    }
    return sent;
  }

  sim::SimBackend backend;
  std::shared_ptr<sim::SimHeadset> headset;
  hid::CHidChannel channel;
};

TEST(HeadsetSim, OptionsAreThoseOfAHeadset) {
  struct Case {
    const char* text;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {"headset", nullptr},
      {"headset:firmware=0x0210,fault=writefail@2", nullptr},
      {"headset:keys=3", "unknown option 'keys' for headset"},
      {"headset:linked=1", "unknown option 'linked' for headset"},
      {"headset:fault=nonsense", "nonsense"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto headset = Create(c.text, &error);
    if (c.error == nullptr) {
      EXPECT_NE(headset, nullptr) << c.text << ": " << error;
    } else {
      EXPECT_EQ(headset, nullptr) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
  std::string error;
  const auto headset = Create("headset:firmware=0x0210", &error);
  ASSERT_NE(headset, nullptr) << error;
  EXPECT_EQ(headset->Attributes().productId, hid::kHeadsetProductId);
  EXPECT_EQ(headset->Attributes().versionNumber, 0x0210);
  EXPECT_EQ(headset->Config().keys, 0) << "a headset's information block names no keys";
}

TEST(HeadsetSim, DiscoveryBindsItsCommandAndNotificationCollections) {
  HeadsetRig rig(std::make_shared<sim::SimHeadset>("headset"));
  hid::DeviceDiscovery discovery(rig.backend);
  std::vector<int> bound;
  ASSERT_TRUE(discovery.DiscoverOnce([&](int slot) { bound.push_back(slot); }));
  ASSERT_EQ(bound.size(), 2u);
  std::vector<std::pair<uint16_t, std::string>> found;  // role, path
  for (int slot : bound) {
    const hid::DEVICE_IDENTITY& s = discovery.Slots()[static_cast<size_t>(slot)];
    EXPECT_EQ(s.kind, hid::kKindHeadset);
    found.emplace_back(s.role, s.path);
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found[0], std::make_pair(uint16_t{hid::kRoleCommand}, rig.headset->CommandPath()));
  EXPECT_EQ(found[1], std::make_pair(uint16_t{hid::kRoleNotification}, rig.headset->NotificationPath()));
}

TEST(HeadsetSim, LightingReportsFillTheRegistersOfBothSides) {
  HeadsetRig rig(std::make_shared<sim::SimHeadset>("headset"));
  ASSERT_TRUE(rig.Open());
  std::vector<uint32_t> zones(13, 0);
  zones[0] = Packed(255, 0, 0, 255);   // red capped at 247
  zones[6] = Packed(0, 200, 0, 128);   // green 100, last zone of the first register
  zones[7] = Packed(0, 0, 16, 16);     // blue 1, first zone of the second register
  zones[12] = Packed(64, 64, 64, 255); // 63 in all three
  ASSERT_EQ(rig.SendAll(zones), headset::kZoneReportCount);

  const sim::HeadsetRegister none{};
  for (uint8_t side : headset::kZoneSideCodes) {
    EXPECT_EQ(rig.headset->Register(side, 0xAA), (sim::HeadsetRegister{247, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.headset->Register(side, 0xAB), (sim::HeadsetRegister{0, 0, 0, 0, 0, 0, 100}));
    EXPECT_EQ(rig.headset->Register(side, 0xAC), none);
    EXPECT_EQ(rig.headset->Register(side, 0xAD), (sim::HeadsetRegister{0, 0, 0, 0, 0, 63, 0}));
    EXPECT_EQ(rig.headset->Register(side, 0xAE), (sim::HeadsetRegister{0, 0, 0, 0, 0, 63, 0}));
    EXPECT_EQ(rig.headset->Register(side, 0xAF), (sim::HeadsetRegister{1, 0, 0, 0, 0, 63, 0}));
  }
  // The reports arrive as the host sent them, and nothing else goes to the firmware.
  const auto reports = rig.headset->LightingReports();
  ASSERT_EQ(reports.size(), headset::kZoneReportCount);
  EXPECT_EQ(reports[0], (std::vector<uint8_t>{0xFF, 0x22, 0xAA, 247, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rig.headset->ReceivedCommands().size(), reports.size());
}

TEST(HeadsetSim, ReportsOfUnknownRegistersOrLengthChangeNothing) {
  HeadsetRig rig(std::make_shared<sim::SimHeadset>("headset"));
  ASSERT_TRUE(rig.Open());
  const std::vector<std::vector<uint8_t>> strays = {
      {0xFF, 0x33, 0xAA, 9, 9, 9, 9, 9, 9, 9},     // no such side
      {0xFF, 0x22, 0xB0, 9, 9, 9, 9, 9, 9, 9},     // no such register
      {0xFF, 0x22, 0xAA, 9, 9, 9},                 // cut short
  };
  for (const auto& stray : strays) EXPECT_TRUE(rig.channel.WriteReport(stray, nullptr, 100));
  EXPECT_EQ(rig.headset->LightingRecord(), std::vector<uint8_t>(sim::kHeadsetLightingRecordSize, 0));
}

TEST(HeadsetSim, NotificationCodesArriveOnTheConsumerCollection) {
  HeadsetRig rig(std::make_shared<sim::SimHeadset>("headset"));
  hid::CHidChannel notifications(rig.backend);
  ASSERT_TRUE(notifications.Open(rig.headset->NotificationPath(), hid::kOpenReadWrite));
  rig.headset->Notify(0x0402);
  const auto* collection = rig.headset->Collection(rig.headset->NotificationInterface(),
                                                   rig.headset->NotificationCollection());
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(collection->usagePage, 0x0C);
  std::vector<uint8_t> report(collection->inputLength, 0);
  size_t read = 0;
  ASSERT_TRUE(notifications.ReadReport(report, &read, 1000));
  EXPECT_EQ(std::vector<uint8_t>(report.begin(), report.begin() + 3), (std::vector<uint8_t>{0x03, 0x02, 0x04}));
}

TEST(HeadsetSim, LightingRecordOutlivesTheHeadset) {
  TempFolder folder;
  const std::string state = folder / "headset.json";
  std::string error;
  std::vector<uint8_t> written;
  {
    HeadsetRig rig(Create("headset:state=" + state, &error));
    ASSERT_NE(rig.headset, nullptr) << error;
    ASSERT_TRUE(rig.Open());
    ASSERT_EQ(rig.SendAll(std::vector<uint32_t>(13, Packed(10, 20, 30, 255))), headset::kZoneReportCount);
    written = rig.headset->LightingRecord();
  }
  EXPECT_NE(written, std::vector<uint8_t>(sim::kHeadsetLightingRecordSize, 0));
  const auto again = Create("headset:state=" + state, &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->LightingRecord(), written);
}

TEST(HeadsetSim, FaultsFallOnLightingReportsInTurn) {
  std::string error;
  HeadsetRig rig(Create("headset:fault=writefail@2+unplug@4", &error));
  ASSERT_NE(rig.headset, nullptr) << error;
  ASSERT_TRUE(rig.Open());
  const auto reports = headset::EncodeZoneReports(std::vector<uint32_t>(13, Packed(255, 255, 255, 255)));
  EXPECT_TRUE(rig.channel.WriteReport(reports[0], nullptr, 100));
  EXPECT_FALSE(rig.channel.WriteReport(reports[1], nullptr, 100)) << "the second report fails";
  EXPECT_TRUE(rig.channel.WriteReport(reports[2], nullptr, 100));
  EXPECT_FALSE(rig.channel.WriteReport(reports[3], nullptr, 100)) << "the headset is pulled out";
  EXPECT_FALSE(rig.headset->IsPlugged());
  EXPECT_FALSE(rig.channel.WriteReport(reports[4], nullptr, 100));
  // What got through before the unplug is kept; the failed report is not.
  EXPECT_EQ(rig.headset->Register(0x22, 0xAA)[0], 247);
  EXPECT_EQ(rig.headset->Register(0x22, 0xAD)[0], 0);
  EXPECT_EQ(rig.headset->Register(0x22, 0xAB)[0], 247);
}

}  // namespace
}  // namespace zintor::testing

#include "hid/discovery.h"

#include <gtest/gtest.h>

#include "hid/device_models.h"
#include "hid/supported_interfaces.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace zintor::hid {
namespace {

using sim::MouseModel;
using sim::SimMouse;

class Discovery : public ::testing::Test {
 protected:
  std::shared_ptr<SimMouse> Plug(const std::string& name, MouseModel model) {
    auto device = std::make_shared<SimMouse>(name, model, 0x0103);
    backend_.Add(device);
    return device;
  }

  std::vector<int> DiscoverOnce() {
    std::vector<int> bound;
    EXPECT_TRUE(discovery_.DiscoverOnce([&](int slot) { bound.push_back(slot); }));
    return bound;
  }

  std::vector<int> CheckPresence() {
    std::vector<int> lost;
    discovery_.CheckPresence([&](int slot) { lost.push_back(slot); });
    return lost;
  }

  sim::SimBackend backend_;
  DeviceDiscovery discovery_{backend_};
};

TEST_F(Discovery, EachModelBindsItsTwoSlots) {
  struct Case {
    MouseModel model;
    std::vector<int> slots;
    uint16_t kind;
  } const cases[] = {
      // Bound in listing order: interface 0 (notifications) before interface 1.
      {MouseModel::Cable, {5, 4}, kKindMouse},
      {MouseModel::Receiver, {7, 6}, kKindMouseReceiver},
      // One interface: collection 4 (notifications) before collection 5.
      {MouseModel::SecondReceiver, {11, 10}, kKindMouseReceiver},
  };
  for (const Case& c : cases) {
    sim::SimBackend backend;
    backend.Add(std::make_shared<SimMouse>("m", c.model, 0x0103));
    DeviceDiscovery discovery(backend);
    std::vector<int> bound;
    ASSERT_TRUE(discovery.DiscoverOnce([&](int slot) { bound.push_back(slot); }));
    EXPECT_EQ(bound, c.slots);
    for (const int slot : c.slots) {
      const DEVICE_IDENTITY& identity = discovery.Slots()[slot];
      EXPECT_EQ(identity.connected, 1);
      EXPECT_EQ(identity.kind, c.kind);
      EXPECT_EQ(identity.usagePage, identity.role == kRoleCommand ? 0xFF1C : 0x0C);
      EXPECT_FALSE(identity.path.empty());
    }
  }
}

TEST_F(Discovery, ASecondIdenticalMouseWaitsUntilTheFirstIsGone) {
  auto first = Plug("mouse", MouseModel::Cable);
  auto second = Plug("mouse-2", MouseModel::Cable);
  EXPECT_EQ(DiscoverOnce(), (std::vector<int>{5, 4}));
  EXPECT_EQ(discovery_.Slots()[4].path, "sim:mouse#vid_1209&pid_0001&mi_01&col02");
  EXPECT_TRUE(DiscoverOnce().empty());

  first->Unplug();
  EXPECT_EQ(CheckPresence(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(discovery_.Slots()[4].IsFree());
  EXPECT_EQ(DiscoverOnce(), (std::vector<int>{5, 4}));
  EXPECT_EQ(discovery_.Slots()[4].path, "sim:mouse-2#vid_1209&pid_0001&mi_01&col02");
}

TEST_F(Discovery, AReplugBindsTheSameSlots) {
  auto mouse = Plug("mouse", MouseModel::Cable);
  EXPECT_EQ(DiscoverOnce(), (std::vector<int>{5, 4}));
  EXPECT_TRUE(CheckPresence().empty());
  mouse->Unplug();
  EXPECT_EQ(CheckPresence(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(DiscoverOnce().empty());
  mouse->Plug();
  EXPECT_EQ(DiscoverOnce(), (std::vector<int>{5, 4}));
  EXPECT_FALSE(discovery_.AllSlotsBound());  // the rows of absent models stay free
}

// A backend of hand-made interfaces: any path, any attributes.
class FakeBackend final : public HidBackend {
 public:
  struct Interface {
    std::string path;
    HidAttributes attributes;
    HidCollection collection;
  };
  std::vector<Interface> interfaces;
  bool listingFails = false;
  int opens = 0;

  std::optional<std::vector<std::string>> EnumeratePaths() override {
    if (listingFails) return std::nullopt;
    std::vector<std::string> paths;
    for (const auto& i : interfaces) paths.push_back(i.path);
    return paths;
  }
  std::unique_ptr<HidDevice> Open(const std::string& path, const HidOpenMode&) override;
  bool Exists(const std::string& path) override {
    for (const auto& i : interfaces) {
      if (i.path == path) return true;
    }
    return false;
  }
  bool Handles(const std::string&) const override { return true; }
};

class FakeDevice final : public HidDevice {
 public:
  explicit FakeDevice(const FakeBackend::Interface& i) : interface_(i) {}
  HidAttributes Attributes() const override { return interface_.attributes; }
  const HidCollection& Collection() const override { return interface_.collection; }
  std::optional<size_t> Read(std::span<uint8_t>, int) override { return std::nullopt; }
  std::optional<size_t> Write(std::span<const uint8_t>, int) override { return std::nullopt; }
  void Wake() override {}

 private:
  FakeBackend::Interface interface_;
};

std::unique_ptr<HidDevice> FakeBackend::Open(const std::string& path, const HidOpenMode&) {
  ++opens;
  for (const auto& i : interfaces) {
    if (i.path == path) return std::make_unique<FakeDevice>(i);
  }
  return nullptr;
}

HidCollection Usage(uint16_t page, uint16_t usage) {
  HidCollection collection;
  collection.usagePage = page;
  collection.usage = usage;
  return collection;
}

TEST(DiscoveryRules, RowsWithZeroIdentifiersAreNeverBound) {
  FakeBackend backend;
  // No "vid_" in the path: it pre-matches the zero rows 1, 3 and 9, but its
  // attributes are the mouse's, and the mouse has no row on interface 1, collection 3.
  backend.interfaces.push_back({"fake:x&mi_01&col03", {kVendorOpenSource, kMouseProductId, 0}, Usage(0x0C, 0x01)});
  DeviceDiscovery discovery(backend);
  int bound = 0;
  ASSERT_TRUE(discovery.DiscoverOnce([&](int) { ++bound; }));
  EXPECT_EQ(backend.opens, 1);
  EXPECT_EQ(bound, 0);
}

TEST(DiscoveryRules, AnInterfaceWithTheWrongUsageIsSkipped) {
  FakeBackend backend;
  backend.interfaces.push_back(
      {"fake#vid_1209&pid_0001&mi_01&col02", {kVendorOpenSource, kMouseProductId, 0}, Usage(0xFF00, 0x01)});
  DeviceDiscovery discovery(backend);
  int bound = 0;
  ASSERT_TRUE(discovery.DiscoverOnce([&](int) { ++bound; }));
  EXPECT_EQ(bound, 0);
}

TEST(DiscoveryRules, APathWithoutNumbersMatchesOnlyRowsOfInterfaceZero) {
  FakeBackend backend;
  // No "&mi_": interface 0, which with collection 4 is the second receiver's notification row.
  backend.interfaces.push_back(
      {"fake#vid_1209&pid_0003&col04", {kVendorOpenSource, kSecondReceiverProductId, 0}, Usage(0x0C, 0x01)});
  DeviceDiscovery discovery(backend);
  std::vector<int> bound;
  ASSERT_TRUE(discovery.DiscoverOnce([&](int slot) { bound.push_back(slot); }));
  EXPECT_EQ(bound, std::vector<int>{11});
}

TEST(DiscoveryRules, AListingFailureFailsThePass) {
  FakeBackend backend;
  backend.listingFails = true;
  DeviceDiscovery discovery(backend);
  EXPECT_FALSE(discovery.DiscoverOnce(nullptr));
}

TEST(DiscoveryRules, LookupTables) {
  EXPECT_EQ(FindRowByKind(kVendorOpenSource, kMouseReceiverProductId, kKindMouseReceiver, kRoleNotification), 7);
  EXPECT_EQ(FindRowByKind(kVendorOpenSource, kMouseProductId, kKindMouseReceiver, kRoleCommand), -1);
  EXPECT_EQ(FindPresentationRow(kVendorOpenSource, kMouseProductId, kKindMouse, kRoleCommand), 0);
  EXPECT_EQ(FindPresentationRow(kVendorOpenSource, kKeyboardProductId, kKindKeyboard, kRoleCommand), 2);
  EXPECT_STREQ(g_devicePageTable[1].pageLayout, "XML\\DeviceXml\\mousedevice1.xml");
  // Every row has its partner pointing back at it.
  for (size_t i = 0; i < g_supportedInterfaces.size(); ++i) {
    EXPECT_EQ(g_supportedInterfaces[g_supportedInterfaces[i].partnerIndex].partnerIndex, i);
  }
}

}  // namespace
}  // namespace zintor::hid

namespace zintor::hid {
namespace {

TEST(DiscoveryExplain, SaysWhyEachInterfaceIsOrIsNotBound) {
  FakeBackend backend;
  const HidAttributes mouse{kVendorOpenSource, kMouseProductId, 0};
  backend.interfaces = {
      {"fake-a#vid_1209&pid_0001&mi_01&col02", mouse, Usage(0xFF1C, 0x92)},  // binds row 4
      {"fake-b#vid_1209&pid_0001&mi_01&col02", mouse, Usage(0xFF1C, 0x92)},  // same row, taken
      {"fake-c#vid_1209&pid_0001&mi_00&col03", mouse, Usage(0x01, 0x02)},    // wrong usage for row 5
      {"fake-d#vid_1209&pid_0001&mi_00&col01", mouse, Usage(0x01, 0x02)},    // no row for this collection
      {"fake-e#vid_046d&pid_c077&mi_00&col01", {0x046D, 0xC077, 0}, Usage(0x01, 0x02)},
  };
  DeviceDiscovery discovery(backend);
  ASSERT_TRUE(discovery.DiscoverOnce(nullptr));

  struct Case {
    size_t interface;
    bool opens;
    BindVerdict verdict;
    int slot, row;
  } const cases[] = {
      {0, true, BindVerdict::Bound, 4, -1},
      {1, true, BindVerdict::SlotTaken, -1, 4},
      {1, false, BindVerdict::CannotOpen, -1, 4},
      {2, true, BindVerdict::UsageDiffers, -1, 5},
      {3, true, BindVerdict::CollectionUnused, -1, -1},
      {4, true, BindVerdict::UnknownIdentifiers, -1, -1},
  };
  for (const Case& c : cases) {
    const auto& i = backend.interfaces[c.interface];
    const BindExplanation why = discovery.ExplainBinding(i.path, HidInterfaceInfo{i.attributes, i.collection}, c.opens);
    EXPECT_EQ(why.verdict, c.verdict) << i.path;
    EXPECT_EQ(why.slot, c.slot) << i.path;
    EXPECT_EQ(why.row, c.row) << i.path;
  }
}

}  // namespace
}  // namespace zintor::hid

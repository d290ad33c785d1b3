// The rules by which the device list reads the slots, on the real
// supported-interface table.

#include <gtest/gtest.h>

#include "hid/supported_interfaces.h"
#include "shell/app/slot_rules.h"

namespace zintor::app {
namespace {

std::vector<hid::DEVICE_IDENTITY> Table() {
  return {hid::g_supportedInterfaces.begin(), hid::g_supportedInterfaces.end()};
}

void Bind(std::vector<hid::DEVICE_IDENTITY>& slots, int slot) {
  slots[static_cast<size_t>(slot)].connected = 1;
  slots[static_cast<size_t>(slot)].path = "sim:x#" + std::to_string(slot);
}

TEST(SlotRules, OwnerIdentities) {
  const auto slots = Table();
  // slot -> the slot whose identity owns it
  const std::vector<std::pair<int, int>> cases = {
      {4, 4},    // the mouse's cable command interface: itself
      {5, 4},    // its cable notification interface: the cable command row
      {6, 4},    // its receiver's command interface: the wired partner
      {7, 4},    // its receiver's notification interface: the same
      {10, 8},   // the second receiver: the second mouse row
      {11, 8},
      {0, 0},    // keyboard rows follow the same rules
      {2, 0},
  };
  for (const auto& [slot, owner] : cases) {
    const auto identity = OwnerIdentity(slots, slot);
    ASSERT_TRUE(identity.has_value()) << slot;
    EXPECT_TRUE(SameDevice(*identity, slots[static_cast<size_t>(owner)])) << slot << " -> " << owner;
  }
  EXPECT_FALSE(OwnerIdentity(slots, -1).has_value());
  EXPECT_FALSE(OwnerIdentity(slots, static_cast<int>(slots.size())).has_value());
}

TEST(SlotRules, APartnerIndexOutsideTheListStandsForItself) {
  auto slots = Table();
  slots[6].partnerIndex = 99;
  EXPECT_TRUE(SameDevice(*OwnerIdentity(slots, 6), slots[6]));
  EXPECT_FALSE(PartnerBound(slots, 6));
}

TEST(SlotRules, SameDeviceIgnoresConnectionPathAndPartner) {
  const auto slots = Table();
  hid::DEVICE_IDENTITY bound = slots[4];
  bound.connected = 1;
  bound.path = "/dev/hidraw3#vid_1209&pid_0001&mi_01&col02";
  bound.hasPartner = 0;
  bound.partnerIndex = 3;
  EXPECT_TRUE(SameDevice(bound, slots[4]));
  for (auto field : {&hid::DEVICE_IDENTITY::vendorId, &hid::DEVICE_IDENTITY::productId,
                     &hid::DEVICE_IDENTITY::interfaceNumber, &hid::DEVICE_IDENTITY::collectionNumber,
                     &hid::DEVICE_IDENTITY::kind, &hid::DEVICE_IDENTITY::role, &hid::DEVICE_IDENTITY::usagePage,
                     &hid::DEVICE_IDENTITY::usage}) {
    hid::DEVICE_IDENTITY other = slots[4];
    other.*field = static_cast<uint16_t>(other.*field + 1);
    EXPECT_FALSE(SameDevice(other, slots[4]));
  }
}

TEST(SlotRules, APartnerIsBoundOnlyWhenConnectedWithAPathAndNamingTheSlot) {
  auto slots = Table();
  EXPECT_FALSE(PartnerBound(slots, 4));
  Bind(slots, 6);
  EXPECT_TRUE(PartnerBound(slots, 4));
  EXPECT_FALSE(PartnerBound(slots, 6)) << "the cable is not bound";
  slots[6].path.clear();
  EXPECT_FALSE(PartnerBound(slots, 4));
  Bind(slots, 6);
  slots[6].partnerIndex = 5;
  EXPECT_FALSE(PartnerBound(slots, 4)) << "the partner names another slot";
}

TEST(SlotRules, FamiliesAndLooks) {
  const std::vector<std::pair<uint16_t, std::optional<Family>>> kinds = {
      {2, Family::Mice}, {6, Family::Mice}, {1, Family::Keyboards}, {9, Family::Keyboards},
      {3, Family::MousePads}, {7, Family::Headsets}, {0, std::nullopt}, {5, std::nullopt}};
  for (const auto& [kind, family] : kinds) EXPECT_EQ(FamilyOfKind(kind), family) << kind;

  EXPECT_STREQ(ItemLookOf(2, 0)->iconPrefix, "ms_device");
  EXPECT_STREQ(ItemLookOf(1, 5)->nameText, "kb_device_name_text");
  EXPECT_STREQ(ItemLookOf(3, 0)->iconPrefix, "hard_mp_device");
  EXPECT_STREQ(ItemLookOf(3, 1)->iconPrefix, "soft_mp_device");
  EXPECT_FALSE(ItemLookOf(3, 2).has_value()) << "a pad of another kind keeps its icons";
  EXPECT_STREQ(ItemLookOf(4, 0)->iconPrefix, "hd_device");
  EXPECT_STREQ(ItemLookOf(7, 0)->iconPrefix, "hd_device");
  EXPECT_STREQ(ItemLookOf(5, 0)->iconPrefix, "hub_device");
  EXPECT_STREQ(ItemLookOf(42, 0)->iconPrefix, "unknow_device");
}

}  // namespace
}  // namespace zintor::app

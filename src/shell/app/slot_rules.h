#pragma once
// The rules by which the main window's device list reads its slots: which
// family a kind belongs to, when two identities are the same device, under
// which identity a device object is known (its owner identity), and when a
// slot's cable or receiver partner is bound. Qt-free, so they can be tested
// as tables.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hid/device_identity.h"

namespace zintor::app {

enum class Family : uint8_t { Mice, Keyboards, MousePads, Headsets };
inline constexpr size_t kFamilyCount = 4;

struct FamilyRow {
  Family family;
  uint16_t wiredKind;     // the kind on its cable (or its only kind)
  uint16_t receiverKind;  // the kind through its receiver, 0 when it has none
  int familyCode;         // the selector item's and battery display's family code
};

inline constexpr std::array<FamilyRow, kFamilyCount> kFamilies = {{
    {Family::Mice, hid::kKindMouse, hid::kKindMouseReceiver, 2},
    {Family::Keyboards, hid::kKindKeyboard, hid::kKindKeyboardReceiver, 1},
    {Family::MousePads, hid::kKindMousePad, 0, 3},
    {Family::Headsets, hid::kKindHeadset, 0, 7},
}};

// The family of a device kind; nothing for kinds the list does not keep.
std::optional<Family> FamilyOfKind(uint16_t kind);
const FamilyRow& RowOf(Family family);
bool IsReceiverKind(uint16_t kind);

// Two identities name the same device when vendor, product, interface,
// collection, kind, role, usage page and usage agree (connection, path and
// partner fields do not count).
bool SameDevice(const hid::DEVICE_IDENTITY& a, const hid::DEVICE_IDENTITY& b);

// The identity under which the device object of `slot` is known: a
// receiver's command slot with a partner stands for the partner (the wired
// row of the same product); a notification slot stands for the owner of the
// first command slot of its product and kind. Nothing for an index outside
// the list.
std::optional<hid::DEVICE_IDENTITY> OwnerIdentity(const std::vector<hid::DEVICE_IDENTITY>& slotList, int slot);

// Whether the partner of `slot` is bound: it is connected, has a path, and
// names `slot` as its own partner.
bool PartnerBound(const std::vector<hid::DEVICE_IDENTITY>& slotList, int slot);

// The icon prefix and name text of a selector item, by family code and
// sub-kind; nothing leaves the item's icons as they are.
struct ItemLook {
  const char* iconPrefix;  // under "common/device_ico/"
  const char* nameText;    // text key of the item's name
};
std::optional<ItemLook> ItemLookOf(int familyCode, int subKind);
// "common/device_ico/" + prefix + one of the four suffixes below.
inline constexpr const char* kIconFolder = "common/device_ico/";
inline constexpr std::array<const char*, 4> kIconSuffixes = {"_normal.png", "_selected.png", "_synchro_normal.png",
                                                             "_synchro_selected.png"};

}  // namespace zintor::app

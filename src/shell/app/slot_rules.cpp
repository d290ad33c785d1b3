#include "shell/app/slot_rules.h"

namespace zintor::app {
namespace {

bool ValidIndex(const std::vector<hid::DEVICE_IDENTITY>& slotList, int index) {
  return index >= 0 && static_cast<size_t>(index) < slotList.size();
}

// A receiver's command slot stands for its wired partner, when it has one
// that the list holds.
const hid::DEVICE_IDENTITY& CommandOwner(const std::vector<hid::DEVICE_IDENTITY>& slotList,
                                         const hid::DEVICE_IDENTITY& slot) {
  if (IsReceiverKind(slot.kind) && slot.hasPartner != 0 && ValidIndex(slotList, slot.partnerIndex)) {
    return slotList[slot.partnerIndex];
  }
  return slot;
}

struct LookRow {
  int familyCode;
  int subKind;  // -1: any
  ItemLook look;
};

constexpr std::array<LookRow, 7> kLooks = {{
    {1, -1, {"kb_device", "kb_device_name_text"}},
    {2, -1, {"ms_device", "ms_device_name_text"}},
    {3, 0, {"hard_mp_device", "hard_mp_device_name_text"}},
    {3, 1, {"soft_mp_device", "soft_mp_device_name_text"}},
    {4, -1, {"hd_device", "hd_device_name_text"}},
    {7, -1, {"hd_device", "hd_device_name_text"}},
    {5, -1, {"hub_device", "hub_device_name_text"}},
}};

constexpr ItemLook kUnknownLook = {"unknow_device", "unknow_device_name_text"};

}  // namespace

std::optional<Family> FamilyOfKind(uint16_t kind) {
  for (const FamilyRow& row : kFamilies) {
    if (kind == row.wiredKind || (row.receiverKind != 0 && kind == row.receiverKind)) return row.family;
  }
  return std::nullopt;
}

const FamilyRow& RowOf(Family family) { return kFamilies[static_cast<size_t>(family)]; }

bool IsReceiverKind(uint16_t kind) {
  return kind == hid::kKindMouseReceiver || kind == hid::kKindKeyboardReceiver;
}

bool SameDevice(const hid::DEVICE_IDENTITY& a, const hid::DEVICE_IDENTITY& b) {
  return a.vendorId == b.vendorId && a.productId == b.productId && a.interfaceNumber == b.interfaceNumber &&
         a.collectionNumber == b.collectionNumber && a.kind == b.kind && a.role == b.role &&
         a.usagePage == b.usagePage && a.usage == b.usage;
}

std::optional<hid::DEVICE_IDENTITY> OwnerIdentity(const std::vector<hid::DEVICE_IDENTITY>& slotList, int slot) {
  if (!ValidIndex(slotList, slot)) return std::nullopt;
  const hid::DEVICE_IDENTITY& own = slotList[static_cast<size_t>(slot)];
  if (own.role != hid::kRoleNotification) return CommandOwner(slotList, own);
  for (const hid::DEVICE_IDENTITY& other : slotList) {
    if (other.role == hid::kRoleCommand && other.vendorId == own.vendorId && other.productId == own.productId &&
        other.kind == own.kind) {
      return CommandOwner(slotList, other);
    }
  }
  return own;
}

bool PartnerBound(const std::vector<hid::DEVICE_IDENTITY>& slotList, int slot) {
  if (!ValidIndex(slotList, slot)) return false;
  const hid::DEVICE_IDENTITY& own = slotList[static_cast<size_t>(slot)];
  if (own.hasPartner == 0 || !ValidIndex(slotList, own.partnerIndex) || own.partnerIndex == slot) return false;
  const hid::DEVICE_IDENTITY& partner = slotList[own.partnerIndex];
  return partner.connected == 1 && !partner.path.empty() && partner.hasPartner != 0 && partner.partnerIndex == slot;
}

std::optional<ItemLook> ItemLookOf(int familyCode, int subKind) {
  for (const LookRow& row : kLooks) {
    if (row.familyCode != familyCode) continue;
    if (row.subKind == -1 || row.subKind == subKind) return row.look;
  }
  // A mouse pad of another sub-kind keeps its icons.
  if (familyCode == 3) return std::nullopt;
  return kUnknownLook;
}

}  // namespace zintor::app

#include "update/update_items.h"

#include <cstdio>

namespace zintor::update {

// The words are agreed with the update service.
const std::array<UpdateItemRow, 5> g_updateItemTable = {{
    {kMouseClass, 1, "ZNT", "A01", "MOUSE", "Mouse"},
    {kMouseClass, 1, "ZNT", "A02", "MOUSE", "Mouse-2"},
    {kMouseClass, 1, "ZNT", "A03", "MOUSE", "Mouse-3"},
    {kKeyboardClass, 1, "ZNT", "K01", "KEYBOARD", "Keyboard"},
    {kProgramClass, 1, "ZNT", kAllChipsCode, "APP", "Zintor"},
}};

std::vector<UPDATE_ITEM> BuildUpdateItems(const std::vector<SelectorDevice>& selector, int installedVersion,
                                          const std::string& programVersionText) {
  std::vector<UPDATE_ITEM> items;
  for (const UpdateItemRow& row : g_updateItemTable) {
    items.push_back({row.productClass, row.subNumber, 0, row.brandWord, row.chipCode, row.typeWord, row.displayName,
                     {}});
  }
  bool receiverSeen = false;
  for (size_t k = 0; k < selector.size() && k < items.size(); ++k) {
    const SelectorDevice& device = selector[k];
    UPDATE_ITEM& item = items[k];
    if (!device.present || !device.connected) continue;
    if (device.onLinkedReceiver) {
      receiverSeen = true;
      if (device.shown) {
        item.currentVersion = device.receiverFirmwareVersion;
        item.subNumber = kReceiverSubNumber;
      }
    } else {
      receiverSeen = false;
      item.currentVersion = device.firmwareVersion;
    }
  }
  if (receiverSeen) items[0].subNumber = kReceiverSubNumber;
  items[kProgramItem].currentVersion = installedVersion;
  items[kProgramItem].versionText = programVersionText;
  return items;
}

std::vector<UPDATE_ITEM> ItemsToCheck(const std::vector<UPDATE_ITEM>& items) {
  std::vector<UPDATE_ITEM> listed;
  for (const UPDATE_ITEM& item : items) {
    if (item.currentVersion != 0) listed.push_back(item);
  }
  return listed;
}

std::string ProductKey(const UPDATE_ITEM& item) {
  if (item.currentVersion == 0) return "NULL";
  return item.brandWord + "_" + std::to_string(item.productClass) + "_" + item.chipCode + "_" + item.typeWord + "_" +
         std::to_string(item.subNumber);
}

std::string CurrentVersionText(const UPDATE_ITEM& item) {
  if (item.IsProgram()) return item.versionText;
  char text[16];
  std::snprintf(text, sizeof text, "V%04x", static_cast<unsigned>(item.currentVersion) & 0xffffu);
  return text;
}

}  // namespace zintor::update

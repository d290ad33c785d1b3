#include "update/item_check.h"

namespace zintor::update {

ItemCheck CheckItem(const UPDATE_ITEM& item, const std::string& baseAddress, const ClientSettings& settings) {
  ItemCheck check;
  check.result = QueryUpdate(baseAddress, ProductKey(item), item.currentVersion, item.HexVersion(), settings);
  UPDATE_RESULT& result = check.result;
  if (result.name == kNoLinkServer) {
    check.notReached = true;
    result.name.clear();
  }
  if (result.name.empty()) {
    const std::string failure = result.failure;
    result = UPDATE_RESULT{};
    result.status = kResultUpToDate;
    result.failure = failure;
  }
  // The list shows what the program knows the installed version as.
  result.currentVersionText = CurrentVersionText(item);
  if (result.status == kResultUpToDate) result.newVersionText.clear();
  result.name = item.displayName;
  return check;
}

}  // namespace zintor::update

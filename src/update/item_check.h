#pragma once
// Asking the service about one listed item, as the update page does: a
// query that got no usable answer is filled in locally as up to date, and
// the result always carries the item's own name.

#include <string>

#include "update/update_items.h"
#include "update/update_query.h"

namespace zintor::update {

struct ItemCheck {
  UPDATE_RESULT result;
  bool notReached = false;  // the service could not be asked (counted for the page's status)
};

ItemCheck CheckItem(const UPDATE_ITEM& item, const std::string& baseAddress, const ClientSettings& settings);

}  // namespace zintor::update

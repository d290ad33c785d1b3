#include "shell/app/key_click_rule.h"

#include <algorithm>

namespace zintor::app {

bool IsLastLeftButton(const keys::KeyList& keys, int key) {
  constexpr keys::KeyAssignment kLeftButton = keys::MakeAssignment(keys::AssignmentType::MouseButton, 1, 0);
  if (key < 0 || key >= static_cast<int>(keys.size())) return false;
  if (!(keys[static_cast<size_t>(key)].current == kLeftButton)) return false;
  return std::count_if(keys.begin(), keys.end(), [&](const keys::KeyRecord& r) { return r.current == kLeftButton; }) == 1;
}

}  // namespace zintor::app

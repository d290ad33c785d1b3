#pragma once
// Keeping key assignments right when a macro leaves the list: assignments
// name their macro by position, so every later position moves down by one
// and the deleted one's keys go back to their defaults.

#include <json/value.h>

namespace zintor::macros {

// Renumbers the macro assignments in every device element's "KeyList" of a
// settings document for the deletion of the macro at `deletedPosition`.
// Only "Assignment" members change. True when any did.
bool RenumberMacroAssignments(Json::Value& settingsDocument, int deletedPosition);

}  // namespace zintor::macros

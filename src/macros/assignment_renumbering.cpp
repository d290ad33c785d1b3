#include "macros/assignment_renumbering.h"

#include "keys/key_assignment.h"
#include "profiles/json_access.h"

namespace zintor::macros {
namespace {

bool IsMacroAssignment(const keys::KeyAssignment& value) {
  return value.type == keys::TypeByte(keys::AssignmentType::Macro) ||
         value.type == keys::TypeByte(keys::AssignmentType::MacroRepeat);
}

// One key element; true when its "Assignment" changed.
bool RenumberKey(Json::Value& key, int deletedPosition) {
  if (!key.isObject()) return false;
  const Json::Value& stored = profiles::Peek(key, "Assignment");
  if (!profiles::Int32Of(stored)) return false;
  keys::KeyAssignment value = keys::KeyAssignment::FromStoredInteger(static_cast<uint32_t>(profiles::IntOf(stored)), 0);
  if (!IsMacroAssignment(value) || value.param1 < deletedPosition) return false;
  if (value.param1 == deletedPosition) {
    const Json::Value& fallback = profiles::Peek(key, "DefaultAssignment");
    key["Assignment"] = profiles::IntOf(fallback);
  } else {
    --value.param1;
    key["Assignment"] = static_cast<Json::Int>(value.ToStoredInteger());
  }
  return true;
}

}  // namespace

bool RenumberMacroAssignments(Json::Value& settingsDocument, int deletedPosition) {
  if (!profiles::Peek(settingsDocument, "Device").isArray()) return false;
  bool changed = false;
  for (Json::Value& element : settingsDocument["Device"]) {
    if (!element.isObject() || !profiles::Peek(element, "KeyList").isArray()) continue;
    for (Json::Value& key : element["KeyList"]) changed = RenumberKey(key, deletedPosition) || changed;
  }
  return changed;
}

}  // namespace zintor::macros

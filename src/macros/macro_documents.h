#pragma once
// The two files that hold a device kind's macros, in its per-user folder:
//   "macro.config"  {"MacroInfo": [{"MacroName": name, "Guid": id}, ...]}
//                   the macro list; a macro assignment names its macro by
//                   position in it
//   ID + ".mac"     {"MacroName", "Guid", "Events": [...], "Version": 64}
//                   one macro's events
// Identifiers are local times of creation, as profile identifiers are.

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

#include "macros/macro_event.h"

namespace zintor::macros {

inline constexpr std::string_view kMacroListName = "macro.config";
inline constexpr std::string_view kMacroExtension = ".mac";
inline constexpr int kMacroDocumentVersion = 64;
// The file dialogs' filter and pattern for macro files.
inline constexpr std::string_view kMacroFileFilter = "Macro Files(*.mac)";
inline constexpr std::string_view kMacroFilePattern = "*.mac;";

// A device keeps at most this many macros.
inline constexpr int kMaxMacros = 50;
// Recording adds no event to a macro that holds this many; saving one that
// holds this many or more tells the user so.
inline constexpr int kMaxRecordedEvents = 250;

struct MacroEntry {
  std::string name;  // "MacroName"
  std::string guid;  // "Guid": names the macro's document

  friend bool operator==(const MacroEntry&, const MacroEntry&) = default;
};

// The entries of a list document in order. An element that is not an object
// stays in the list with an empty name and identifier, so that the positions
// key assignments refer to do not move.
std::vector<MacroEntry> MacroListFromDocument(const Json::Value& document);
Json::Value MacroListDocument(const std::vector<MacroEntry>& entries);

// The events of a macro document; empty when it has no "Events" array.
std::vector<MacroEvent> EventsFromDocument(const Json::Value& document);
Json::Value MacroDocument(const MacroEntry& entry, const std::vector<MacroEvent>& events);

// True for a document an imported macro may come from: an object whose
// "Events", if present, is an array.
bool IsMacroDocument(const Json::Value& document);

}  // namespace zintor::macros

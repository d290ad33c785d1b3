#pragma once
// Reading and writing the program's JSON documents. Every JSON file of the
// program goes through these helpers: a missing, unreadable or invalid
// document reads as null, and nothing here ever throws on foreign input.
// Documents are written in jsoncpp's styled form (three-space indentation,
// right margin 74) followed by one line end, atomically.

#include <json/value.h>

#include <functional>
#include <optional>
#include <string>

namespace zintor::profiles {

// Files larger than this are not documents of ours; they read as unreadable.
inline constexpr size_t kMaxDocumentBytes = 64 * 1024 * 1024;

// Nesting deeper than this makes a document invalid (the parser would
// otherwise recurse without bound).
inline constexpr unsigned kMaxDocumentDepth = 256;

// The whole content of a regular file, or empty when it cannot be opened or
// read completely.
std::string readjsonFile(const std::string& path);

enum class DocumentState {
  Loaded,      // parsed; the root may still be of any JSON type
  Missing,     // no file at the path
  Unreadable,  // exists but cannot be read (not a regular file, no access, too big, short read)
  Invalid,     // read, but empty or not JSON
};

struct LoadedDocument {
  Json::Value root;  // null unless state is Loaded
  DocumentState state = DocumentState::Missing;
};

LoadedDocument LoadJsonDocumentWithState(const std::string& path);

// The parsed root, or null when the document is missing, unreadable or invalid.
Json::Value LoadJsonDocument(const std::string& path);

// Parses `text` as a document; nullopt when it is not JSON.
std::optional<Json::Value> ParseJsonDocument(const std::string& text);

// The styled text of `value` with exactly one line end after it.
std::string StyledDocumentText(const Json::Value& value);

// Writes the styled text atomically; false when the write failed, in which
// case the previous file is untouched.
bool WriteJsonDocument(const std::string& path, const Json::Value& value);

// Moves a document that cannot be used out of the way, to `path` + ".broken"
// (or ".broken.1", ".broken.2", ... when that name is taken), so that writing
// a fresh document never destroys it. Returns the new name, or nullopt when
// it could not be moved.
std::optional<std::string> SetAsideBrokenDocument(const std::string& path);

// Loads a document that is about to be rewritten. A document that exists but
// cannot be read or parsed, or that `usable` refuses, is set aside first (with
// a trace line) and reads as null. nullopt means such a document could not be
// set aside: the caller must then not write.
std::optional<Json::Value> LoadDocumentForUpdate(const std::string& path,
                                                 const std::function<bool(const Json::Value&)>& usable = {});

}  // namespace zintor::profiles

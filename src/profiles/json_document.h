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

// The kinds of JSON file the program reads. Each has a size limit a few
// times its largest real instance, so that a huge file is refused before it
// costs memory: jsoncpp holds a document in many times its size.
enum class DocumentKind {
  Settings,        // a profile's settings document, a default document, an imported or exported one
  ProfileList,     // "ProfileList.ini": at most 50 short entries
  LightingConfig,  // a kind's lighting configuration and the default light names
  LightEffect,     // a downloaded lighting effect
  Macro,           // a macro file
  RecoilTable,     // a recoil table
  Language,        // a language's text table
  Style,           // a skin's style document
  SimulatorState,  // a simulated device's memory
};

// The largest file of `kind` that is read, in bytes.
size_t MaxDocumentBytes(DocumentKind kind);
// How the kind is called in messages ("settings document").
const char* DocumentKindName(DocumentKind kind);

// Whether a symbolic link at the path is read through. Files of the
// program's own folders are not: a link there is not the program's document
// (it reads as unreadable, and an update sets it aside). Shipped data and
// files the user names are read through links.
enum class Links { Refuse, Follow };

// Nesting deeper than this makes a document invalid (the parser would
// otherwise recurse without bound).
inline constexpr unsigned kMaxDocumentDepth = 256;

// The whole content of a regular file, or empty when it cannot be opened or
// read completely, or is larger than a settings document may be.
std::string readjsonFile(const std::string& path);

enum class DocumentState {
  Loaded,      // parsed; the root may still be of any JSON type
  Missing,     // no file at the path
  Unreadable,  // exists but cannot be read (not a regular file, a refused link, no access, too big, short read)
  Invalid,     // read, but empty or not JSON
};

struct LoadedDocument {
  Json::Value root;  // null unless state is Loaded
  DocumentState state = DocumentState::Missing;
  // Why it is not Loaded, as a sentence naming the file ("... is 70000000
  // bytes; a settings document is at most 1048576 bytes").
  std::string detail;
};

// Reads without blocking (a FIFO in a document's place reads as unreadable)
// and never more than the kind's limit.
LoadedDocument LoadJsonDocumentWithState(const std::string& path, DocumentKind kind = DocumentKind::Settings,
                                         Links links = Links::Refuse);

// The parsed root, or null when the document is missing, unreadable or invalid.
Json::Value LoadJsonDocument(const std::string& path, DocumentKind kind = DocumentKind::Settings,
                             Links links = Links::Refuse);

// Parses `text` as a document; nullopt when it is not JSON.
std::optional<Json::Value> ParseJsonDocument(const std::string& text);

// The styled text of `value` with exactly one line end after it.
std::string StyledDocumentText(const Json::Value& value);

// Writes the styled text atomically to a document of the program's own
// folders; false when the write failed or was refused (a link, a special or a
// read-only file at the path), in which case the previous file is untouched.
// `why`, when given, receives the cause.
bool WriteJsonDocument(const std::string& path, const Json::Value& value, std::string* why = nullptr);

// Writes the styled text to a path the user chose: a link is followed, a
// FIFO or standard output receives the text, a special file is never
// renamed over.
bool ExportJsonDocument(const std::string& path, const Json::Value& value, std::string* why = nullptr);

// Moves a document that cannot be used out of the way, to `path` + ".broken"
// (or ".broken.1", ".broken.2", ... when that name is taken), so that writing
// a fresh document never destroys it. Returns the new name, or nullopt when
// it could not be moved.
std::optional<std::string> SetAsideBrokenDocument(const std::string& path);

// Loads a document of the program's own folders that is about to be
// rewritten. A document that exists but cannot be read or parsed (a symbolic
// link among them), or that `usable` refuses, is set aside first (with a
// trace line) and reads as null. nullopt means the caller must not write:
// such a document could not be set aside, or the document is read-only
// (the user keeps it as it is). `why`, when given, then says which.
std::optional<Json::Value> LoadDocumentForUpdate(const std::string& path,
                                                 const std::function<bool(const Json::Value&)>& usable = {},
                                                 std::string* why = nullptr);

}  // namespace zintor::profiles

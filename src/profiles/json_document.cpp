#include "profiles/json_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <json/reader.h>
#include <json/writer.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/trace.h"

namespace zintor::profiles {
namespace {

struct KindLimit {
  DocumentKind kind;
  const char* name;
  size_t maxBytes;
};

constexpr size_t kKiB = 1024;
constexpr size_t kMiB = 1024 * kKiB;

// The largest real settings document (a keyboard's) is about 60 KiB, a full
// list of 50 profiles under 10 KiB, a simulated mouse's memory under 100 KiB.
constexpr KindLimit kKindLimits[] = {
    {DocumentKind::Settings, "settings document", 1 * kMiB},
    {DocumentKind::ProfileList, "profile list", 256 * kKiB},
    {DocumentKind::LightingConfig, "lighting configuration", 1 * kMiB},
    {DocumentKind::LightEffect, "lighting effect", 1 * kMiB},
    {DocumentKind::Macro, "macro file", 1 * kMiB},
    {DocumentKind::RecoilTable, "recoil table", 256 * kKiB},
    {DocumentKind::Language, "language table", 4 * kMiB},
    {DocumentKind::Style, "style document", 1 * kMiB},
    {DocumentKind::SimulatorState, "simulated device memory file", 1 * kMiB},
};

const KindLimit& LimitOf(DocumentKind kind) {
  for (const KindLimit& limit : kKindLimits) {
    if (limit.kind == kind) return limit;
  }
  return kKindLimits[0];
}

struct FileBytes {
  std::string bytes;
  DocumentState state = DocumentState::Missing;  // Loaded when the bytes are the whole file
  std::string detail;
};

FileBytes ReadDocumentBytes(const std::string& path, DocumentKind kind, Links links) {
  const KindLimit& limit = LimitOf(kind);
  platform::BoundedFile file = platform::ReadBoundedFile(path, limit.maxBytes, limit.name, links == Links::Follow);
  trace::Printf("readjsonFile 错误吗：：%d", file.openError);
  FileBytes result;
  result.bytes = std::move(file.bytes);
  result.detail = std::move(file.detail);
  switch (file.state) {
    case platform::FileRead::Read: result.state = DocumentState::Loaded; break;
    case platform::FileRead::Missing: result.state = DocumentState::Missing; break;
    case platform::FileRead::Unreadable: result.state = DocumentState::Unreadable; break;
  }
  return result;
}

// Renames without replacing an existing file; false when `to` exists or the
// rename failed.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system cannot refuse to replace; check first instead.
  struct stat info{};
  if (lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// How many ".broken.N" names are tried before giving up.
constexpr int kBrokenNameAttempts = 100;

}  // namespace

size_t MaxDocumentBytes(DocumentKind kind) { return LimitOf(kind).maxBytes; }

const char* DocumentKindName(DocumentKind kind) { return LimitOf(kind).name; }

std::string readjsonFile(const std::string& path) {
  FileBytes file = ReadDocumentBytes(path, DocumentKind::Settings, Links::Follow);
  return file.state == DocumentState::Loaded ? std::move(file.bytes) : std::string();
}

std::optional<Json::Value> ParseJsonDocument(const std::string& text) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = true;
  builder["stackLimit"] = kMaxDocumentDepth;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return std::nullopt;
  } catch (const std::exception& error) {
    // jsoncpp reports some limits (nesting depth) by throwing.
    trace::Printf("JSON parse refused: %s", error.what());
    return std::nullopt;
  }
  return root;
}

LoadedDocument LoadJsonDocumentWithState(const std::string& path, DocumentKind kind, Links links) {
  LoadedDocument document;
  FileBytes file = ReadDocumentBytes(path, kind, links);
  document.state = file.state;
  document.detail = std::move(file.detail);
  if (file.state != DocumentState::Loaded || file.bytes.empty()) {
    trace::Printf("%s", path.c_str());
    if (file.state == DocumentState::Loaded) {
      document.state = DocumentState::Invalid;
      document.detail = path + " is empty";
    }
    return document;
  }
  std::optional<Json::Value> root = ParseJsonDocument(file.bytes);
  if (!root) {
    document.state = DocumentState::Invalid;
    document.detail = path + " is not a JSON document";
    return document;
  }
  document.root = std::move(*root);
  return document;
}

Json::Value LoadJsonDocument(const std::string& path, DocumentKind kind, Links links) {
  return LoadJsonDocumentWithState(path, kind, links).root;
}

std::string StyledDocumentText(const Json::Value& value) {
  std::string text = Json::StyledWriter().write(value);
  if (text.empty() || text.back() != '\n') text += '\n';
  return text;
}

bool WriteJsonDocument(const std::string& path, const Json::Value& value, std::string* why) {
  return platform::WriteFileAtomically(path, StyledDocumentText(value), platform::WriteTarget::OwnFile, why);
}

bool ExportJsonDocument(const std::string& path, const Json::Value& value, std::string* why) {
  return platform::WriteFileAtomically(path, StyledDocumentText(value), platform::WriteTarget::UserChosen, why);
}

std::optional<std::string> SetAsideBrokenDocument(const std::string& path) {
  std::string name = path + ".broken";
  for (int attempt = 1; attempt <= kBrokenNameAttempts; ++attempt) {
    if (RenameNoReplace(path, name)) return name;
    if (errno != EEXIST) break;
    name = path + ".broken." + std::to_string(attempt);
  }
  trace::Printf("cannot set %s aside", path.c_str());
  return std::nullopt;
}

std::optional<Json::Value> LoadDocumentForUpdate(const std::string& path,
                                                 const std::function<bool(const Json::Value&)>& usable,
                                                 std::string* why) {
  struct stat info{};
  if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0) {
    // Made read-only by the user: neither replaced nor set aside.
    if (why) *why = path + " is read-only; it is left as it is";
    trace::Printf("document %s is read-only; not changed", path.c_str());
    return std::nullopt;
  }
  LoadedDocument document = LoadJsonDocumentWithState(path);
  if (document.state == DocumentState::Missing) return Json::Value();
  if (document.state == DocumentState::Loaded && (!usable || usable(document.root))) return std::move(document.root);
  const std::optional<std::string> keptAs = SetAsideBrokenDocument(path);
  if (!keptAs) {
    if (why) *why = path + " cannot be used and cannot be set aside";
    return std::nullopt;
  }
  trace::Printf("document %s could not be used; kept it as %s and continue with defaults", path.c_str(),
                keptAs->c_str());
  return Json::Value();
}

}  // namespace zintor::profiles

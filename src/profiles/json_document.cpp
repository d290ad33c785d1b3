#include "profiles/json_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/atomic_file.h"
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
  FileBytes result;
  // Non-blocking, so that a FIFO put in a document's place cannot hang the program.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = open(path.c_str(), flags);
  const int openError = fd < 0 ? errno : 0;
  trace::Printf("readjsonFile 错误吗：：%d", openError);
  if (fd < 0) {
    const bool missing = openError == ENOENT || openError == ENOTDIR;
    result.state = missing ? DocumentState::Missing : DocumentState::Unreadable;
    result.detail = path + (openError == ELOOP ? std::string(" is a symbolic link, not a document of the program")
                                               : ": " + std::string(std::strerror(openError)));
    return result;
  }
  result.state = DocumentState::Unreadable;
  const KindLimit& limit = LimitOf(kind);
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    result.detail = path + " is not a regular file";
    return result;
  }
  const auto tooLarge = [&](size_t size) {
    result.detail = path + " is " + std::to_string(size) + " bytes; a " + limit.name + " is at most " +
                    std::to_string(limit.maxBytes) + " bytes";
  };
  if (info.st_size < 0 || static_cast<size_t>(info.st_size) > limit.maxBytes) {
    close(fd);
    tooLarge(static_cast<size_t>(info.st_size));
    return result;
  }
  // The file may grow while it is read: never more than one byte past the limit.
  std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t done = 0;
  bool failed = false;
  while (done <= limit.maxBytes) {
    if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit.maxBytes + 1));
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = true;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  close(fd);
  if (failed) {
    result.detail = path + ": cannot be read";
    return result;
  }
  if (done > limit.maxBytes) {
    tooLarge(done);
    return result;
  }
  bytes.resize(done);
  result.bytes = std::move(bytes);
  result.state = DocumentState::Loaded;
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

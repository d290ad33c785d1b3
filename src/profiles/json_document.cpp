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
#include "platform/trace.h"

namespace zintor::profiles {
namespace {

struct FileBytes {
  std::string bytes;
  DocumentState state = DocumentState::Missing;  // Loaded when the bytes are the whole file
};

FileBytes ReadDocumentBytes(const std::string& path) {
  FileBytes result;
  // Non-blocking, so that a FIFO put in a document's place cannot hang the program.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int openError = fd < 0 ? errno : 0;
  trace::Printf("readjsonFile 错误吗：：%d", openError);
  if (fd < 0) {
    result.state = (openError == ENOENT || openError == ENOTDIR) ? DocumentState::Missing : DocumentState::Unreadable;
    return result;
  }
  result.state = DocumentState::Unreadable;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<size_t>(info.st_size) > kMaxDocumentBytes) {
    close(fd);
    return result;
  }
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  close(fd);
  if (done < bytes.size()) return result;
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

std::string readjsonFile(const std::string& path) {
  FileBytes file = ReadDocumentBytes(path);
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

LoadedDocument LoadJsonDocumentWithState(const std::string& path) {
  LoadedDocument document;
  FileBytes file = ReadDocumentBytes(path);
  document.state = file.state;
  if (file.state != DocumentState::Loaded || file.bytes.empty()) {
    trace::Printf("%s", path.c_str());
    if (file.state == DocumentState::Loaded) document.state = DocumentState::Invalid;
    return document;
  }
  std::optional<Json::Value> root = ParseJsonDocument(file.bytes);
  if (!root) {
    document.state = DocumentState::Invalid;
    return document;
  }
  document.root = std::move(*root);
  return document;
}

Json::Value LoadJsonDocument(const std::string& path) { return LoadJsonDocumentWithState(path).root; }

std::string StyledDocumentText(const Json::Value& value) {
  std::string text = Json::StyledWriter().write(value);
  if (text.empty() || text.back() != '\n') text += '\n';
  return text;
}

bool WriteJsonDocument(const std::string& path, const Json::Value& value) {
  return platform::WriteFileAtomically(path, StyledDocumentText(value));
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
                                                 const std::function<bool(const Json::Value&)>& usable) {
  LoadedDocument document = LoadJsonDocumentWithState(path);
  if (document.state == DocumentState::Missing) return Json::Value();
  if (document.state == DocumentState::Loaded && (!usable || usable(document.root))) return std::move(document.root);
  const std::optional<std::string> keptAs = SetAsideBrokenDocument(path);
  if (!keptAs) return std::nullopt;
  trace::Printf("document %s could not be used; kept it as %s and continue with defaults", path.c_str(),
                keptAs->c_str());
  return Json::Value();
}

}  // namespace zintor::profiles

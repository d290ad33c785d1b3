#include "macros/macro_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "macros/delete_journal.h"
#include "platform/atomic_file.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/profile_identifier.h"
#include "profiles/profile_names.h"

namespace zintor::macros {
namespace {

bool PathExists(const std::string& path) {
  struct stat info{};
  return lstat(path.c_str(), &info) == 0;
}

MacroResult Failure(MacroStatus status, std::string detail = {}) {
  MacroResult result;
  result.status = status;
  result.detail = std::move(detail);
  return result;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
  return text;
}

// The file name without its folder and its last extension.
std::string BaseName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool SamePath(const std::string& a, const std::string& b) {
  std::error_code error;
  const auto left = std::filesystem::weakly_canonical(a, error);
  if (error) return a == b;
  const auto right = std::filesystem::weakly_canonical(b, error);
  if (error) return a == b;
  return left == right;
}

}  // namespace

std::string MacroResultText(const MacroResult& result) {
  std::string text;
  switch (result.status) {
    case MacroStatus::Done: text = "done"; break;
    case MacroStatus::Unchanged: text = "a macro already has that name"; break;
    case MacroStatus::NoSuchMacro: text = "there is no such macro"; break;
    case MacroStatus::LimitReached: text = "there are already " + std::to_string(kMaxMacros) + " macros"; break;
    case MacroStatus::BlankName: text = "a macro name cannot be blank"; break;
    case MacroStatus::FileMissing: text = "the file does not exist"; break;
    case MacroStatus::FileUnreadable: text = "the file cannot be read"; break;
    case MacroStatus::NotAMacroDocument: text = "the file is not a macro document"; break;
    case MacroStatus::StoreFile: text = "that is one of the macro store's own files"; break;
    case MacroStatus::ListUnusable: text = "the macro list cannot be used and cannot be set aside"; break;
    case MacroStatus::WriteFailed: text = "a file could not be written"; break;
  }
  return result.detail.empty() ? text : result.detail + ": " + text;
}

MacroStore::MacroStore(std::string folder, profiles::ProfileClock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

std::string MacroStore::ListPath() const { return folder_ + std::string(kMacroListName); }

std::string MacroStore::JournalPath() const { return folder_ + std::string(kDeleteJournalName); }

std::string MacroStore::DocumentPath(int position) const {
  if (!IsPosition(position)) return {};
  const std::string& guid = list_[static_cast<size_t>(position)].guid;
  if (!profiles::IsUsableProfileIdentifier(guid)) return {};
  return folder_ + guid + std::string(kMacroExtension);
}

int MacroStore::FindByName(std::string_view name) const {
  for (int i = 0; i < Size(); ++i) {
    if (profiles::SameProfileName(list_[static_cast<size_t>(i)].name, name)) return i;
  }
  return -1;
}

void MacroStore::FinishInterruptedDelete() {
  if (PathExists(JournalPath())) ReplayDeleteJournal(folder_);
}

bool MacroStore::ReadList(MacroResult* failure) {
  FinishInterruptedDelete();
  const profiles::LoadedDocument loaded = profiles::LoadJsonDocumentWithState(ListPath());
  list_ = MacroListFromDocument(loaded.root);
  const bool usable = loaded.state == profiles::DocumentState::Missing ||
                      (loaded.state == profiles::DocumentState::Loaded && loaded.root.isObject());
  if (usable) return true;
  // Kept for whoever wants to look at it; the next write starts a new list.
  if (failure == nullptr) return true;
  if (!profiles::SetAsideBrokenDocument(ListPath())) {
    *failure = Failure(MacroStatus::ListUnusable, ListPath());
    return false;
  }
  return true;
}

const std::vector<MacroEntry>& MacroStore::LoadList() {
  ReadList(nullptr);
  return list_;
}

bool MacroStore::WriteList(const std::vector<MacroEntry>& entries) {
  return profiles::WriteJsonDocument(ListPath(), MacroListDocument(entries));
}

std::string MacroStore::NewIdentifier() const {
  return profiles::NewProfileIdentifier(clock_(), [this](const std::string& id) {
    for (const MacroEntry& entry : list_) {
      if (entry.guid == id) return true;
    }
    return PathExists(folder_ + id + std::string(kMacroExtension));
  });
}

bool MacroStore::IsStoreFile(const std::string& path) const {
  if (SamePath(path, ListPath()) || SamePath(path, JournalPath())) return true;
  for (int i = 0; i < Size(); ++i) {
    const std::string document = DocumentPath(i);
    if (!document.empty() && SamePath(path, document)) return true;
  }
  return false;
}

MacroResult MacroStore::CreateMacro() {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  if (Size() >= kMaxMacros) return Failure(MacroStatus::LimitReached);
  std::string name;
  for (int number = 1; name.empty() || FindByName(name) >= 0; ++number) name = "macro_" + std::to_string(number);
  std::vector<MacroEntry> entries = list_;
  entries.push_back({name, NewIdentifier()});
  if (!WriteList(entries)) return Failure(MacroStatus::WriteFailed, ListPath());
  list_ = std::move(entries);
  MacroResult result;
  result.index = Size() - 1;
  result.name = name;
  return result;
}

MacroResult MacroStore::ImportMacro(const std::string& sourcePath) {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  const profiles::LoadedDocument source = profiles::LoadJsonDocumentWithState(sourcePath);
  switch (source.state) {
    case profiles::DocumentState::Missing: return Failure(MacroStatus::FileMissing, sourcePath);
    case profiles::DocumentState::Unreadable: return Failure(MacroStatus::FileUnreadable, sourcePath);
    case profiles::DocumentState::Invalid: return Failure(MacroStatus::NotAMacroDocument, sourcePath);
    case profiles::DocumentState::Loaded: break;
  }
  if (!IsMacroDocument(source.root)) return Failure(MacroStatus::NotAMacroDocument, sourcePath);
  if (Size() >= kMaxMacros) return Failure(MacroStatus::LimitReached);
  const std::string bytes = profiles::readjsonFile(sourcePath);

  std::string name = profiles::ValidUtf8(BaseName(sourcePath));
  if (name.empty()) name = "macro";
  for (int counter = 1; FindByName(name) >= 0; ++counter) name += "_" + std::to_string(counter);

  std::vector<MacroEntry> entries = list_;
  entries.push_back({name, NewIdentifier()});
  const std::string document = folder_ + entries.back().guid + std::string(kMacroExtension);
  // The document first: a list never names a macro whose file is missing
  // because of this import.
  if (!platform::WriteFileAtomically(document, bytes)) return Failure(MacroStatus::WriteFailed, document);
  if (!WriteList(entries)) {
    unlink(document.c_str());
    return Failure(MacroStatus::WriteFailed, ListPath());
  }
  list_ = std::move(entries);
  MacroResult result;
  result.index = Size() - 1;
  result.name = name;
  return result;
}

MacroResult MacroStore::ExportMacro(int position, const std::string& destination) {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  if (!IsPosition(position)) return Failure(MacroStatus::NoSuchMacro);
  if (IsStoreFile(destination)) return Failure(MacroStatus::StoreFile, destination);
  const std::string document = DocumentPath(position);
  std::string bytes;
  const profiles::LoadedDocument loaded = profiles::LoadJsonDocumentWithState(document);
  if (document.empty() || loaded.state == profiles::DocumentState::Missing) {
    bytes = profiles::StyledDocumentText(MacroDocument(list_[static_cast<size_t>(position)], {}));
  } else if (loaded.state == profiles::DocumentState::Unreadable) {
    return Failure(MacroStatus::FileUnreadable, document);
  } else {
    bytes = profiles::readjsonFile(document);
  }
  if (!platform::WriteFileAtomically(destination, bytes)) return Failure(MacroStatus::WriteFailed, destination);
  MacroResult result;
  result.index = position;
  result.name = list_[static_cast<size_t>(position)].name;
  return result;
}

MacroResult MacroStore::RenameMacro(int position, std::string_view newName) {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  if (!IsPosition(position)) return Failure(MacroStatus::NoSuchMacro);
  const std::string name = profiles::ValidUtf8(Trimmed(newName));
  MacroResult result;
  result.index = position;
  if (name.empty()) {
    result.status = MacroStatus::BlankName;
    result.name = std::string(kBlankNameResult);
    return result;
  }
  result.name = list_[static_cast<size_t>(position)].name;
  if (FindByName(name) >= 0) {
    result.status = MacroStatus::Unchanged;
    return result;
  }
  std::vector<MacroEntry> entries = list_;
  entries[static_cast<size_t>(position)].name = name;
  if (!WriteList(entries)) return Failure(MacroStatus::WriteFailed, ListPath());
  list_ = std::move(entries);
  result.name = name;
  return result;
}

MacroResult MacroStore::DeleteMacro(int position) {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  if (!IsPosition(position)) return Failure(MacroStatus::NoSuchMacro);
  std::vector<MacroEntry> entries = list_;
  const std::string name = entries[static_cast<size_t>(position)].name;
  const std::string document = DocumentPath(position);
  entries.erase(entries.begin() + position);

  DeleteJournal journal = PlanMacroDelete(folder_, position);
  journal.writes.insert(journal.writes.begin(), {std::string(kMacroListName), MacroListDocument(entries)});
  if (!document.empty()) journal.removed = document.substr(folder_.size());
  if (!WriteDeleteJournal(folder_, journal)) return Failure(MacroStatus::WriteFailed, JournalPath());

  MacroResult result;
  if (!ReplayDeleteJournal(folder_)) {
    // The journal stays: the next use of the store finishes the delete.
    result = Failure(MacroStatus::WriteFailed, "the delete of " + name + " is finished at the next start");
  }
  list_ = std::move(entries);
  result.index = position;
  result.name = name;
  for (size_t i = 1; i < journal.writes.size(); ++i) result.changedProfiles.push_back(folder_ + journal.writes[i].file);
  return result;
}

std::vector<MacroEvent> MacroStore::LoadEvents(int position) {
  ReadList(nullptr);
  const std::string document = DocumentPath(position);
  if (document.empty()) return {};
  return EventsFromDocument(profiles::LoadJsonDocument(document));
}

MacroResult MacroStore::SaveEvents(int position, std::span<const MacroEvent> events) {
  MacroResult failure;
  if (!ReadList(&failure)) return failure;
  if (!IsPosition(position)) return Failure(MacroStatus::NoSuchMacro);
  const std::string document = DocumentPath(position);
  if (document.empty()) return Failure(MacroStatus::WriteFailed, "the macro's identifier names no file");
  const MacroEntry& entry = list_[static_cast<size_t>(position)];
  if (!profiles::WriteJsonDocument(document, MacroDocument(entry, {events.begin(), events.end()}))) {
    return Failure(MacroStatus::WriteFailed, document);
  }
  MacroResult result;
  result.index = position;
  result.name = entry.name;
  result.atEventLimit = static_cast<int>(events.size()) >= kMaxRecordedEvents;
  return result;
}

MacroStore UserMacroStore(std::string_view typeWord) { return MacroStore(profiles::UserFolderOf(typeWord)); }

}  // namespace zintor::macros

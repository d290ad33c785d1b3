#include "profiles/profile_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/folders.h"
#include "platform/trace.h"
#include "profiles/basic_profiledata.h"
#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/profile_names.h"
#include "profiles/settings_document_check.h"

namespace zintor::profiles {
namespace {

// Members of "Device"[0] that survive a reset, by kind: the headset's
// custom equaliser names and curves are the user's own work, not settings
// with a default.
struct KeptAtReset {
  std::string_view typeWord;
  std::vector<const char*> members;
};

const KeptAtReset kKeptAtReset[] = {
    {"HD", {"CustomEQNameInfo", "CustomEQHzValueInfo"}},
};

bool PathExists(const std::string& path) {
  struct stat info{};
  return lstat(path.c_str(), &info) == 0;
}

// Removes a file; a file that is already gone is fine.
bool RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  trace::Printf("cannot remove %s: %s", path.c_str(), std::strerror(errno));
  return false;
}

void SetNames(Json::Value& document, const std::string& name, const std::string& uuid) {
  AsObject(document);
  document["profilename"] = name;
  document["profileUUID"] = uuid;
}

// A settings document the program may change: an object with "Device" an
// array or absent.
bool IsWritableSettingsDocument(const Json::Value& document) {
  return document.isObject() && IsUsableSettingsDocument(document);
}

const char* StateText(DocumentState state) {
  switch (state) {
    case DocumentState::Missing: return "no such file";
    case DocumentState::Unreadable: return "cannot be read";
    case DocumentState::Invalid: return "is not a JSON document";
    case DocumentState::Loaded: return "loaded";
  }
  return "";
}

ProfileResult Refused(ProfileStatus status, std::string detail = {}) { return {status, -1, std::move(detail)}; }

}  // namespace

std::string ProfileResultText(const ProfileResult& result) {
  std::string text;
  switch (result.status) {
    case ProfileStatus::Done: text = "done"; break;
    case ProfileStatus::NoSuchProfile: text = "no such profile"; break;
    case ProfileStatus::LimitReached:
      text = "there are already " + std::to_string(kMaxProfiles) + " profiles";
      break;
    case ProfileStatus::LastProfile: text = "the last profile cannot be deleted"; break;
    case ProfileStatus::NameTaken: text = "another profile has that name"; break;
    case ProfileStatus::BlankName: text = "a profile name cannot be blank"; break;
    case ProfileStatus::ListUnusable: text = "the profile list cannot be used"; break;
    case ProfileStatus::DefaultsUnreadable: {
      text = "the default settings cannot be read";
      if (!result.detail.empty()) text += ": " + result.detail;
      // Usually the whole data folder is missing: say where it was looked for.
      const platform::DataFolderSearch search = platform::FindProgramDataFolder();
      if (!search.found) text += "\n" + platform::DataFolderMissingText(search);
      return text;
    }
    case ProfileStatus::FileMissing: text = "no such file"; break;
    case ProfileStatus::FileUnreadable: text = "the file cannot be read"; break;
    case ProfileStatus::NotASettingsDocument:
      // The detail is the whole sentence.
      return result.detail.empty() ? "not a settings document" : result.detail;
    case ProfileStatus::WriteFailed: text = "a file could not be written; nothing was changed"; break;
    case ProfileStatus::ProfileFile: text = "that file holds the profiles themselves"; break;
  }
  if (!result.detail.empty()) text += ": " + result.detail;
  return text;
}

ProfileFolder UserProfileFolder(std::string_view typeWord) {
  return {UserFolderOf(typeWord), DefaultDocumentPath(typeWord), std::string(typeWord)};
}

ProfileOperations::ProfileOperations(ProfileFolder where, ProfileClock clock)
    : where_(std::move(where)), clock_(clock ? std::move(clock) : SystemProfileClock()) {}

std::string ProfileOperations::ListPath() const { return where_.folder + std::string(kProfileListName); }

std::string ProfileOperations::DocumentPath(int index) const {
  if (!list_.IsIndex(index)) return {};
  return where_.folder + list_.At(index).uuid + std::string(kSettingsExtension);
}

std::string ProfileOperations::CurrentUuid() const {
  return list_.IsIndex(list_.Selected()) ? list_.At(list_.Selected()).uuid : std::string();
}

std::string ProfileOperations::NewIdentifier() const {
  return NewProfileIdentifier(clock_(), [this](const std::string& uuid) {
    return list_.UuidTaken(uuid) || PathExists(where_.folder + uuid + std::string(kSettingsExtension));
  });
}

bool ProfileOperations::WriteList() { return WriteJsonDocument(ListPath(), list_.ToDocument()); }

std::optional<Json::Value> ProfileOperations::NewDocument(const std::string& name, const std::string& uuid) const {
  Json::Value document = LoadJsonDocument(where_.defaultDocument);
  // A profile made from nothing would claim settings it does not carry.
  if (!IsWritableSettingsDocument(document)) return std::nullopt;
  SetNames(document, name, uuid);
  return document;
}

ProfileResult ProfileOperations::AddProfileDocument(const std::string& name, Json::Value document) {
  const std::string uuid = NewIdentifier();
  SetNames(document, name, uuid);
  const std::string path = where_.folder + uuid + std::string(kSettingsExtension);
  if (!WriteJsonDocument(path, document)) return Refused(ProfileStatus::WriteFailed, path);
  const ProfileList before = list_;
  list_.Append({name, uuid});
  if (!WriteList()) {
    list_ = before;
    RemoveFile(path);
    return Refused(ProfileStatus::WriteFailed, ListPath());
  }
  return {ProfileStatus::Done, list_.Size() - 1, {}};
}

std::optional<ProfileResult> ProfileOperations::CheckNewName(const std::optional<std::string>& name,
                                                             std::string& chosen,
                                                             const std::string& fallback) const {
  if (!name) {
    chosen = fallback;
    return std::nullopt;
  }
  chosen = ValidUtf8(*name);
  if (IsBlankProfileName(chosen)) return Refused(ProfileStatus::BlankName);
  if (list_.NameTaken(chosen)) return Refused(ProfileStatus::NameTaken, chosen);
  return std::nullopt;
}

// ---- reading the list -----------------------------------------------------------

ProfileList ProfileOperations::RecoverList() {
  struct Found {
    std::string uuid;
    std::string name;
  };
  std::vector<Found> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(where_.folder, error)) {
    const std::string file = entry.path().filename().string();
    const std::string extension(kSettingsExtension);
    if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
    const std::string uuid = file.substr(0, file.size() - extension.size());
    if (!IsUsableProfileIdentifier(uuid)) continue;
    const Json::Value document = LoadJsonDocument(entry.path().string());
    if (!IsWritableSettingsDocument(document) || TextOf(Peek(document, "profileUUID")) != uuid) continue;
    found.push_back({uuid, TextOf(Peek(document, "profilename"))});
  }
  // Identifiers are creation times, so this is the order the profiles were made in.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.uuid < b.uuid; });
  ProfileList list;
  for (const Found& profile : found) {
    if (list.Size() >= kMaxProfiles) break;
    const std::string name = IsBlankProfileName(profile.name) ? list.FreeNewName() : list.FreeImportName(profile.name);
    list.Append({name, profile.uuid});
  }
  trace::Printf("profile list rebuilt from %d settings documents", list.Size());
  return list;
}

bool ProfileOperations::RepairIdentifiers() {
  bool repaired = false;
  for (int i = 0; i < list_.Size(); ++i) {
    ProfileEntry& entry = list_.At(i);
    bool shared = false;
    for (int j = 0; j < i && !shared; ++j) shared = list_.At(j).uuid == entry.uuid;
    if (IsUsableProfileIdentifier(entry.uuid) && !shared) continue;
    // An identifier that is no file name, or one a second profile shares,
    // would make a delete remove the wrong file.
    const std::string old = entry.uuid;
    entry.uuid.clear();
    entry.uuid = NewIdentifier();
    trace::Printf("profile \"%s\": identifier \"%s\" replaced by %s", entry.name.c_str(), old.c_str(),
                  entry.uuid.c_str());
    repaired = true;
  }
  return repaired;
}

ProfileResult ProfileOperations::Open() {
  const std::string listPath = ListPath();
  const LoadedDocument loaded = LoadJsonDocumentWithState(listPath);
  bool repaired = false;
  std::optional<ProfileList> list;
  if (loaded.state == DocumentState::Loaded) list = ProfileList::FromDocument(loaded.root, &repaired);
  if (!list && loaded.state != DocumentState::Missing) {
    // Kept for the user instead of being overwritten; the profiles it named
    // are found again through their documents.
    const std::optional<std::string> keptAs = SetAsideBrokenDocument(listPath);
    if (!keptAs) return Refused(ProfileStatus::ListUnusable, listPath);
    trace::Printf("profile list %s could not be used; kept it as %s", listPath.c_str(), keptAs->c_str());
    list = RecoverList();
    repaired = true;
  }
  list_ = list.value_or(ProfileList());
  repaired = RepairIdentifiers() || repaired;
  if (list_.Empty()) {
    list_ = ProfileList();
    const std::string name = list_.FreeNewName();
    std::optional<Json::Value> document = NewDocument(name, {});
    if (!document) return Refused(ProfileStatus::DefaultsUnreadable, where_.defaultDocument);
    ProfileResult made = AddProfileDocument(name, std::move(*document));
    if (!made.Ok()) return made;
    return {ProfileStatus::Done, list_.Selected(), {}};
  }
  if (repaired && !WriteList()) return Refused(ProfileStatus::WriteFailed, listPath);
  return {ProfileStatus::Done, list_.Selected(), {}};
}

// ---- the operations -------------------------------------------------------------

ProfileResult ProfileOperations::Select(int index) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(index)) return Refused(ProfileStatus::NoSuchProfile);
  const ProfileList before = list_;
  list_.Select(index);
  if (!WriteList()) {
    list_ = before;
    return Refused(ProfileStatus::WriteFailed, ListPath());
  }
  return {ProfileStatus::Done, index, {}};
}

ProfileResult ProfileOperations::Add(std::optional<std::string> name) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (list_.Size() >= kMaxProfiles) return Refused(ProfileStatus::LimitReached);
  std::string chosen;
  if (auto refused = CheckNewName(name, chosen, list_.FreeNewName())) return *refused;
  std::optional<Json::Value> document = NewDocument(chosen, {});
  if (!document) return Refused(ProfileStatus::DefaultsUnreadable, where_.defaultDocument);
  return AddProfileDocument(chosen, std::move(*document));
}

ProfileResult ProfileOperations::Copy(int source, std::optional<std::string> name) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(source)) return Refused(ProfileStatus::NoSuchProfile);
  if (list_.Size() >= kMaxProfiles) return Refused(ProfileStatus::LimitReached);
  std::string chosen;
  if (auto refused = CheckNewName(name, chosen, list_.FreeCopyName(list_.At(source).name))) return *refused;
  const std::string sourcePath = DocumentPath(source);
  LoadedDocument loaded = LoadJsonDocumentWithState(sourcePath);
  Json::Value document(Json::objectValue);
  if (loaded.state == DocumentState::Loaded && IsWritableSettingsDocument(loaded.root)) {
    document = std::move(loaded.root);
  } else if (loaded.state != DocumentState::Missing) {
    // A copy made from nothing would claim settings it does not carry.
    return Refused(ProfileStatus::FileUnreadable, sourcePath);
  }
  // A profile never selected has no document yet; its copy, like it, takes
  // the defaults when it is first selected.
  return AddProfileDocument(chosen, std::move(document));
}

ProfileResult ProfileOperations::Rename(int index, std::string_view name) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(index)) return Refused(ProfileStatus::NoSuchProfile);
  const std::string chosen = ValidUtf8(name);
  if (IsBlankProfileName(chosen)) return Refused(ProfileStatus::BlankName);
  if (list_.NameTaken(chosen, index)) return Refused(ProfileStatus::NameTaken, chosen);
  const ProfileList before = list_;
  list_.At(index).name = chosen;
  if (!WriteList()) {
    list_ = before;
    return Refused(ProfileStatus::WriteFailed, ListPath());
  }
  // The list is the authority for names; the copy in the document follows
  // it. A document not made yet gets the name when it is.
  const std::string path = DocumentPath(index);
  if (PathExists(path)) {
    std::optional<Json::Value> document = LoadDocumentForUpdate(path, IsUsableSettingsDocument);
    if (document) {
      SetNames(*document, chosen, list_.At(index).uuid);
      if (!WriteJsonDocument(path, *document)) trace::Printf("name of %s not updated", path.c_str());
    }
  }
  return {ProfileStatus::Done, index, {}};
}

ProfileResult ProfileOperations::Delete(int index) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(index)) return Refused(ProfileStatus::NoSuchProfile);
  if (list_.Size() <= 1) return Refused(ProfileStatus::LastProfile);
  const std::string path = DocumentPath(index);
  const ProfileList before = list_;
  list_.Remove(index);
  // The list first: should the removal fail, the profile is merely unlisted
  // garbage, never a listed profile without its document.
  if (!WriteList()) {
    list_ = before;
    return Refused(ProfileStatus::WriteFailed, ListPath());
  }
  RemoveFile(path);
  return {ProfileStatus::Done, list_.Selected(), {}};
}

ProfileResult ProfileOperations::Reset(int index) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(index)) return Refused(ProfileStatus::NoSuchProfile);
  Json::Value document = LoadJsonDocument(where_.defaultDocument);
  if (!IsWritableSettingsDocument(document) || !Peek(document, "Device").isArray()) {
    return Refused(ProfileStatus::DefaultsUnreadable, where_.defaultDocument);
  }
  const ProfileEntry& entry = list_.At(index);
  const std::string path = DocumentPath(index);
  // What the user keeps is read before anything is written over it.
  const Json::Value current = LoadJsonDocument(path);
  const Json::Value& currentElement = PeekAt(Peek(current, "Device"), 0);
  Json::Value& devices = document["Device"];
  Json::Value* element = !devices.empty() && devices[0].isObject() ? &devices[0] : nullptr;
  for (const KeptAtReset& kept : kKeptAtReset) {
    if (kept.typeWord != where_.typeWord || element == nullptr) continue;
    for (const char* member : kept.members) {
      const Json::Value& value = Peek(currentElement, member);
      if (value.isArray()) (*element)[member] = value;
    }
  }
  SetNames(document, entry.name, entry.uuid);
  if (!WriteJsonDocument(path, document)) return Refused(ProfileStatus::WriteFailed, path);
  return {ProfileStatus::Done, index, {}};
}

ProfileResult ProfileOperations::Import(const std::string& path) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (list_.Size() >= kMaxProfiles) return Refused(ProfileStatus::LimitReached);
  LoadedDocument loaded = LoadJsonDocumentWithState(path);
  switch (loaded.state) {
    case DocumentState::Missing: return Refused(ProfileStatus::FileMissing, path);
    case DocumentState::Unreadable: return Refused(ProfileStatus::FileUnreadable, path);
    case DocumentState::Invalid:
      return Refused(ProfileStatus::NotASettingsDocument, path + ": " + StateText(loaded.state));
    case DocumentState::Loaded: break;
  }
  if (std::optional<std::string> problem = SettingsDocumentProblem(loaded.root, where_.typeWord)) {
    return Refused(ProfileStatus::NotASettingsDocument, path + ": " + *problem);
  }
  // The profile is named after the file; the name stored in it is not used.
  const std::string base = ValidUtf8(std::filesystem::path(path).stem().string());
  const std::string name = IsBlankProfileName(base) ? list_.FreeNewName() : list_.FreeImportName(base);
  return AddProfileDocument(name, std::move(loaded.root));
}

bool ProfileOperations::IsProfileFileOtherThan(const std::string& path, int index) const {
  std::error_code error;
  const auto resolved = [&error](const std::string& file) {
    return std::filesystem::weakly_canonical(std::filesystem::path(file), error);
  };
  const std::filesystem::path target = resolved(path);
  if (target == resolved(ListPath())) return true;
  for (int i = 0; i < list_.Size(); ++i) {
    if (i != index && target == resolved(DocumentPath(i))) return true;
  }
  return false;
}

ProfileResult ProfileOperations::Export(int index, const std::string& path) {
  if (ProfileResult opened = Open(); !opened.Ok()) return opened;
  if (!list_.IsIndex(index)) return Refused(ProfileStatus::NoSuchProfile);
  if (IsProfileFileOtherThan(path, index)) return Refused(ProfileStatus::ProfileFile, path);
  const ProfileEntry& entry = list_.At(index);
  const std::string source = DocumentPath(index);
  LoadedDocument loaded = LoadJsonDocumentWithState(source);
  Json::Value document;
  if (loaded.state == DocumentState::Missing) {
    // Not selected since it was made: it holds what the defaults hold.
    std::optional<Json::Value> defaults = NewDocument(entry.name, entry.uuid);
    if (!defaults) return Refused(ProfileStatus::DefaultsUnreadable, where_.defaultDocument);
    document = std::move(*defaults);
  } else if (loaded.state == DocumentState::Loaded && IsWritableSettingsDocument(loaded.root)) {
    document = std::move(loaded.root);
  } else {
    return Refused(ProfileStatus::FileUnreadable, source);
  }
  // The names come from the list, so that the file can be imported again
  // even when the document was made without them.
  SetNames(document, entry.name, entry.uuid);
  if (!WriteJsonDocument(path, document)) return Refused(ProfileStatus::WriteFailed, path);
  return {ProfileStatus::Done, index, {}};
}

}  // namespace zintor::profiles

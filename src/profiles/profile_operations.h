#pragma once
// The profile operations of one device kind, on its per-user folder: the
// list ("ProfileList.ini") and one settings document per profile, named by
// the profile's identifier. Every operation reads the list from disk first
// and writes it back at once, so the file stays the authority when two
// panels, or a panel and zintorctl, work on the same kind.
//
// No operation loses a profile on bad input: a refused operation changes no
// file, a new profile's document is written before the list names it, and a
// deleted profile's document is removed only after the list no longer names
// it. Failures are values (ProfileResult), never exceptions.

#include <optional>
#include <string>
#include <string_view>

#include "profiles/profile_identifier.h"
#include "profiles/profile_list.h"

namespace zintor::profiles {

enum class ProfileStatus {
  Done,
  NoSuchProfile,         // the index is not one of the list
  LimitReached,          // the kind already has kMaxProfiles profiles
  LastProfile,           // the only profile cannot be deleted
  NameTaken,             // another profile has the name (case aside)
  BlankName,             // the name is empty or only white space
  ListUnusable,          // "ProfileList.ini" cannot be used or set aside
  DefaultsUnreadable,    // the kind's default document cannot be read
  FileMissing,           // the file to import does not exist
  FileUnreadable,        // a file to import or a document to copy or export cannot be read
  NotASettingsDocument,  // the file is not a settings document of this kind
  WriteFailed,           // a file could not be written; nothing was changed
  ProfileFile,           // an export would overwrite the list or another profile's document
};

struct ProfileResult {
  ProfileStatus status = ProfileStatus::Done;
  // The profile made or changed; after a delete the profile now selected.
  int index = -1;
  // What was wrong, in words, when the status alone does not say it.
  std::string detail;

  bool Ok() const { return status == ProfileStatus::Done; }
};

// A sentence for a refusal ("there are already 50 profiles"), with the detail.
std::string ProfileResultText(const ProfileResult& result);

struct ProfileFolder {
  std::string folder;           // the kind's per-user folder, ending with '/'
  std::string defaultDocument;  // the kind's default document
  std::string typeWord;         // "mouse", "keyboard", "MousePad", "HD"
};

// Where the profiles of the kind with `typeWord` live for the current user.
ProfileFolder UserProfileFolder(std::string_view typeWord);

class ProfileOperations {
 public:
  explicit ProfileOperations(ProfileFolder where, ProfileClock clock = SystemProfileClock());

  // Reads the list, creating it on first use: a missing list, or one
  // without profiles, becomes "Profile1" with a fresh settings document
  // from the defaults. A list that cannot be used is kept aside as
  // "ProfileList.ini.broken" and rebuilt from the settings documents found
  // in the folder. Every operation below does this first.
  ProfileResult Open();

  // The list as last read or written.
  const ProfileList& List() const { return list_; }
  const ProfileFolder& Where() const { return where_; }
  std::string ListPath() const;
  // The settings document of profile `index` of the list as last read
  // (empty when there is no such profile).
  std::string DocumentPath(int index) const;
  std::string SelectedDocumentPath() const { return DocumentPath(list_.Selected()); }
  // The selected profile's identifier (empty while the list is empty).
  std::string CurrentUuid() const;

  // Stores the selection. An index outside the list is ignored.
  [[nodiscard]] ProfileResult Select(int index);
  // A new profile from the defaults, named `name` or, without one, the
  // first free "Profile%d". The selection does not change.
  [[nodiscard]] ProfileResult Add(std::optional<std::string> name = {});
  // A new profile with every setting of profile `source`, named `name` or,
  // without one, the source's name followed by " copy" (repeated while taken).
  [[nodiscard]] ProfileResult Copy(int source, std::optional<std::string> name = {});
  [[nodiscard]] ProfileResult Rename(int index, std::string_view name);
  // Removes the profile and its document; refused for the last one. The
  // result's index is the selection afterwards: whoever used the deleted
  // profile's document must switch to SelectedDocumentPath().
  [[nodiscard]] ProfileResult Delete(int index);
  // The profile's document becomes the default document again, with its
  // name and identifier; for the headset the user's custom equaliser names
  // and curves are kept.
  [[nodiscard]] ProfileResult Reset(int index);
  // A new profile from a settings document file, named after the file
  // (without folder and extension), with "(1)", "(2)" ... appended on clashes.
  // A file that is not a settings document of this kind changes nothing.
  [[nodiscard]] ProfileResult Import(const std::string& path);
  // Writes the profile's settings document to `path`, which must not be the
  // list or another profile's document.
  [[nodiscard]] ProfileResult Export(int index, const std::string& path);

 private:
  std::string NewIdentifier() const;
  bool WriteList();
  // The default document with the two name members set.
  std::optional<Json::Value> NewDocument(const std::string& name, const std::string& uuid) const;
  // Writes `document` as the settings document of a new profile, then the
  // list naming it; the document is removed again when the list cannot be written.
  ProfileResult AddProfileDocument(const std::string& name, Json::Value document);
  std::optional<ProfileResult> CheckNewName(const std::optional<std::string>& name, std::string& chosen,
                                            const std::string& fallback) const;
  ProfileList RecoverList();
  bool RepairIdentifiers();
  // Whether `path` names the list or the document of a profile other than `index`.
  bool IsProfileFileOtherThan(const std::string& path, int index) const;

  ProfileFolder where_;
  ProfileClock clock_;
  ProfileList list_;
};

}  // namespace zintor::profiles

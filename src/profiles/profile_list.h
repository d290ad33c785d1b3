#pragma once
// "ProfileList.ini" of a device kind: the kind's named profiles, in the
// order they are shown, and which one is selected. Despite its extension
// the file is a JSON document:
//   {"profilelist": [{"profilename", "profileUUID", "profileislink": 0,
//                     "profilelinkmame": ""}, ...],
//    "profileselect": index}
// Each profile's settings live in the document named by its identifier
// ("profileUUID") plus ".Json" in the same folder.

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::profiles {

// A kind keeps at most this many profiles, and always at least one.
inline constexpr int kMaxProfiles = 50;

struct ProfileEntry {
  std::string name;  // "profilename", UTF-8
  std::string uuid;  // "profileUUID": names the settings document
};

class ProfileList {
 public:
  // Reads a list document. Nothing when it is not a list at all (not an
  // object, or "profilelist" not an array). Elements that are not objects
  // are dropped; a stored selection that is not an index of the list reads
  // as 0. `repaired` (when given) tells whether anything was dropped or
  // corrected. Identifiers are taken as stored; see
  // IsUsableProfileIdentifier.
  static std::optional<ProfileList> FromDocument(const Json::Value& document, bool* repaired = nullptr);
  Json::Value ToDocument() const;

  const std::vector<ProfileEntry>& Entries() const { return entries_; }
  int Size() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  bool IsIndex(int index) const { return index >= 0 && index < Size(); }
  const ProfileEntry& At(int index) const { return entries_.at(static_cast<size_t>(index)); }
  ProfileEntry& At(int index) { return entries_.at(static_cast<size_t>(index)); }

  // The stored selection; always an index of the list unless it is empty.
  int Selected() const { return selected_; }
  // Ignored (false) when `index` is not an index of the list.
  bool Select(int index);

  void Append(ProfileEntry entry) { entries_.push_back(std::move(entry)); }
  // Removes the entry and moves the selection as the user sees it: deleting
  // the selected profile selects the one before it (the first when it was
  // the first); deleting another keeps the selected profile selected.
  void Remove(int index);

  // The first entry whose name matches without regard to case, or -1.
  int FindByName(std::string_view name) const;
  // Whether a name other than entry `except`'s matches.
  bool NameTaken(std::string_view name, int except = -1) const;
  bool UuidTaken(std::string_view uuid) const;

  // ---- names for new profiles ----------------------------------------------
  // "Profile%d" with the smallest free number from 1.
  std::string FreeNewName() const;
  // `source` + " copy", with " copy" appended again while the name is taken.
  std::string FreeCopyName(std::string_view source) const;
  // `base`, then "(1)" appended on a clash, "(2)" appended after that on the
  // next clash, and so on.
  std::string FreeImportName(std::string_view base) const;

 private:
  std::vector<ProfileEntry> entries_;
  int selected_ = 0;
};

}  // namespace zintor::profiles

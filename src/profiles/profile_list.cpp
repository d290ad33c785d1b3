#include "profiles/profile_list.h"

#include "profiles/json_access.h"
#include "profiles/profile_names.h"

namespace zintor::profiles {

std::optional<ProfileList> ProfileList::FromDocument(const Json::Value& document, bool* repaired) {
  bool changed = false;
  const Json::Value& stored = Peek(document, "profilelist");
  if (!stored.isArray()) return std::nullopt;
  ProfileList list;
  for (const Json::Value& element : stored) {
    if (!element.isObject()) {
      changed = true;
      continue;
    }
    const Json::Value& name = Peek(element, "profilename");
    const Json::Value& uuid = Peek(element, "profileUUID");
    changed = changed || !name.isString() || !uuid.isString();
    list.entries_.push_back({TextOf(name), TextOf(uuid)});
  }
  const std::optional<int32_t> selected = Int32Of(Peek(document, "profileselect"));
  if (selected && list.IsIndex(*selected)) {
    list.selected_ = *selected;
  } else {
    changed = changed || !list.Empty();
    list.selected_ = 0;
  }
  if (repaired != nullptr) *repaired = changed;
  return list;
}

Json::Value ProfileList::ToDocument() const {
  Json::Value document(Json::objectValue);
  Json::Value& elements = document["profilelist"] = Json::Value(Json::arrayValue);
  for (const ProfileEntry& entry : entries_) {
    Json::Value element(Json::objectValue);
    element["profilename"] = entry.name;
    element["profileUUID"] = entry.uuid;
    element["profileislink"] = 0;
    element["profilelinkmame"] = "";
    elements.append(std::move(element));
  }
  document["profileselect"] = selected_;
  return document;
}

bool ProfileList::Select(int index) {
  if (!IsIndex(index)) return false;
  selected_ = index;
  return true;
}

void ProfileList::Remove(int index) {
  if (!IsIndex(index)) return;
  entries_.erase(entries_.begin() + index);
  if (index < selected_ || (index == selected_ && selected_ > 0)) --selected_;
  if (!IsIndex(selected_)) selected_ = 0;
}

int ProfileList::FindByName(std::string_view name) const {
  for (int i = 0; i < Size(); ++i) {
    if (SameProfileName(At(i).name, name)) return i;
  }
  return -1;
}

bool ProfileList::NameTaken(std::string_view name, int except) const {
  for (int i = 0; i < Size(); ++i) {
    if (i != except && SameProfileName(At(i).name, name)) return true;
  }
  return false;
}

bool ProfileList::UuidTaken(std::string_view uuid) const {
  for (const ProfileEntry& entry : entries_) {
    if (entry.uuid == uuid) return true;
  }
  return false;
}

std::string ProfileList::FreeNewName() const {
  for (int n = 1;; ++n) {
    std::string name = "Profile" + std::to_string(n);
    if (!NameTaken(name)) return name;
  }
}

std::string ProfileList::FreeCopyName(std::string_view source) const {
  std::string name = std::string(source) + " copy";
  while (NameTaken(name)) name += " copy";
  return name;
}

std::string ProfileList::FreeImportName(std::string_view base) const {
  std::string name(base);
  for (int k = 1; NameTaken(name); ++k) name += "(" + std::to_string(k) + ")";
  return name;
}

}  // namespace zintor::profiles

#include "macros/delete_journal.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "macros/assignment_renumbering.h"
#include "macros/macro_documents.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/profile_identifier.h"
#include "profiles/profile_list.h"

namespace zintor::macros {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// Only the files a delete rewrites, and only inside the folder.
bool IsWritableName(std::string_view name) {
  return profiles::IsUsableProfileIdentifier(name) &&
         (name == kMacroListName || EndsWith(name, profiles::kSettingsExtension));
}

bool IsRemovableName(std::string_view name) {
  return name.empty() || (profiles::IsUsableProfileIdentifier(name) && EndsWith(name, kMacroExtension));
}

std::optional<DeleteJournal> JournalFromDocument(const Json::Value& document) {
  const Json::Value& writes = profiles::Peek(document, "Writes");
  const Json::Value& removed = profiles::Peek(document, "Remove");
  if (!writes.isArray() || !removed.isString() || !IsRemovableName(removed.asString())) return std::nullopt;
  DeleteJournal journal;
  journal.removed = removed.asString();
  for (const Json::Value& write : writes) {
    const std::string file = profiles::TextOf(profiles::Peek(write, "File"));
    const Json::Value& content = profiles::Peek(write, "Document");
    if (!IsWritableName(file) || !content.isObject()) return std::nullopt;
    journal.writes.push_back({file, content});
  }
  return journal;
}

}  // namespace

DeleteJournal PlanMacroDelete(const std::string& folder, int position) {
  DeleteJournal journal;
  const auto list = profiles::ProfileList::FromDocument(
      profiles::LoadJsonDocument(folder + std::string(profiles::kProfileListName)));
  if (!list) return journal;
  std::vector<int> order;
  for (int i = 0; i < list->Size(); ++i) {
    if (i != list->Selected()) order.push_back(i);
  }
  if (list->IsIndex(list->Selected())) order.push_back(list->Selected());
  for (const int i : order) {
    const std::string& uuid = list->At(i).uuid;
    if (!profiles::IsUsableProfileIdentifier(uuid)) continue;
    const std::string file = uuid + std::string(profiles::kSettingsExtension);
    Json::Value document = profiles::LoadJsonDocument(folder + file);
    if (RenumberMacroAssignments(document, position)) journal.writes.push_back({file, std::move(document)});
  }
  return journal;
}

bool WriteDeleteJournal(const std::string& folder, const DeleteJournal& journal) {
  Json::Value document(Json::objectValue);
  Json::Value& writes = document["Writes"] = Json::Value(Json::arrayValue);
  for (const JournalWrite& write : journal.writes) {
    Json::Value element(Json::objectValue);
    element["File"] = write.file;
    element["Document"] = write.document;
    writes.append(std::move(element));
  }
  document["Remove"] = journal.removed;
  return profiles::WriteJsonDocument(folder + std::string(kDeleteJournalName), document);
}

bool ReplayDeleteJournal(const std::string& folder) {
  const std::string path = folder + std::string(kDeleteJournalName);
  const std::optional<DeleteJournal> journal = JournalFromDocument(profiles::LoadJsonDocument(path));
  if (!journal) {
    trace::Printf("%s is not a macro delete journal; set aside", path.c_str());
    profiles::SetAsideBrokenDocument(path);
    return false;
  }
  for (const JournalWrite& write : journal->writes) {
    if (!profiles::WriteJsonDocument(folder + write.file, write.document)) return false;
  }
  if (!journal->removed.empty()) {
    const std::string removed = folder + journal->removed;
    if (unlink(removed.c_str()) != 0 && errno != ENOENT) {
      trace::Printf("cannot remove %s: %s", removed.c_str(), std::strerror(errno));
      return false;
    }
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  return true;
}

}  // namespace zintor::macros

#pragma once
// The macros of one device kind, in its per-user folder: the list
// ("macro.config") and one document per macro. Every operation reads the
// list from disk first and writes it back at once, so the file stays the
// authority when a panel and zintorctl work on the same folder.
//
// A refused operation changes no file. Deleting a macro also renumbers the
// macro assignments of every profile in the folder; the list and the
// profiles are rewritten from a journal written first, so an interrupted
// delete is finished, not half done, the next time the store is used.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "macros/macro_documents.h"
#include "macros/macro_event.h"
#include "profiles/profile_identifier.h"

namespace zintor::macros {

enum class MacroStatus {
  Done,
  Unchanged,           // a rename to the name the macro has, or another macro has (case aside)
  NoSuchMacro,         // the position is not one of the list
  LimitReached,        // there are already kMaxMacros macros
  BlankName,           // a rename to an empty or white-space name ("IsEmpty")
  FileMissing,         // the file to import does not exist
  FileUnreadable,      // the file to import, or the document to export, cannot be read
  NotAMacroDocument,   // the file to import is not a macro document
  StoreFile,           // an export would overwrite the list or a macro's document
  ListUnusable,        // "macro.config" cannot be read and cannot be set aside
  WriteFailed,         // a file could not be written; nothing was changed
};

struct MacroResult {
  MacroStatus status = MacroStatus::Done;
  int index = -1;    // the macro made, changed or deleted
  std::string name;  // its name afterwards
  std::string detail;
  // After a save: the macro holds kMaxRecordedEvents or more events.
  bool atEventLimit = false;
  // After a delete: the settings documents whose key lists changed, the
  // selected profile's last.
  std::vector<std::string> changedProfiles;

  bool Ok() const { return status == MacroStatus::Done; }
};

// The text the rename refusal of a blank name gives, as the panel knows it.
inline constexpr std::string_view kBlankNameResult = "IsEmpty";

// A sentence for a refusal, with the detail.
std::string MacroResultText(const MacroResult& result);

class MacroStore {
 public:
  // `folder` ends with '/'.
  explicit MacroStore(std::string folder, profiles::ProfileClock clock = profiles::SystemProfileClock());

  const std::string& Folder() const { return folder_; }
  std::string ListPath() const;
  // The document of the macro at `position` of the list as last read; empty
  // when there is no such macro or its identifier cannot name a file.
  std::string DocumentPath(int position) const;

  // Reads "macro.config" (finishing an interrupted delete first); a missing
  // or unreadable list is empty.
  const std::vector<MacroEntry>& LoadList();
  // The list as last read or written.
  const std::vector<MacroEntry>& List() const { return list_; }
  int Size() const { return static_cast<int>(list_.size()); }
  bool IsPosition(int position) const { return position >= 0 && position < Size(); }
  // The first macro whose name matches without regard to case, or -1.
  int FindByName(std::string_view name) const;

  // Appends "macro_%d" with the smallest number whose name no macro has
  // (case aside). Its document is written at its first save.
  MacroResult CreateMacro();
  // Appends a macro named after the file (no folder, no extension; "_1",
  // then "_2" ... appended while taken) whose document is a byte copy of
  // the file. The name inside the copy is rewritten at the next save.
  MacroResult ImportMacro(const std::string& sourcePath);
  // Copies the macro's document byte for byte to `destination`; a macro
  // never saved is exported as a document without events.
  MacroResult ExportMacro(int position, const std::string& destination);
  // Renames the macro to `newName` without its outer white space.
  MacroResult RenameMacro(int position, std::string_view newName);
  // Removes the macro and its document. In every profile of the folder a
  // macro assignment of the deleted macro returns to the key's default and
  // one of a later macro moves down by one.
  MacroResult DeleteMacro(int position);

  // The macro's events; empty when its document is missing or has none.
  std::vector<MacroEvent> LoadEvents(int position);
  // Writes the macro's document with its name and identifier from the list.
  MacroResult SaveEvents(int position, std::span<const MacroEvent> events);

 private:
  bool ReadList(MacroResult* failure);
  bool WriteList(const std::vector<MacroEntry>& entries);
  std::string NewIdentifier() const;
  bool IsStoreFile(const std::string& path) const;
  std::string JournalPath() const;
  void FinishInterruptedDelete();

  std::string folder_;
  profiles::ProfileClock clock_;
  std::vector<MacroEntry> list_;
};

// The macro store of the device kind with `typeWord`, in the current user's folder.
MacroStore UserMacroStore(std::string_view typeWord);

}  // namespace zintor::macros

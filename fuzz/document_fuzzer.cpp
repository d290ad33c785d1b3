// A document from anywhere (an imported profile, a damaged list, a macro
// file): parsed by the program's own parser, then checked and read by every
// reader that takes such a document. Nothing may throw, crash or hang.

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "macros/macro_documents.h"
#include "profiles/json_document.h"
#include "profiles/profile_list.h"
#include "profiles/settings_document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zintor;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<Json::Value> document = profiles::ParseJsonDocument(text);
  if (!document) return 0;
  for (const char* kind : {"mouse", "keyboard", "MousePad", "HD", ""}) {
    profiles::ImportDocumentProblem(*document, kind);
    profiles::SettingsDocumentProblem(*document, kind);
  }
  if (const auto list = profiles::ProfileList::FromDocument(*document)) list->ToDocument();
  const auto entries = macros::MacroListFromDocument(*document);
  macros::MacroListDocument(entries);
  const auto events = macros::EventsFromDocument(*document);
  if (!entries.empty()) macros::MacroDocument(entries.front(), events);
  // What is written back is text the parser takes again.
  if (!profiles::ParseJsonDocument(profiles::StyledDocumentText(*document))) __builtin_trap();
  return 0;
}

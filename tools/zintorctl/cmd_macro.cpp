// The macros of a device kind from the command line, on the same folder the
// macro panel uses: list, show, new, rename, delete, import, export. Every
// command reads "macro.config" from disk first, so it works beside a running
// program. Names are matched without regard to case.

#include <json/value.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "kind_arguments.h"
#include "hid/device_identity.h"
#include "macros/event_text.h"
#include "macros/macro_store.h"
#include "profiles/json_document.h"

namespace zintor::ctl {
namespace {

using namespace zintor::macros;
using Words = std::vector<std::string>;


int Refuse(const std::string& what, const MacroResult& result) {
  std::fprintf(stderr, "zintorctl: %s: %s\n", what.c_str(), MacroResultText(result).c_str());
  return kExitFailure;
}

// The position of the macro named `name`, or -1 after a message.
int Find(const MacroStore& store, const std::string& kind, const std::string& name) {
  const int position = store.FindByName(name);
  if (position < 0) std::fprintf(stderr, "zintorctl: no %s macro named '%s'\n", kind.c_str(), name.c_str());
  return position;
}

// Parses the words, reads the kind's list and runs `body` on the macro named
// by the first word.
template <typename Body>
int OnNamedMacro(const Words& args, size_t wordCount, const char* synopsis, Body body) {
  const auto parsed = ParseKindArguments(args, wordCount, wordCount, synopsis);
  if (!parsed) return kExitUsage;
  MacroStore store = UserMacroStore(parsed->kind);
  store.LoadList();
  const int position = Find(store, parsed->kind, parsed->words[0]);
  if (position < 0) return kExitFailure;
  return body(store, position, parsed->words);
}

std::string EventText(const MacroEvent& event) {
  const char* text = EventTextId(event);
  std::string shown = text != nullptr ? text : "(type " + std::to_string(event.type) + ")";
  if (IsMoveEvent(event) || text == nullptr) shown += " " + std::to_string(event.button);
  return shown;
}

int List(Context& context, const Words& args) {
  const auto parsed = ParseKindArguments(args, 0, 0, "macro list");
  if (!parsed) return kExitUsage;
  MacroStore store = UserMacroStore(parsed->kind);
  const std::vector<MacroEntry>& list = store.LoadList();
  if (context.json) {
    Json::Value out(Json::objectValue);
    out["kind"] = parsed->kind;
    out["folder"] = store.Folder();
    Json::Value& macros = out["macros"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < store.Size(); ++i) {
      Json::Value macro(Json::objectValue);
      macro["position"] = i;
      macro["MacroName"] = list[static_cast<size_t>(i)].name;
      macro["Guid"] = list[static_cast<size_t>(i)].guid;
      macro["document"] = store.DocumentPath(i);
      macro["events"] = static_cast<Json::UInt>(store.LoadEvents(i).size());
      macros.append(std::move(macro));
    }
    std::cout << profiles::StyledDocumentText(out);
    return kExitOk;
  }
  for (int i = 0; i < store.Size(); ++i) {
    std::printf("%d %s\t%s\n", i, list[static_cast<size_t>(i)].name.c_str(), list[static_cast<size_t>(i)].guid.c_str());
  }
  return kExitOk;
}

int Show(Context& context, const Words& args) {
  return OnNamedMacro(args, 1, "macro show NAME", [&](MacroStore& store, int position, const Words&) {
    const std::vector<MacroEvent> events = store.LoadEvents(position);
    const MacroEntry& entry = store.List()[static_cast<size_t>(position)];
    if (context.json) {
      Json::Value out = MacroDocument(entry, events);
      out["position"] = position;
      for (Json::ArrayIndex i = 0; i < out["Events"].size(); ++i) out["Events"][i]["text"] = EventText(events[i]);
      std::cout << profiles::StyledDocumentText(out);
      return kExitOk;
    }
    std::printf("macro %d: %s\t%s\n", position, entry.name.c_str(), entry.guid.c_str());
    if (events.empty()) std::printf("no events\n");
    for (size_t i = 0; i < events.size(); ++i) {
      std::printf("%3zu  %-4s  %-28s  %u ms\n", i, events[i].isDown ? "down" : "up", EventText(events[i]).c_str(),
                  static_cast<unsigned>(events[i].delayMs));
    }
    return kExitOk;
  });
}

int New(Context&, const Words& args) {
  const auto parsed = ParseKindArguments(args, 0, 0, "macro new");
  if (!parsed) return kExitUsage;
  MacroStore store = UserMacroStore(parsed->kind);
  const MacroResult result = store.CreateMacro();
  if (!result.Ok()) return Refuse("new", result);
  std::printf("created %s\n", result.name.c_str());
  return kExitOk;
}

int Rename(Context&, const Words& args) {
  return OnNamedMacro(args, 2, "macro rename NAME NEWNAME", [](MacroStore& store, int position, const Words& words) {
    const std::string oldName = store.List()[static_cast<size_t>(position)].name;
    const MacroResult result = store.RenameMacro(position, words[1]);
    if (!result.Ok()) return Refuse("rename " + oldName, result);
    std::printf("renamed %s to %s\n", oldName.c_str(), result.name.c_str());
    return kExitOk;
  });
}

int Delete(Context&, const Words& args) {
  return OnNamedMacro(args, 1, "macro delete NAME", [](MacroStore& store, int position, const Words&) {
    const MacroResult result = store.DeleteMacro(position);
    if (!result.Ok()) return Refuse("delete " + result.name, result);
    std::printf("deleted %s", result.name.c_str());
    if (!result.changedProfiles.empty()) {
      std::printf("; key assignments renumbered in %zu profile%s", result.changedProfiles.size(),
                  result.changedProfiles.size() == 1 ? "" : "s");
    }
    std::printf("\n");
    return kExitOk;
  });
}

int Import(Context&, const Words& args) {
  const auto parsed = ParseKindArguments(args, 1, 1, "macro import FILE");
  if (!parsed) return kExitUsage;
  MacroStore store = UserMacroStore(parsed->kind);
  const MacroResult result = store.ImportMacro(parsed->words[0]);
  if (!result.Ok()) return Refuse("import", result);
  std::printf("imported %s as %s\n", parsed->words[0].c_str(), result.name.c_str());
  return kExitOk;
}

int Export(Context&, const Words& args) {
  return OnNamedMacro(args, 2, "macro export NAME FILE", [](MacroStore& store, int position, const Words& words) {
    const MacroResult result = store.ExportMacro(position, words[1]);
    const std::string& name = store.List()[static_cast<size_t>(position)].name;
    if (!result.Ok()) return Refuse("export " + name, result);
    std::printf("exported %s to %s\n", name.c_str(), words[1].c_str());
    return kExitOk;
  });
}

const KindSubcommand kSubcommands[] = {
    {"list", "macro list [--kind KIND]", List},
    {"show", "macro show NAME [--kind KIND]", Show},
    {"new", "macro new [--kind KIND]", New},
    {"rename", "macro rename NAME NEWNAME [--kind KIND]", Rename},
    {"delete", "macro delete NAME [--kind KIND]", Delete},
    {"import", "macro import FILE [--kind KIND]", Import},
    {"export", "macro export NAME FILE [--kind KIND]", Export},
};

int RunMacro(Context& context, const Words& args) {
  return RunKindSubcommand(context, args, kSubcommands);
}

}  // namespace

const CommandRegistration kMacroCommand{
    {"macro",
     "macro list|show|new|rename|delete|import|export ... [--kind KIND]\n"
     "                        the macros of a device kind (zintorctl macro for details)",
     RunMacro}};

}  // namespace zintor::ctl

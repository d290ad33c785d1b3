// The profile operations of a device kind from the command line. Every
// command reads the kind's "ProfileList.ini" from the user's folder (making
// it on first use), so it works beside a running program: the list on disk
// is the authority. Names are matched without regard to case.

#include "cmd_profile_list.h"

#include "kind_arguments.h"

#include <json/value.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "hid/device_identity.h"
#include "profiles/json_document.h"
#include "profiles/profile_operations.h"

namespace zintor::ctl {
namespace {

using namespace zintor::profiles;


int Refuse(const std::string& what, const ProfileResult& result) {
  std::fprintf(stderr, "zintorctl: %s: %s\n", what.c_str(), ProfileResultText(result).c_str());
  return kExitFailure;
}

// The kind's profiles, read (and made on first use). A list that had to be
// rebuilt is reported: the user may want the set-aside copy.
std::optional<ProfileOperations> OpenKind(const std::string& kind) {
  ProfileOperations operations(UserProfileFolder(kind));
  const ProfileResult opened = operations.Open();
  if (const std::string note = operations.TakeListRebuiltNote(); !note.empty()) {
    std::fprintf(stderr, "zintorctl: %s\n", note.c_str());
  }
  if (!opened.Ok()) {
    Refuse(operations.ListPath(), opened);
    return std::nullopt;
  }
  return operations;
}

// Whether `path` names the file standard output is open on.
bool IsStandardOutput(const std::string& path) {
  struct stat named{};
  struct stat output{};
  return stat(path.c_str(), &named) == 0 && fstat(STDOUT_FILENO, &output) == 0 && named.st_dev == output.st_dev &&
         named.st_ino == output.st_ino;
}

// The index of the profile named `name`, or -1 after a message.
int Find(const ProfileOperations& operations, const std::string& name) {
  const int index = operations.List().FindByName(name);
  if (index < 0) {
    std::fprintf(stderr, "zintorctl: no %s profile named '%s'\n", operations.Where().typeWord.c_str(),
                 name.c_str());
  }
  return index;
}

const std::string& NameAt(const ProfileOperations& operations, int index) { return operations.List().At(index).name; }

using Words = std::vector<std::string>;

// Parses NAME and the further words (`minWords` to `maxWords` in all),
// opens the kind and runs `body` on the profile named NAME.
template <typename Body>
int OnNamedProfile(const Words& args, size_t minWords, size_t maxWords, const char* synopsis, Body body) {
  const auto parsed = ParseKindArguments(args, minWords, maxWords, synopsis);
  if (!parsed) return kExitUsage;
  auto operations = OpenKind(parsed->kind);
  if (!operations) return kExitFailure;
  const int index = Find(*operations, parsed->words[0]);
  if (index < 0) return kExitFailure;
  return body(*operations, index, parsed->words);
}

}  // namespace

int RunListProfiles(Context& context, const std::vector<std::string>& args) {
  const auto parsed = ParseKindArguments(args, 0, 0, "profile list");
  if (!parsed) return kExitUsage;
  auto operations = OpenKind(parsed->kind);
  if (!operations) return kExitFailure;
  const ProfileList& list = operations->List();
  if (context.json) {
    Json::Value out(Json::objectValue);
    out["kind"] = parsed->kind;
    out["folder"] = operations->Where().folder;
    out["profileselect"] = list.Selected();
    Json::Value& profiles = out["profiles"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < list.Size(); ++i) {
      Json::Value profile(Json::objectValue);
      profile["profilename"] = list.At(i).name;
      profile["profileUUID"] = list.At(i).uuid;
      profile["document"] = operations->DocumentPath(i);
      profile["selected"] = i == list.Selected();
      profiles.append(std::move(profile));
    }
    std::cout << StyledDocumentText(out);
    return kExitOk;
  }
  for (int i = 0; i < list.Size(); ++i) {
    std::printf("%s %s\t%s\n", i == list.Selected() ? "*" : " ", list.At(i).name.c_str(), list.At(i).uuid.c_str());
  }
  return kExitOk;
}

int RunSelectProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 1, 1, "profile select NAME", [](ProfileOperations& operations, int index, const Words&) {
    const ProfileResult result = operations.Select(index);
    if (!result.Ok()) return Refuse("select " + NameAt(operations, index), result);
    std::printf("selected %s\n", NameAt(operations, index).c_str());
    return kExitOk;
  });
}

int RunAddProfile(Context&, const std::vector<std::string>& args) {
  const auto parsed = ParseKindArguments(args, 0, 1, "profile add [NAME]");
  if (!parsed) return kExitUsage;
  auto operations = OpenKind(parsed->kind);
  if (!operations) return kExitFailure;
  std::optional<std::string> name;
  if (!parsed->words.empty()) name = parsed->words[0];
  const ProfileResult result = operations->Add(name);
  if (!result.Ok()) return Refuse("add", result);
  std::printf("added %s\n", NameAt(*operations, result.index).c_str());
  return kExitOk;
}

int RunCopyProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 1, 2, "profile copy NAME [NEWNAME]", [](ProfileOperations& operations, int source,
                                                                   const Words& words) {
    std::optional<std::string> name;
    if (words.size() > 1) name = words[1];
    const std::string sourceName = NameAt(operations, source);
    const ProfileResult result = operations.Copy(source, name);
    if (!result.Ok()) return Refuse("copy " + sourceName, result);
    std::printf("copied %s to %s\n", sourceName.c_str(), NameAt(operations, result.index).c_str());
    return kExitOk;
  });
}

int RunRenameProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 2, 2, "profile rename NAME NEWNAME", [](ProfileOperations& operations, int index,
                                                                   const Words& words) {
    const std::string oldName = NameAt(operations, index);
    const ProfileResult result = operations.Rename(index, words[1]);
    if (!result.Ok()) return Refuse("rename " + oldName, result);
    std::printf("renamed %s to %s\n", oldName.c_str(), NameAt(operations, index).c_str());
    return kExitOk;
  });
}

int RunDeleteProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 1, 1, "profile delete NAME", [](ProfileOperations& operations, int index, const Words&) {
    const std::string name = NameAt(operations, index);
    const ProfileResult result = operations.Delete(index);
    if (!result.Ok()) return Refuse("delete " + name, result);
    std::printf("deleted %s; selected %s\n", name.c_str(), NameAt(operations, result.index).c_str());
    return kExitOk;
  });
}

int RunResetProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 1, 1, "profile reset NAME", [](ProfileOperations& operations, int index, const Words&) {
    const ProfileResult result = operations.Reset(index);
    if (!result.Ok()) return Refuse("reset " + NameAt(operations, index), result);
    std::printf("reset %s to the defaults\n", NameAt(operations, index).c_str());
    return kExitOk;
  });
}

int RunExportProfile(Context&, const std::vector<std::string>& args) {
  return OnNamedProfile(args, 2, 2, "profile export NAME FILE", [](ProfileOperations& operations, int index,
                                                                const Words& words) {
    // "-" is standard output, as for most commands that write a file.
    const std::string target = words[1] == "-" ? std::string("/dev/stdout") : words[1];
    const bool toStandardOutput = IsStandardOutput(target);
    if (toStandardOutput) std::fflush(stdout);
    const ProfileResult result = operations.Export(index, target);
    if (!result.Ok()) return Refuse("export " + NameAt(operations, index), result);
    // The document alone goes to standard output; the confirmation then goes beside it.
    std::fprintf(toStandardOutput ? stderr : stdout, "exported %s to %s\n", NameAt(operations, index).c_str(),
                 words[1].c_str());
    return kExitOk;
  });
}

int RunImportProfile(Context&, const std::vector<std::string>& args) {
  const auto parsed = ParseKindArguments(args, 1, 1, "profile import FILE");
  if (!parsed) return kExitUsage;
  auto operations = OpenKind(parsed->kind);
  if (!operations) return kExitFailure;
  const ProfileResult result = operations->Import(parsed->words[0]);
  if (!result.Ok()) return Refuse("import", result);
  std::printf("imported %s as %s\n", parsed->words[0].c_str(), NameAt(*operations, result.index).c_str());
  return kExitOk;
}

}  // namespace zintor::ctl

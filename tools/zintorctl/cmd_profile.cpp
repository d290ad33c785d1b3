// zintorctl profile SUBCOMMAND ...: profile documents and the profiles of a kind.
//   profile show FILE [--kind WORD]   the settings of a profile document as the program reads them
//   profile list|select|add|...       the kind's profiles (cmd_profile_list.cpp)

#include <json/value.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cmd_profile_list.h"
#include "kind_arguments.h"
#include "commands.h"
#include "hid/device_identity.h"
#include "profiles/hs6533_profiledata.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/keyboard_profiledata.h"
#include "profiles/mouse_profiledata.h"
#include "profiles/record_fields.h"

namespace zintor::ctl {
namespace {

using namespace zintor::profiles;

const std::string kMouseWord = hid::TypeWordForKind(hid::kKindMouse);
const std::string kKeyboardWord = hid::TypeWordForKind(hid::kKindKeyboard);
const std::string kMousePadWord = hid::TypeWordForKind(hid::kKindMousePad);
const std::string kHeadsetWord = hid::TypeWordForKind(hid::kKindHeadset);

bool IsTypeWord(const std::string& word) {
  return word == kMouseWord || word == kKeyboardWord || word == kMousePadWord || word == kHeadsetWord;
}

// The kind whose groups the element carries; a mouse pad carries only the common ones.
std::string InferKind(const Json::Value& element) {
  auto has = [&](const char* key) { return !Peek(element, key).isNull(); };
  if (has("DPIStages") || has("ReportStages") || has("DoubleClickTime")) return kMouseWord;
  if (has("CustomLightMode") || has("AudioLightInfo")) return kKeyboardWord;
  if (has("SystemSetStages") || has("EQHzValueInfo") || has("CustomEQNameInfo")) return kHeadsetWord;
  const Json::Value& system = Peek(element, "SystemStages");
  if (!Peek(system, "Repeat").isNull()) return kKeyboardWord;
  if (!system.isNull()) return kMouseWord;
  return kMousePadWord;
}

template <typename Record, typename Field, size_t N>
Json::Value Decoded(const FieldTable<Record, Field, N>& table, const Record& record) {
  Json::Value out(Json::objectValue);
  WriteFields(out, table, record);
  return out;
}

std::string AssignmentText(const keys::KeyAssignment& assignment) {
  char text[16];
  std::snprintf(text, sizeof text, "%02x %02x %02x", assignment.type, assignment.param1, assignment.param2);
  return text;
}

std::string ColorText(const LIGHT_COLOR& color) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.red, color.green, color.blue, color.alpha);
  return text;
}

Json::Value IntArray(const std::vector<int32_t>& values) {
  Json::Value out(Json::arrayValue);
  for (const int32_t value : values) out.append(value);
  return out;
}

// The groups every kind has.
void DecodeCommon(CBasicProfiledata& profile, Json::Value& out) {
  out["LightInfo"] = Decoded(kLightInfoFields, profile.GetLightInfo());
  Json::Value& list = out["LightList"] = Json::Value(Json::arrayValue);
  for (const LIGHT_INFO& mode : profile.GetLightList()) {
    Json::Value element = Decoded(kLightListFields, mode);
    element["present"] = mode.present;
    list.append(element);
  }
  Json::Value& keyList = out["KeyList"] = Json::Value(Json::arrayValue);
  for (const keys::KeyRecord& key : profile.GetKeyList()) {
    Json::Value element(Json::objectValue);
    element["Assignment"] = AssignmentText(key.current);
    element["DefaultAssignment"] = AssignmentText(key.defaultValue);
    keyList.append(element);
  }
}

void DecodeMouse(CMouseProfiledata& profile, Json::Value& out) {
  Json::Value& dpi = out["DPIStages"] = Json::Value(Json::objectValue);
  dpi["StageDPIs"] = Json::Value(Json::arrayValue);
  for (const DPI_STAGE& stage : profile.GetDpiStages()) {
    Json::Value element = Decoded(kDpiStageByteFields, stage);
    WriteFields(element, kDpiStageResolutionFields, stage);
    dpi["StageDPIs"].append(element);
  }
  dpi["StageActive"] = profile.GetActiveDpiStage();
  const MOUSE_SYSTEM_STAGES system = profile.GetMouseSystemStages();
  out["SystemStages"] = Decoded(kMouseSystemStageFields, system);
  out["ReportStages"]["StageActive"] = system.reportRateStage;
}

void DecodeKeyboard(CKeyboardProfiledata& profile, const Json::Value& element, Json::Value& out) {
  out["AudioLightInfo"] = Decoded(kAudioLightInfoFields, profile.GetAudioLightInfo());
  out["SystemStages"] = Decoded(kKeyboardSystemStageFields, profile.GetKeyboardSystemStages());
  Json::Value& custom = out["CustomLightMode"] = Json::Value(Json::objectValue);
  custom["CustomLightModeGroupIndex"] = profile.GetCustomLightGroupIndex();
  const Json::Value& groups = Peek(Peek(element, "CustomLightMode"), "LightColorInfo");
  custom["LightColorInfo"] = Json::Value(Json::arrayValue);
  for (Json::ArrayIndex group = 0; groups.isArray() && group < groups.size(); ++group) {
    const auto count = static_cast<int32_t>(PeekAt(groups, group).size());
    Json::Value colors(Json::arrayValue);
    for (const LIGHT_COLOR& color : profile.GetCustomLightColors(static_cast<int32_t>(group), count)) {
      colors.append(ColorText(color));
    }
    custom["LightColorInfo"].append(colors);
  }
}

void DecodeHeadset(CHs6533Profiledata& profile, Json::Value& out) {
  out["SystemSetStages"] = Decoded(kHeadsetSystemStageFields, profile.GetHeadsetSystemStages());
  Json::Value& curves = out["EQHzValueInfo"] = Json::Value(Json::arrayValue);
  curves.append(Json::Value());  // row 0 is never used
  for (int32_t type = 1; type < kCustomEqType; ++type) curves.append(IntArray(profile.GetEqValues(type)));
  Json::Value& custom = out["CustomEQ"] = Json::Value(Json::arrayValue);
  const std::vector<std::string> names = profile.GetCustomEqNames();
  for (size_t i = 0; i < names.size(); ++i) {
    Json::Value curve(Json::objectValue);
    curve["Name"] = names[i];
    curve["values"] = IntArray(profile.GetCustomEqValues(static_cast<int32_t>(i)));
    custom.append(curve);
  }
}

// Decodes one device element through the profile data of its kind; nothing is written.
Json::Value DecodeElement(const std::string& kind, int32_t index, const Json::Value& element) {
  Json::Value out(Json::objectValue);
  out["index"] = index;
  out["kind"] = kind;
  auto prepare = [&](CBasicProfiledata& profile) {
    profile.SetDeviceIndex(index);
    profile.AdoptDevice(element);
    DecodeCommon(profile, out);
  };
  if (kind == kMouseWord) {
    CMouseProfiledata profile;
    prepare(profile);
    DecodeMouse(profile, out);
  } else if (kind == kKeyboardWord) {
    CKeyboardProfiledata profile;
    prepare(profile);
    DecodeKeyboard(profile, element, out);
  } else if (kind == kHeadsetWord) {
    CHs6533Profiledata profile;
    prepare(profile);
    DecodeHeadset(profile, out);
  } else {
    CBasicProfiledata profile;
    prepare(profile);
  }
  return out;
}

// ---- text form ---------------------------------------------------------------

std::string ScalarText(const Json::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNull()) return "-";
  std::string text = value.toStyledString();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool IsFlat(const Json::Value& value) {
  for (const Json::Value& member : value) {
    if (member.isObject() || member.isArray()) return false;
  }
  return true;
}

std::string FlatText(const Json::Value& value) {
  std::string text;
  if (value.isObject()) {
    for (const std::string& name : value.getMemberNames()) {
      if (!text.empty()) text += ' ';
      text += name + '=' + ScalarText(value[name]);
    }
  } else {
    for (const Json::Value& member : value) {
      if (!text.empty()) text += ' ';
      text += ScalarText(member);
    }
  }
  return text;
}

void PrintValue(const std::string& label, const Json::Value& value, int depth) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  if (!value.isObject() && !value.isArray()) {
    std::printf("%s%s: %s\n", indent.c_str(), label.c_str(), ScalarText(value).c_str());
  } else if (IsFlat(value)) {
    std::printf("%s%s: %s\n", indent.c_str(), label.c_str(), value.empty() ? "none" : FlatText(value).c_str());
  } else {
    std::printf("%s%s:\n", indent.c_str(), label.c_str());
    if (value.isObject()) {
      for (const std::string& name : value.getMemberNames()) PrintValue(name, value[name], depth + 1);
    } else {
      for (Json::ArrayIndex i = 0; i < value.size(); ++i) PrintValue(std::to_string(i), value[i], depth + 1);
    }
  }
}

// ---- show ----------------------------------------------------------------------

const char* StateText(DocumentState state) {
  switch (state) {
    case DocumentState::Missing: return "no such file";
    case DocumentState::Unreadable: return "cannot be read";
    case DocumentState::Invalid: return "not a JSON document";
    case DocumentState::Loaded: return "loaded";
  }
  return "";
}

int Show(Context& context, const std::vector<std::string>& args) {
  std::string file;
  std::string kind;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--kind" && i + 1 < args.size()) {
      kind = args[++i];
    } else if (file.empty()) {
      file = args[i];
    } else {
      file.clear();
      break;
    }
  }
  if (file.empty() || (!kind.empty() && !IsTypeWord(kind))) {
    std::fprintf(stderr, "usage: zintorctl profile show FILE [--kind mouse|keyboard|MousePad|HD]\n");
    return kExitUsage;
  }
  const LoadedDocument document = LoadJsonDocumentWithState(file, DocumentKind::Settings, Links::Follow);
  if (document.state != DocumentState::Loaded) {
    if (document.state == DocumentState::Unreadable && !document.detail.empty()) {
      std::fprintf(stderr, "zintorctl: %s\n", document.detail.c_str());
    } else {
      std::fprintf(stderr, "zintorctl: %s: %s\n", file.c_str(), StateText(document.state));
    }
    return kExitFailure;
  }
  if (!IsUsableSettingsDocument(document.root) || document.root.isNull()) {
    std::fprintf(stderr, "zintorctl: %s: not a settings document\n", file.c_str());
    return kExitFailure;
  }
  Json::Value shown(Json::objectValue);
  shown["profilename"] = TextOf(Peek(document.root, "profilename"));
  shown["profileUUID"] = TextOf(Peek(document.root, "profileUUID"));
  Json::Value& devices = shown["Device"] = Json::Value(Json::arrayValue);
  const Json::Value& stored = Peek(document.root, "Device");
  for (Json::ArrayIndex i = 0; i < stored.size() && IsDocumentIndex(i); ++i) {
    const Json::Value& element = stored[i];
    if (!element.isObject()) continue;
    devices.append(DecodeElement(kind.empty() ? InferKind(element) : kind, static_cast<int32_t>(i), element));
  }
  if (context.json) {
    std::cout << StyledDocumentText(shown);
    return kExitOk;
  }
  if (!shown["profilename"].asString().empty()) std::printf("profile: %s\n", shown["profilename"].asCString());
  if (!shown["profileUUID"].asString().empty()) std::printf("identifier: %s\n", shown["profileUUID"].asCString());
  if (devices.empty()) std::printf("no device settings\n");
  for (const Json::Value& device : devices) {
    std::printf("device %d (%s)\n", device["index"].asInt(), device["kind"].asCString());
    for (const std::string& name : device.getMemberNames()) {
      if (name != "index" && name != "kind") PrintValue(name, device[name], 1);
    }
  }
  return kExitOk;
}

const KindSubcommand kSubcommands[] = {
    {"show", "profile show FILE [--kind mouse|keyboard|MousePad|HD]", Show},
    {"list", "profile list [--kind KIND]", RunListProfiles},
    {"select", "profile select NAME [--kind KIND]", RunSelectProfile},
    {"add", "profile add [NAME] [--kind KIND]", RunAddProfile},
    {"copy", "profile copy NAME [NEWNAME] [--kind KIND]", RunCopyProfile},
    {"rename", "profile rename NAME NEWNAME [--kind KIND]", RunRenameProfile},
    {"delete", "profile delete NAME [--kind KIND]", RunDeleteProfile},
    {"reset", "profile reset NAME [--kind KIND]", RunResetProfile},
    {"export", "profile export NAME FILE [--kind KIND]", RunExportProfile},
    {"import", "profile import FILE [--kind KIND]", RunImportProfile},
};

}  // namespace

int RunProfile(Context& context, const std::vector<std::string>& args) {
  return RunKindSubcommand(context, args, kSubcommands);
}

const CommandRegistration kProfileCommand{
    {"profile",
     "profile show FILE     the settings of a profile document as the program reads them\n"
     "  profile list|select|add|copy|rename|delete|reset|export|import ... [--kind KIND]\n"
     "                        the profiles of a device kind (zintorctl profile for details)",
     RunProfile}};

}  // namespace zintor::ctl

#include "profiles/basic_profiledata.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/folders.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"
#include "profiles/profile_list.h"
#include "profiles/record_fields.h"

namespace zintor::profiles {
namespace {

// "Device"[index] of `document` when it is an object, else null.
const Json::Value& DeviceElementOf(const Json::Value& document, int32_t index) {
  const Json::Value& element = PeekAt(Peek(document, "Device"), index);
  return element.isObject() ? element : Json::Value::nullSingleton();
}

// Puts `element` at "Device"[index] of `document`, making the document an
// object and "Device" an array when they are not.
void PutDeviceElement(Json::Value& document, int32_t index, const Json::Value& element) {
  Json::Value* slot = Element(Member(AsObject(document), "Device", Json::arrayValue), index, Json::objectValue);
  if (slot != nullptr) *slot = element;
}

std::vector<keys::KeyRecord> ReadKeyList(Json::Value& element) {
  std::vector<keys::KeyRecord> list;
  Json::Value& group = Member(element, "KeyList", Json::arrayValue);
  for (Json::ArrayIndex i = 0; i < group.size(); ++i) {
    Json::Value& item = group[i];
    const auto keyIndex = static_cast<uint16_t>(i);
    keys::KeyRecord record;
    record.current =
        keys::KeyAssignment::FromStoredInteger(static_cast<uint32_t>(IntOf(Touch(item, "Assignment"))), keyIndex);
    record.defaultValue = keys::KeyAssignment::FromStoredInteger(
        static_cast<uint32_t>(IntOf(Touch(item, "DefaultAssignment"))), keyIndex);
    list.push_back(record);
  }
  return list;
}

void WriteKeyList(Json::Value& element, const std::vector<keys::KeyRecord>& list) {
  Json::Value& group = Member(element, "KeyList", Json::arrayValue);
  for (size_t i = 0; i < list.size(); ++i) {
    Json::Value* item = Element(group, static_cast<int64_t>(i), Json::objectValue);
    if (item == nullptr) {
      trace::Printf("key list of %zu keys cut at %lld", list.size(), static_cast<long long>(kMaxDocumentIndex));
      return;
    }
    AsObject(*item)["Assignment"] = static_cast<Json::Int>(list[i].current.ToStoredInteger());
  }
}

// Whether the list in the folder of the settings document at `path` exists
// and no longer names the document's profile.
bool DeletedFromItsList(const std::string& path) {
  const std::string folder = platform::FolderOf(path);
  std::string uuid = path.substr(folder.size());
  if (!uuid.ends_with(kSettingsExtension)) return false;
  uuid.resize(uuid.size() - kSettingsExtension.size());
  const LoadedDocument list = LoadJsonDocumentWithState(folder + std::string(kProfileListName), DocumentKind::ProfileList);
  if (list.state != DocumentState::Loaded) return false;
  const std::optional<ProfileList> entries = ProfileList::FromDocument(list.root);
  return entries && !entries->UuidTaken(uuid);
}

}  // namespace

bool IsUsableSettingsDocument(const Json::Value& root) {
  if (root.isNull()) return true;
  if (!root.isObject()) return false;
  const Json::Value& devices = Peek(root, "Device");
  return devices.isNull() || devices.isArray();
}

// ---- the virtual operations ----------------------------------------------------

bool CBasicProfiledata::Save() {
  // The selected profile's document exists from its selection on (LoadDevice
  // writes it). When it is gone and the list beside it no longer names it,
  // the profile was deleted, here or by zintorctl: writing would bring back a
  // document that no list names. When the list still names it (or is gone
  // too: the folder was cleaned), the document is written again.
  struct stat info{};
  if (!filePath_.empty() && lstat(filePath_.c_str(), &info) != 0 && errno == ENOENT &&
      DeletedFromItsList(filePath_)) {
    trace::Printf("profile document %s was deleted; not written again", filePath_.c_str());
    lastSaveError_ = "the profile of " + filePath_ + " was deleted";
    return false;
  }
  return SaveDevice(device_, filePath_);
}

bool CBasicProfiledata::SaveDevice(const Json::Value& deviceValue, const std::string& path) {
  lastSaveError_.clear();
  if (!deviceValue.isObject() || Peek(deviceValue, "KeyList").isNull()) {
    // The settings came from the default document when the profile had none.
    lastSaveError_ = "there are no settings to save: the default settings " +
                     (defaultPath_.empty() ? std::string("are not known") : "in " + defaultPath_ + " cannot be used");
    return false;
  }
  if (path.empty()) {
    lastSaveError_ = "no profile document is selected";
    return false;
  }
  if (!IsDocumentIndex(deviceIndex_)) {
    trace::Printf("device index %d refused; %s not written", deviceIndex_, path.c_str());
    lastSaveError_ = "device index " + std::to_string(deviceIndex_) + " is not one a document holds";
    return false;
  }
  std::optional<Json::Value> document = LoadDocumentForUpdate(path, IsUsableSettingsDocument, &lastSaveError_);
  if (!document) return false;
  PutDeviceElement(*document, deviceIndex_, deviceValue);
  return WriteJsonDocument(path, *document, &lastSaveError_);
}

bool CBasicProfiledata::SaveSecondary(const std::string& path) { return SaveDevice(secondaryDevice_, path); }

bool CBasicProfiledata::WriteDocument(const Json::Value& value, const std::string& path) {
  return WriteJsonDocument(path, value);
}

// ---- paths and loading ---------------------------------------------------------

void CBasicProfiledata::SetFilePath(const std::string& path) {
  if (!path.empty()) filePath_ = path;
}

void CBasicProfiledata::SetDefaultPath(const std::string& path) {
  if (!path.empty()) defaultPath_ = path;
}

Json::Value CBasicProfiledata::LoadElement(const std::string& path) {
  if (!IsDocumentIndex(deviceIndex_)) {
    trace::Printf("device index %d refused; %s not read", deviceIndex_, path.c_str());
    return Json::Value();
  }
  // nullopt: an unusable document that could not be set aside; it is then
  // neither read nor overwritten.
  std::optional<Json::Value> document = LoadDocumentForUpdate(path, IsUsableSettingsDocument);
  if (document) {
    const Json::Value& element = DeviceElementOf(*document, deviceIndex_);
    if (!element.isNull()) return element;
  }
  const Json::Value defaults = LoadJsonDocument(defaultPath_, DocumentKind::Settings, Links::Follow);
  Json::Value element = DeviceElementOf(defaults, deviceIndex_);
  if (document && !path.empty()) {
    PutDeviceElement(*document, deviceIndex_, element);
    WriteJsonDocument(path, *document);
  }
  return element;
}

Json::Value CBasicProfiledata::LoadDevice(const std::string& path) {
  device_ = LoadElement(path);
  return device_;
}

Json::Value CBasicProfiledata::LoadSecondaryDevice(const std::string& path) {
  secondaryDevice_ = LoadElement(path);
  return secondaryDevice_;
}

Json::Value CBasicProfiledata::LoadConfig(const std::string& path) {
  configDocument_ = LoadJsonDocument(path, DocumentKind::LightingConfig);
  return configDocument_;
}

// ---- groups --------------------------------------------------------------------

LIGHT_INFO CBasicProfiledata::GetLightInfo() {
  lightInfo_ = ReadGroup(device_, "LightInfo", kLightInfoFields);
  return lightInfo_;
}

void CBasicProfiledata::SetLightInfo(const LIGHT_INFO& info) {
  lightInfo_ = info;
  WriteGroup(device_, "LightInfo", kLightInfoFields, info);
}

AUDIO_LIGHT_INFO CBasicProfiledata::GetAudioLightInfo() {
  audioLightInfo_ = ReadGroup(device_, "AudioLightInfo", kAudioLightInfoFields);
  return audioLightInfo_;
}

void CBasicProfiledata::SetAudioLightInfo(const AUDIO_LIGHT_INFO& info) {
  audioLightInfo_ = info;
  WriteGroup(device_, "AudioLightInfo", kAudioLightInfoFields, info);
}

std::vector<LIGHT_INFO> CBasicProfiledata::GetLightList() {
  std::vector<LIGHT_INFO> list;
  Json::Value& group = Member(device_, "LightList", Json::arrayValue);
  for (Json::ArrayIndex i = 0; i < group.size(); ++i) {
    Json::Value& element = group[i];
    LIGHT_INFO info;
    if (element.isObject()) {
      ReadFields(element, kLightListFields, info);
      info.present = 1;
    }
    list.push_back(info);
  }
  lightList_ = list;
  return list;
}

std::vector<LIGHT_EFFECT_STEP> CBasicProfiledata::GetLightEffects() {
  lightEffects_.clear();
  if (configDocument_.isNull()) return lightEffects_;
  const Json::Value& entry = PeekAt(PeekAt(Peek(configDocument_, "LightInfo"), deviceIndex_), lightInfo_.mode);
  lightEffects_ = LoadLightEffectSteps(TextOf(Peek(entry, "Guid")));
  return lightEffects_;
}

std::vector<keys::KeyRecord> CBasicProfiledata::GetKeyList() {
  keyList_ = ReadKeyList(device_);
  return keyList_;
}

void CBasicProfiledata::SetKeyList(const std::vector<keys::KeyRecord>& list) {
  keyList_ = list;
  WriteKeyList(device_, list);
}

std::vector<keys::KeyRecord> CBasicProfiledata::GetSecondaryKeyList() {
  secondaryKeyList_ = ReadKeyList(secondaryDevice_);
  return secondaryKeyList_;
}

void CBasicProfiledata::SetSecondaryKeyList(const std::vector<keys::KeyRecord>& list) {
  secondaryKeyList_ = list;
  WriteKeyList(secondaryDevice_, list);
}

}  // namespace zintor::profiles

#pragma once
// The profile data of one device object: its element of the selected
// profile's settings document ("Device"[deviceIndex]), turned into records
// on reading and written back by the setters. Only the virtual operations and
// LoadDevice write files; readers and setters change the in-memory element.
//
// Every reader yields its defaults when the element or its group is null,
// absent or of the wrong type, and stores what it yields as the in-memory
// record. As with jsoncpp's index operator, reading an absent group leaves a
// null member of that name in the element, which a later save writes.

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keys/key_assignment.h"
#include "profiles/profile_records.h"

namespace zintor::profiles {

class CBasicProfiledata {
 public:
  CBasicProfiledata() = default;
  virtual ~CBasicProfiledata() = default;

  CBasicProfiledata(const CBasicProfiledata&) = delete;
  CBasicProfiledata& operator=(const CBasicProfiledata&) = delete;

  // ---- the virtual operations (the same in every kind) ----------------------

  // SaveDevice(device, filePath). A document that has disappeared is
  // written again, unless the profile list beside it no longer names it: a
  // profile deleted through the program is not brought back by a late save.
  virtual bool Save();
  // Rewrites "Device"[deviceIndex] of the document at `path` with
  // `deviceValue`, keeping every other member; writes nothing when the
  // element has no "KeyList". A document at `path` that cannot be used is
  // kept aside (see LoadDocumentForUpdate) before the new one is written.
  // True when the document was written.
  virtual bool SaveDevice(const Json::Value& deviceValue, const std::string& path);
  // SaveDevice(secondaryDevice, path).
  virtual bool SaveSecondary(const std::string& path);
  // Why the last Save or SaveDevice wrote nothing, as a sentence (empty after a success).
  const std::string& LastSaveError() const { return lastSaveError_; }
  // Writes `value` as a document at `path`.
  virtual bool WriteDocument(const Json::Value& value, const std::string& path);

  // ---- paths and loading -----------------------------------------------------

  // An empty text leaves the path as it was.
  void SetFilePath(const std::string& path);
  const std::string& GetFilePath() const { return filePath_; }
  // An empty text leaves the path as it was.
  void SetDefaultPath(const std::string& path);
  const std::string& GetDefaultPath() const { return defaultPath_; }
  void SetConfigPath(const std::string& path) { configPath_ = path; }
  const std::string& GetConfigPath() const { return configPath_; }
  // Indexes outside 0..kMaxDocumentIndex-1 are kept but refused on use: the
  // element then reads as null and nothing is written.
  void SetDeviceIndex(int32_t index) { deviceIndex_ = index; }
  int32_t GetDeviceIndex() const { return deviceIndex_; }

  // Loads this device's element of the document at `path` into `device`.
  // When the document has none, the element of the default document is
  // copied into it and the document is written back (created when missing).
  // Returns a copy of the element.
  Json::Value LoadDevice(const std::string& path);
  // The same into `secondaryDevice`, for operations that sweep over profiles.
  Json::Value LoadSecondaryDevice(const std::string& path);
  // Loads the lighting configuration document; returns a copy.
  Json::Value LoadConfig(const std::string& path);

  const Json::Value& Device() const { return device_; }
  const Json::Value& SecondaryDevice() const { return secondaryDevice_; }
  // Takes `element` as this device's element without reading or writing any
  // file, for tools that only decode a document.
  void AdoptDevice(Json::Value element) { device_ = std::move(element); }

  // ---- groups ----------------------------------------------------------------

  // "LightInfo"; fields 8 to 10 read as 0.
  LIGHT_INFO GetLightInfo();
  void SetLightInfo(const LIGHT_INFO& info);

  // "AudioLightInfo".
  AUDIO_LIGHT_INFO GetAudioLightInfo();
  void SetAudioLightInfo(const AUDIO_LIGHT_INFO& info);

  // "LightList": one record per element, present flag 1 for an object and 0
  // (all fields 0) for anything else. Read only.
  std::vector<LIGHT_INFO> GetLightList();

  // The steps of the downloaded effect selected by the lighting record's mode
  // in the lighting configuration; empty when there is none.
  std::vector<LIGHT_EFFECT_STEP> GetLightEffects();

  // "KeyList": element i gives key i's current and default assignment.
  std::vector<keys::KeyRecord> GetKeyList();
  // Writes "Assignment" of each key; "DefaultAssignment" is never written.
  void SetKeyList(const std::vector<keys::KeyRecord>& list);
  std::vector<keys::KeyRecord> GetSecondaryKeyList();
  void SetSecondaryKeyList(const std::vector<keys::KeyRecord>& list);

 protected:
  Json::Value& DeviceElement() { return device_; }

 private:
  Json::Value LoadElement(const std::string& path);

  std::string filePath_;
  std::string defaultPath_;
  LIGHT_INFO lightInfo_;
  AUDIO_LIGHT_INFO audioLightInfo_;
  std::vector<LIGHT_INFO> lightList_;
  Json::Value device_;
  Json::Value secondaryDevice_;
  std::string configPath_;
  std::vector<LIGHT_EFFECT_STEP> lightEffects_;
  Json::Value configDocument_;
  std::vector<keys::KeyRecord> keyList_;
  std::vector<keys::KeyRecord> secondaryKeyList_;
  int32_t deviceIndex_ = 0;
  std::string lastSaveError_;
};

// True for a document a settings element can be saved into: an object (or
// null) whose "Device" member, if any, is an array.
bool IsUsableSettingsDocument(const Json::Value& root);

}  // namespace zintor::profiles

#pragma once
// Helpers shared by the profile tests: parsing literal documents and driving
// every reader and setter of every kind of profile data.

#include <gtest/gtest.h>
#include <json/value.h>

#include <ostream>
#include <string>

#include "profiles/basic_profiledata.h"
#include "profiles/hs6533_profiledata.h"
#include "profiles/json_access.h"
#include "profiles/json_document.h"
#include "profiles/keyboard_profiledata.h"
#include "profiles/mouse_profiledata.h"

namespace Json {
// Readable values in test failures.
inline void PrintTo(const Value& value, std::ostream* out) { *out << value.toStyledString(); }
}  // namespace Json

namespace zintor::profiles::testing {

inline Json::Value Parse(const std::string& text) {
  std::optional<Json::Value> value = ParseJsonDocument(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(Json::Value());
}

// Every reader of every kind on the element as it stands, then every setter
// with what the readers gave. Foreign content must never make any of it throw.
// With `probeAbsent` the readers are also asked for custom colour groups and
// equaliser curves the element may lack (which adds them).
inline void ReadAndWriteBackEverything(CMouseProfiledata& mouse, bool /*probeAbsent*/ = true) {
  mouse.SetLightInfo(mouse.GetLightInfo());
  mouse.GetLightList();
  mouse.GetLightEffects();
  mouse.SetKeyList(mouse.GetKeyList());
  mouse.SetDpiStages(mouse.GetDpiStages());
  mouse.SetActiveDpiStage(mouse.GetActiveDpiStage());
  mouse.SetMouseSystemStages(mouse.GetMouseSystemStages());
}

inline void ReadAndWriteBackEverything(CKeyboardProfiledata& keyboard, bool probeAbsent = true) {
  keyboard.SetLightInfo(keyboard.GetLightInfo());
  keyboard.SetAudioLightInfo(keyboard.GetAudioLightInfo());
  keyboard.GetLightList();
  keyboard.SetKeyList(keyboard.GetKeyList());
  keyboard.SetKeyboardSystemStages(keyboard.GetKeyboardSystemStages());
  keyboard.SetCustomLightGroupIndex(keyboard.GetCustomLightGroupIndex());
  const Json::Value groups = Peek(Peek(keyboard.Device(), "CustomLightMode"), "LightColorInfo");
  for (Json::ArrayIndex group = 0; group < groups.size(); ++group) {
    const auto count = static_cast<int32_t>(PeekAt(groups, group).size());
    keyboard.SetCustomLightColors(keyboard.GetCustomLightColors(static_cast<int32_t>(group), count),
                                  static_cast<int32_t>(group));
  }
  if (probeAbsent) keyboard.SetCustomLightColors(keyboard.GetCustomLightColors(3, 4), 3);
}

inline void ReadAndWriteBackEverything(CHs6533Profiledata& headset, bool probeAbsent = true) {
  headset.SetLightInfo(headset.GetLightInfo());
  headset.GetLightList();
  headset.SetKeyList(headset.GetKeyList());
  const HEADSET_SYSTEM_STAGES s = headset.GetHeadsetSystemStages();
  headset.SetHeadsetSystemStages(s.magicEnable, s.magicType, s.eqType, s.customEqSelectIndex, s.micInSelect,
                                 s.micInValue, s.micMonitorSelect, s.micMonitorValue);
  for (int32_t type = 0; type <= 14; ++type) headset.SetEqValues(type, headset.GetEqValues(type));
  const std::vector<std::string> names = headset.GetCustomEqNames();
  headset.SetCustomEqNames(names);
  const int32_t curves = probeAbsent ? 3 : static_cast<int32_t>(names.size());
  for (int32_t index = 0; index < curves; ++index) headset.SetCustomEqValues(index, headset.GetCustomEqValues(index));
}

inline void ReadAndWriteBackEverything(CBasicProfiledata& pad, bool /*probeAbsent*/ = true) {
  pad.SetLightInfo(pad.GetLightInfo());
  pad.GetLightList();
  pad.SetKeyList(pad.GetKeyList());
}

// Every kind of profile data over `element` in memory, without files.
inline void ExerciseElement(const Json::Value& element) {
  CMouseProfiledata mouse;
  mouse.AdoptDevice(element);
  ReadAndWriteBackEverything(mouse);
  CKeyboardProfiledata keyboard;
  keyboard.AdoptDevice(element);
  ReadAndWriteBackEverything(keyboard);
  CHs6533Profiledata headset;
  headset.AdoptDevice(element);
  ReadAndWriteBackEverything(headset);
  CBasicProfiledata pad;
  pad.AdoptDevice(element);
  ReadAndWriteBackEverything(pad);
}

// Selects the document at `path` as a profile of every kind, reads and
// writes everything and saves, as a device object would.
template <typename Profile>
void ExerciseDocument(const std::string& path, const std::string& defaultPath, int32_t deviceIndex = 0) {
  Profile profile;
  profile.SetDefaultPath(defaultPath);
  profile.SetDeviceIndex(deviceIndex);
  profile.SetFilePath(path);
  profile.LoadDevice(path);
  ReadAndWriteBackEverything(profile);
  profile.Save();
}

inline void ExerciseDocumentAsEveryKind(const std::string& path, const std::string& defaultPath) {
  ExerciseDocument<CMouseProfiledata>(path, defaultPath);
  ExerciseDocument<CKeyboardProfiledata>(path, defaultPath);
  ExerciseDocument<CHs6533Profiledata>(path, defaultPath);
  ExerciseDocument<CBasicProfiledata>(path, defaultPath);
}

}  // namespace zintor::profiles::testing

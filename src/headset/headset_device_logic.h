#pragma once
// The headset's audio settings below the interface: the page's operations
// on the microphone, the monitoring, the equaliser curves and the voice
// changer, each written to the audio library and kept in the profile.
// The page mirrors `View()`; zintorctl drives the same operations.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "headset/eq_curves.h"
#include "headset/headset_audio.h"
#include "profiles/hs6533_profiledata.h"

namespace zintor::headset {

// What the audio page's controls show.
struct HeadsetView {
  int eqOption = 1;  // the selected "6533_eq_option_" 1 to 13
  bool customAreaShown = false;
  BandGains sliders{};
  std::vector<std::string> curveNames;  // "custom_eq_name_combo"
  int curveSelection = -1;              // -1: none selected
  bool micOn = true;
  int micLevel = 0;
  bool monitorOn = false;
  int monitorLevel = 0;
  bool voiceChangerOn = false;
  int voiceEffect = 1;  // the selected "magic_option_" 1 to 4
};

// SaveCustomEq's answers.
enum class SaveCurveResult { Refused = -1, DuplicateName = 0, Saved = 1 };

class HeadsetDeviceLogic {
 public:
  explicit HeadsetDeviceLogic(HeadsetAudio& audio) : audio_(audio) {}

  // The profile's document and lighting configuration; loads the record,
  // the curve in force and the user curves, and shows them.
  void LoadProfile(const std::string& documentPath, const std::string& configPath);
  // When the page is first shown: the library's start-up and state. A
  // process that keeps the equaliser's chain then writes the curve in force,
  // since the chain starts with the program and knows no earlier curve.
  void StartAudio();

  const HeadsetView& View() const { return view_; }
  const profiles::HEADSET_SYSTEM_STAGES& Stages() const { return stages_; }
  const BandGains& Gains() const { return bandGains_; }
  bool MicMuted() const { return flags_.micMuted; }
  bool MonitorMuted() const { return flags_.monitorMuted; }
  // Why the last save wrote nothing (empty after a success).
  const std::string& SaveError() const { return saveError_; }
  profiles::CHs6533Profiledata& ProfileData() { return profile_; }

  // The mute and level changes: true when the library took the write (the
  // record and document change only then).
  bool ToggleMicMute();
  bool ApplyMicLevel(int level);
  bool ToggleMonitorMute();
  bool ApplyMonitorLevel(int level);
  void ToggleVoiceChanger(bool on);
  void SelectVoiceEffect(int effect);
  void SelectEq(int eqType);
  // The curve selected in the name list (SelectCurveItem first).
  void SelectCustomEq();
  void SelectCurveItem(int index) { view_.curveSelection = index; }
  void ApplyBandGain(int band, int gain);
  SaveCurveResult SaveCustomEq(const std::string& name);
  void DeleteCustomEq();

 private:
  void ShowState();
  void ShowGains();
  void WriteCurve();
  void WriteRecordAndSave();
  void WriteRecord();
  void Save();

  HeadsetAudio& audio_;
  profiles::CHs6533Profiledata profile_;
  profiles::HEADSET_SYSTEM_STAGES stages_;
  MuteFlags flags_;
  BandGains bandGains_{};
  std::vector<std::string> customEqNames_;
  HeadsetView view_;
  std::string saveError_;
};

}  // namespace zintor::headset

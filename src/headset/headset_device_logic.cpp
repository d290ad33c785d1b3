#include "headset/headset_device_logic.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zintor::headset {

namespace {

constexpr int32_t kMicChannel = kAllChannels;
constexpr int32_t kMonitorChannel = 0;
constexpr int kVoiceEffectCount = 4;

const wchar_t* const kBandProperties[kBandCount] = {L"EQ_Slider1", L"EQ_Slider2", L"EQ_Slider3", L"EQ_Slider4",
                                                    L"EQ_Slider5", L"EQ_Slider6", L"EQ_Slider7", L"EQ_Slider8",
                                                    L"EQ_Slider9", L"EQ_Slider10"};

// Gains from a document, each held to the sliders' range.
BandGains ToGains(const std::vector<int32_t>& values) {
  BandGains gains{};
  for (size_t b = 0; b < gains.size() && b < values.size(); ++b) gains[b] = ClampBandGain(values[b]);
  return gains;
}

std::vector<int32_t> ToValues(const BandGains& gains) { return {gains.begin(), gains.end()}; }

bool SameWithoutCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

void HeadsetDeviceLogic::LoadProfile(const std::string& documentPath, const std::string& configPath) {
  profile_.SetFilePath(documentPath);
  profile_.SetConfigPath(configPath);
  profile_.LoadDevice(documentPath);
  stages_ = profile_.GetHeadsetSystemStages();
  // A document edited by hand may hold anything: levels are held to their range.
  stages_.micInValue = ClampLevel(stages_.micInValue);
  stages_.micMonitorValue = ClampLevel(stages_.micMonitorValue);
  bandGains_ = ToGains(stages_.eqType == kCustomCurveType ? profile_.GetCustomEqValues(stages_.customEqSelectIndex)
                                                          : profile_.GetEqValues(stages_.eqType));
  customEqNames_ = profile_.GetCustomEqNames();
  ShowState();
}

void HeadsetDeviceLogic::StartAudio() {
  audio_.InitAudio(stages_, flags_);
  if (audio_.HeadsetFound() && audio_.EqualiserHost()) WriteCurve();
  ShowState();
}

void HeadsetDeviceLogic::ShowState() {
  view_.eqOption = stages_.eqType >= 1 && stages_.eqType <= kCustomCurveType ? stages_.eqType : 1;
  view_.customAreaShown = view_.eqOption == kCustomCurveType;
  view_.sliders = bandGains_;
  view_.curveNames = customEqNames_;
  const int index = stages_.customEqSelectIndex;
  view_.curveSelection = index >= 0 && index < static_cast<int>(customEqNames_.size()) ? index : -1;
  view_.micOn = stages_.micInSelect != 0;
  view_.micLevel = stages_.micInValue;
  view_.monitorOn = stages_.micMonitorSelect != 0;
  view_.monitorLevel = stages_.micMonitorValue;
  view_.voiceChangerOn = stages_.magicEnable != 0;
  view_.voiceEffect = std::clamp(stages_.magicType, 1, kVoiceEffectCount);
}

void HeadsetDeviceLogic::WriteRecord() {
  profile_.SetHeadsetSystemStages(stages_.magicEnable, stages_.magicType, stages_.eqType, stages_.customEqSelectIndex,
                                  stages_.micInSelect, stages_.micInValue, stages_.micMonitorSelect,
                                  stages_.micMonitorValue);
}

void HeadsetDeviceLogic::Save() { saveError_ = profile_.Save() ? std::string() : profile_.LastSaveError(); }

void HeadsetDeviceLogic::WriteRecordAndSave() {
  WriteRecord();
  Save();
}

// The curve in force to the sliders and the library.
void HeadsetDeviceLogic::WriteCurve() {
  audio_.SetAudioProperty(Endpoint::Playback, L"Enable_EQ_GFX", 1);
  view_.sliders = bandGains_;
  for (int b = 0; b < kBandCount; ++b) audio_.SetAudioProperty(Endpoint::Playback, kBandProperties[b], bandGains_[b]);
}

bool HeadsetDeviceLogic::ToggleMicMute() {
  flags_.micMuted = !flags_.micMuted;
  view_.micOn = !flags_.micMuted;
  if (!audio_.SetAudioProperty(Endpoint::Capture, L"MuteControl", flags_.micMuted ? 1 : 0)) return false;
  stages_.micInSelect = flags_.micMuted ? 0 : 1;
  WriteRecordAndSave();
  return true;
}

bool HeadsetDeviceLogic::ToggleMonitorMute() {
  flags_.monitorMuted = !flags_.monitorMuted;
  view_.monitorOn = !flags_.monitorMuted;
  if (!audio_.SetAudioProperty(Endpoint::Capture, L"AAMuteControl", flags_.monitorMuted ? 1 : 0)) return false;
  stages_.micMonitorSelect = flags_.monitorMuted ? 0 : 1;
  WriteRecordAndSave();
  return true;
}

bool HeadsetDeviceLogic::ApplyMicLevel(int level) {
  level = ClampLevel(level);
  view_.micLevel = level;
  if (!audio_.SetAudioProperty(Endpoint::Capture, L"VolumeScalarControl", static_cast<float>(level) / 100.0F,
                               kMicChannel)) {
    return false;
  }
  audio_.ReadAudioProperty(Endpoint::Capture, L"VolumeControl", kMicChannel);
  stages_.micInValue = level;
  WriteRecordAndSave();
  return true;
}

bool HeadsetDeviceLogic::ApplyMonitorLevel(int level) {
  level = ClampLevel(level);
  view_.monitorLevel = level;
  if (!audio_.SetAudioProperty(Endpoint::Capture, L"AAVolumeScalarControl", static_cast<float>(level) / 100.0F,
                               kMonitorChannel)) {
    return false;
  }
  audio_.ReadAudioProperty(Endpoint::Capture, L"AAVolumeControl", kMonitorChannel);
  stages_.micMonitorValue = level;
  WriteRecordAndSave();
  return true;
}

void HeadsetDeviceLogic::ToggleVoiceChanger(bool on) {
  view_.voiceChangerOn = on;
  audio_.SetAudioProperty(Endpoint::Capture, L"Enable_MAGICVOICE", on ? 1 : 0);
  if (on) audio_.SetAudioProperty(Endpoint::Capture, L"Enable_MICECHO", 0);
  stages_.magicEnable = on ? 1 : 0;
  WriteRecordAndSave();
}

void HeadsetDeviceLogic::SelectVoiceEffect(int effect) {
  if (effect < 1 || effect > kVoiceEffectCount) return;
  audio_.SetAudioProperty(Endpoint::Capture, L"MagicVoice_Selection", effect - 1);
  stages_.magicType = effect;
  view_.voiceEffect = effect;
  WriteRecordAndSave();
}

void HeadsetDeviceLogic::SelectEq(int eqType) {
  if (eqType == kCustomCurveType) {
    stages_.eqType = kCustomCurveType;
    view_.eqOption = kCustomCurveType;
    view_.customAreaShown = true;
    SelectCustomEq();
    WriteRecordAndSave();
    return;
  }
  const std::optional<BandGains> curve = BuiltInCurve(eqType);
  if (!curve) return;  // 0 and anything out of range
  bandGains_ = *curve;
  WriteCurve();
  stages_.eqType = eqType;
  view_.eqOption = eqType;
  view_.customAreaShown = false;
  WriteRecord();
  profile_.SetEqValues(eqType, ToValues(bandGains_));
  Save();
}

void HeadsetDeviceLogic::SelectCustomEq() {
  const int index = view_.curveSelection;
  if (index < 0 || index >= static_cast<int>(customEqNames_.size())) return;
  bandGains_ = ToGains(profile_.GetCustomEqValues(index));
  WriteCurve();
  stages_.customEqSelectIndex = index;
  WriteRecordAndSave();
}

void HeadsetDeviceLogic::ApplyBandGain(int band, int gain) {
  if (band < 0 || band >= kBandCount) return;
  gain = ClampBandGain(gain);
  view_.sliders[band] = gain;
  if (stages_.eqType != kCustomCurveType) {
    stages_.eqType = kCustomCurveType;
    view_.eqOption = kCustomCurveType;
    view_.curveSelection = -1;
    view_.customAreaShown = true;
  }
  audio_.SetAudioProperty(Endpoint::Playback, kBandProperties[band], gain);
}

SaveCurveResult HeadsetDeviceLogic::SaveCustomEq(const std::string& name) {
  if (name.empty()) {
    const int index = view_.curveSelection;
    if (index < 0 || index >= static_cast<int>(customEqNames_.size())) return SaveCurveResult::Refused;
    bandGains_ = view_.sliders;
    stages_.customEqSelectIndex = index;
    WriteRecord();
    profile_.SetCustomEqValues(index, ToValues(bandGains_));
    Save();
    return SaveCurveResult::Saved;
  }
  if (view_.curveNames.size() >= static_cast<size_t>(kMaxCustomCurves)) return SaveCurveResult::Refused;
  for (const std::string& existing : customEqNames_) {
    if (SameWithoutCase(existing, name)) return SaveCurveResult::DuplicateName;
  }
  const int index = static_cast<int>(customEqNames_.size());
  customEqNames_.push_back(name);
  view_.curveNames = customEqNames_;
  bandGains_ = view_.sliders;
  stages_.customEqSelectIndex = index;
  view_.curveSelection = index;
  WriteRecord();
  profile_.SetCustomEqValues(index, ToValues(bandGains_));
  profile_.SetCustomEqNames(customEqNames_);
  Save();
  return SaveCurveResult::Saved;
}

void HeadsetDeviceLogic::DeleteCustomEq() {
  const int index = view_.curveSelection;
  if (index < 0 || index >= static_cast<int>(customEqNames_.size())) return;
  // The stored curves move down with their names, so that each name keeps
  // its own curve; the freed last row is cleared.
  const int count = static_cast<int>(customEqNames_.size());
  for (int row = index; row + 1 < count; ++row) profile_.SetCustomEqValues(row, profile_.GetCustomEqValues(row + 1));
  profile_.SetCustomEqValues(count - 1, std::vector<int32_t>(kBandCount, 0));
  customEqNames_.erase(customEqNames_.begin() + index);
  view_.curveNames = customEqNames_;
  if (!customEqNames_.empty()) {
    stages_.customEqSelectIndex = 0;
    view_.curveSelection = 0;
    WriteRecord();
    bandGains_ = ToGains(profile_.GetCustomEqValues(0));
  } else {
    view_.curveSelection = -1;
    view_.eqOption = 1;
    stages_.eqType = 1;
    WriteRecord();
    bandGains_ = ToGains(profile_.GetEqValues(1));
    view_.customAreaShown = false;
  }
  view_.sliders = bandGains_;
  profile_.SetCustomEqNames(customEqNames_);
  Save();
}

}  // namespace zintor::headset

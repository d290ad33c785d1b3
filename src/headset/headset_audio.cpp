#include "headset/headset_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <vector>

#include "headset/eq_curves.h"
#include "platform/trace.h"

namespace zintor::headset {

namespace {

constexpr int32_t kMicChannel = kAllChannels;
constexpr int32_t kMonitorChannel = 0;
constexpr uint32_t kVoiceChangerBit = kFeatureVoiceChanger;

// The playback endpoint is the first active one of these types, in order.
constexpr int32_t kPlaybackPreference[] = {kTypeSpeakers, kTypeHeadsetOutput, kTypeDigitalOutput, kTypeHeadphones};

const wchar_t* const kBandProperties[kBandCount] = {L"EQ_Slider1", L"EQ_Slider2", L"EQ_Slider3", L"EQ_Slider4",
                                                    L"EQ_Slider5", L"EQ_Slider6", L"EQ_Slider7", L"EQ_Slider8",
                                                    L"EQ_Slider9", L"EQ_Slider10"};

std::optional<long long> ParseInteger(const std::wstring& text) {
  wchar_t* end = nullptr;
  errno = 0;
  const long long value = std::wcstoll(text.c_str(), &end, 10);
  if (end == text.c_str() || errno != 0) return std::nullopt;
  return value;
}

std::optional<double> ParseFloat(const std::wstring& text) {
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::wstring> SplitAtCommas(const std::wstring& text) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(L',', start);
    fields.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) return fields;
    start = comma + 1;
  }
}

int FractionToLevel(double fraction) { return ClampLevel(static_cast<int>(fraction * 100.0)); }

}  // namespace

int ClampLevel(int level) { return std::clamp(level, kMinLevel, kMaxLevel); }
int ClampBandGain(int gain) { return std::clamp(gain, kMinBandGain, kMaxBandGain); }

HeadsetAudio::HeadsetAudio(std::unique_ptr<ConfLibrary> library, std::string unavailableReason)
    : library_(std::move(library)), unavailableReason_(std::move(unavailableReason)) {}

HeadsetAudio HeadsetAudio::LoadInstalled() {
  ConfLibrary::LoadResult loaded = ConfLibrary::LoadFirst(ConfLibrarySearchPaths());
  if (!loaded.library) trace::Line("headset audio: " + loaded.error);
  return HeadsetAudio(std::move(loaded.library), loaded.error);
}

std::string HeadsetAudio::Problem() const {
  if (!library_) return unavailableReason_.empty() ? "no audio library" : unavailableReason_;
  if (!headsetFound_) return "the headset's sound card was not found";
  return {};
}

const AudioEndpoint& HeadsetAudio::EndpointRecord(Endpoint endpoint) const {
  return endpoint == Endpoint::Playback ? playback_ : capture_;
}

const EndpointFeatures& HeadsetAudio::Features(Endpoint endpoint) const {
  return endpoint == Endpoint::Playback ? playbackFeatures_ : captureFeatures_;
}

bool HeadsetAudio::Applied(Endpoint endpoint, uint32_t featureBit) const {
  return (Features(endpoint).applied & featureBit) != 0;
}

int HeadsetAudio::Exchange(Endpoint endpoint, const wchar_t* property, bool set, const void* value,
                           size_t valueBytes, std::span<const int32_t> extraWords, std::wstring* text) {
  constexpr int kNoLibrary = -1;
  if (!library_) return kNoLibrary;
  Buffer data;
  Buffer extra;
  if (value != nullptr) std::memcpy(data.bytes.data(), value, std::min(valueBytes, data.bytes.size()));
  size_t offset = 0;
  for (int32_t word : extraWords) {
    std::memcpy(extra.bytes.data() + offset, &word, sizeof word);
    offset += sizeof word;
  }
  void* dataPointer = data.bytes.data();
  void* extraPointer = extra.bytes.data();
  const int result = library_->Functions().propertyControl(EndpointRecord(endpoint), property, &dataPointer,
                                                           extraWords.size() == 0 ? nullptr : &extraPointer,
                                                           set ? 1 : 0);
  if (result == 0 && text != nullptr) {
    const auto* wide = reinterpret_cast<const wchar_t*>(data.bytes.data());
    *text = std::wstring(wide, wcsnlen(wide, data.bytes.size() / sizeof(wchar_t)));
  }
  return result;
}

std::optional<std::wstring> HeadsetAudio::Read(Endpoint endpoint, const wchar_t* property,
                                               std::optional<int32_t> channel) {
  std::wstring text;
  const int result = channel ? Exchange(endpoint, property, false, nullptr, 0, std::span(&*channel, 1), &text)
                             : Exchange(endpoint, property, false, nullptr, 0, {}, &text);
  if (result != 0) return std::nullopt;
  return text;
}

std::optional<int32_t> HeadsetAudio::ReadInt(Endpoint endpoint, const wchar_t* property,
                                             std::optional<int32_t> channel) {
  const std::optional<std::wstring> text = Read(endpoint, property, channel);
  if (!text) return std::nullopt;
  const std::optional<long long> value = ParseInteger(*text);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::optional<double> HeadsetAudio::ReadFraction(Endpoint endpoint, const wchar_t* property, int32_t channel) {
  const std::optional<std::wstring> text = Read(endpoint, property, channel);
  return text ? ParseFloat(*text) : std::nullopt;
}

bool HeadsetAudio::SetAudioProperty(Endpoint endpoint, const wchar_t* property, int32_t value,
                                    std::optional<int32_t> channel) {
  return (channel ? Exchange(endpoint, property, true, &value, sizeof value, std::span(&*channel, 1), nullptr)
                  : Exchange(endpoint, property, true, &value, sizeof value, {}, nullptr)) == 0;
}

bool HeadsetAudio::SetAudioProperty(Endpoint endpoint, const wchar_t* property, float value,
                                    std::optional<int32_t> channel) {
  return (channel ? Exchange(endpoint, property, true, &value, sizeof value, std::span(&*channel, 1), nullptr)
                  : Exchange(endpoint, property, true, &value, sizeof value, {}, nullptr)) == 0;
}

void HeadsetAudio::ChooseEndpoints() {
  const ConfLibFunctions& lib = library_->Functions();
  int32_t count = 0;
  for (int32_t type : kPlaybackPreference) {
    count = 0;
    lib.getDeviceCount(kDirectionPlayback, &count);
    bool found = false;
    for (int32_t index = 0; index < count && !found; ++index) {
      AudioEndpoint record;
      if (lib.getDeviceById(kDirectionPlayback, index, &record) != 0) continue;
      if (record.type == type && record.state == kStateActive) {
        playback_ = record;
        found = true;
      }
    }
    if (found) break;
  }
  count = 0;
  lib.getDeviceCount(kDirectionCapture, &count);
  for (int32_t index = 0; index < count; ++index) {
    AudioEndpoint record;
    if (lib.getDeviceById(kDirectionCapture, index, &record) != 0) continue;
    if (record.type == kTypeMicrophone) {
      capture_ = record;
      break;
    }
  }
}

void HeadsetAudio::ReadFeatures(Endpoint endpoint) {
  std::wstring text;
  if (Exchange(endpoint, L"GetSupportFeature", false, nullptr, 0, {}, &text) != 0) text.clear();
  const std::vector<std::wstring> fields = SplitAtCommas(text);
  if (fields.size() < static_cast<size_t>(kFeatureFieldCount)) {
    trace::Line("UpdateAPOAvailable failed!");
    return;
  }
  EndpointFeatures& features = endpoint == Endpoint::Playback ? playbackFeatures_ : captureFeatures_;
  features.offered = static_cast<uint32_t>(ParseInteger(fields[kFeatureMaskField]).value_or(0));
  features.applied = static_cast<uint32_t>(ParseInteger(fields[kAppliedMaskField]).value_or(0));
  features.version = static_cast<int32_t>(ParseInteger(fields[kInterfaceVersionField]).value_or(0));
}

void HeadsetAudio::ResetPass() {
  struct Reset {
    Endpoint endpoint;
    const wchar_t* property;
    bool scalar;
    std::vector<int32_t> extra;
  };
  const Reset kResets[] = {
      {Endpoint::Playback, L"VirtualSurroundEffectControl", false, {4, -1, 0}},
      {Endpoint::Capture, L"Enable_ENC_LFX", false, {}},
      {Endpoint::Capture, L"ENC_SELFCALIB", false, {}},
      {Endpoint::Capture, L"VolumeControl", false, {kMicChannel}},
      {Endpoint::Playback, L"Enable_EQ_GFX", false, {}},
      {Endpoint::Playback, L"EQ_Slider1", false, {}},
      {Endpoint::Playback, L"EQ_Slider2", false, {}},
      {Endpoint::Playback, L"EQ_Slider3", false, {}},
      {Endpoint::Playback, L"EQ_Slider4", false, {}},
      {Endpoint::Playback, L"EQ_Slider5", false, {}},
      {Endpoint::Playback, L"EQ_Slider6", false, {}},
      {Endpoint::Playback, L"EQ_Slider7", false, {}},
      {Endpoint::Playback, L"EQ_Slider8", false, {}},
      {Endpoint::Playback, L"EQ_Slider9", false, {}},
      {Endpoint::Playback, L"EQ_Slider10", false, {}},
      {Endpoint::Playback, L"Enable_RFX_GFX", false, {}},
      {Endpoint::Playback, L"RFX_ENVIRONMENT", false, {}},
      {Endpoint::Playback, L"RFX_ROOMSIZE", false, {}},
      {Endpoint::Capture, L"MuteControl", false, {}},
      {Endpoint::Capture, L"VolumeScalarControl", true, {kMicChannel}},
      {Endpoint::Capture, L"AAVolumeControl", false, {kMonitorChannel}},
      {Endpoint::Capture, L"AAMuteControl", false, {}},
      {Endpoint::Capture, L"AAVolumeScalarControl", true, {kMonitorChannel}},
      {Endpoint::Capture, L"Enable_MAGICVOICE", false, {}},
      {Endpoint::Capture, L"MagicVoice_Selection", false, {}},
  };
  for (const Reset& reset : kResets) {
    if (Exchange(reset.endpoint, reset.property, false, nullptr, 0, reset.extra, nullptr) == 0) continue;
    const int32_t zero = 0;
    const float zeroFraction = 0.0F;
    if (reset.scalar) {
      Exchange(reset.endpoint, reset.property, true, &zeroFraction, sizeof zeroFraction, reset.extra, nullptr);
    } else {
      Exchange(reset.endpoint, reset.property, true, &zero, sizeof zero, reset.extra, nullptr);
    }
  }
}

EqualiserReport HeadsetAudio::Equaliser() {
  if (!Problem().empty()) return {false, Problem()};
  const std::optional<int32_t> state = ReadInt(Endpoint::Playback, kEqChainStateProperty);
  if (!state) return {false, "the audio library does not apply the equaliser"};
  switch (*state) {
    case kEqApplied:
      return {true, {}};
    case kEqSwitchedOff:
      return {false, "the equaliser is switched off"};
    case kEqNoSoundServer:
      return {false, "PipeWire is not running"};
    case kEqNoHeadsetOutput:
      return {false, "PipeWire has no output of the headset"};
    case kEqNotRunning:
      return {false, "no equaliser is running (zintor runs it while it shows the headset)"};
    case kEqChainFailed:
      return {false, "PipeWire refused the equaliser's filter chain"};
    case kEqServerStuck:
      return {false, "PipeWire does not answer"};
    default:
      return {false, "the audio library reports an unknown equaliser state"};
  }
}

void HeadsetAudio::InitAudio(profiles::HEADSET_SYSTEM_STAGES& stages, MuteFlags& flags) {
  if (!library_) return;
  const ConfLibFunctions& lib = library_->Functions();
  if (lib.confLibInit() != 0) trace::Line("ConfLibInit called failed!");
  lib.createDeviceList();
  int32_t count = 0;
  lib.getDeviceCount(kDirectionPlayback, &count);
  if (count == 0) return;
  headsetFound_ = true;
  ChooseEndpoints();
  // Said before the reset pass, whose writes would otherwise start a chain.
  if (!equaliserHost_) SetAudioProperty(Endpoint::Playback, kEqChainHostProperty, int32_t{0});
  ReadFeatures(Endpoint::Playback);
  ReadFeatures(Endpoint::Capture);
  ResetPass();
  ReadAudioState(stages, flags);
}

void HeadsetAudio::ReadAudioState(profiles::HEADSET_SYSTEM_STAGES& stages, MuteFlags& flags) {
  if (!library_) return;
  Read(Endpoint::Capture, L"GetMaxVol");
  Read(Endpoint::Capture, L"GetMinVol");
  Read(Endpoint::Capture, L"GetVolStep");
  Read(Endpoint::Capture, L"VolumeControl", kMicChannel);
  if (const std::optional<int32_t> muted = ReadInt(Endpoint::Capture, L"MuteControl")) {
    flags.micMuted = *muted != 0;
    stages.micInSelect = flags.micMuted ? 0 : 1;
  }
  if (const std::optional<double> fraction = ReadFraction(Endpoint::Capture, L"VolumeScalarControl", kMicChannel)) {
    stages.micInValue = FractionToLevel(*fraction);
  }
  // Without monitoring the rest of the state is not read.
  if (!Read(Endpoint::Capture, L"GetAAMaxVol")) return;
  Read(Endpoint::Capture, L"GetAAMinVol");
  Read(Endpoint::Capture, L"GetAAVolStep");
  Read(Endpoint::Capture, L"AAVolumeControl", kMonitorChannel);
  if (const std::optional<int32_t> muted = ReadInt(Endpoint::Capture, L"AAMuteControl")) {
    flags.monitorMuted = *muted != 0;
    stages.micMonitorSelect = flags.monitorMuted ? 0 : 1;
  }
  if (const std::optional<double> fraction =
          ReadFraction(Endpoint::Capture, L"AAVolumeScalarControl", kMonitorChannel)) {
    stages.micMonitorValue = FractionToLevel(*fraction);
  }
  for (const wchar_t* band : kBandProperties) Read(Endpoint::Playback, band);
  if ((captureFeatures_.offered & kVoiceChangerBit) != 0) {
    if (const std::optional<int32_t> enabled = ReadInt(Endpoint::Capture, L"Enable_MAGICVOICE")) {
      stages.magicEnable = *enabled;
    }
  }
  if (const std::optional<int32_t> effect = ReadInt(Endpoint::Capture, L"MagicVoice_Selection");
      effect && *effect >= 0 && *effect <= 3) {
    stages.magicType = *effect + 1;
  }
}

}  // namespace zintor::headset

// The properties the library answers: those the card's mixer carries are
// read from and written to it, the rest are kept as values.

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "library_state.h"
#include "property_values.h"

namespace zintor::headset::conflib {

namespace {

constexpr int kFailed = -1;
constexpr int kNotSupported = -2;

enum class Kind {
  Range,           // GetMaxVol and its kin: read only, floating-point text
  Volume,          // raw mixer steps
  VolumeFraction,  // 0.0 to 1.0, a float when written
  Mute,
  Stored,
};

enum class RangeField { Max, Min, Step };

struct MixerProperty {
  const wchar_t* name;
  MixerSide side;
  Kind kind;
  RangeField field = RangeField::Max;
};

// All on the capture endpoint: the monitoring is the microphone's loop back.
constexpr MixerProperty kMixerProperties[] = {
    {L"GetMaxVol", MixerSide::Capture, Kind::Range, RangeField::Max},
    {L"GetMinVol", MixerSide::Capture, Kind::Range, RangeField::Min},
    {L"GetVolStep", MixerSide::Capture, Kind::Range, RangeField::Step},
    {L"VolumeControl", MixerSide::Capture, Kind::Volume},
    {L"VolumeScalarControl", MixerSide::Capture, Kind::VolumeFraction},
    {L"MuteControl", MixerSide::Capture, Kind::Mute},
    {L"GetAAMaxVol", MixerSide::Playback, Kind::Range, RangeField::Max},
    {L"GetAAMinVol", MixerSide::Playback, Kind::Range, RangeField::Min},
    {L"GetAAVolStep", MixerSide::Playback, Kind::Range, RangeField::Step},
    {L"AAVolumeControl", MixerSide::Playback, Kind::Volume},
    {L"AAVolumeScalarControl", MixerSide::Playback, Kind::VolumeFraction},
    {L"AAMuteControl", MixerSide::Playback, Kind::Mute},
};

// Kept as values: no Linux path reaches the chip's own signal processing.
constexpr const wchar_t* kCaptureStored[] = {L"Enable_MAGICVOICE", L"MagicVoice_Selection", L"Enable_MICECHO",
                                             L"Enable_ENC_LFX", L"ENC_SELFCALIB"};
constexpr const wchar_t* kPlaybackStored[] = {L"Enable_RFX_GFX", L"RFX_ENVIRONMENT", L"RFX_ROOMSIZE",
                                              L"VirtualSurroundEffectControl"};

bool Contains(const auto& names, const std::wstring& property) {
  for (const wchar_t* name : names) {
    if (property == name) return true;
  }
  return false;
}

// The channel selector at the start of the extra buffer; every channel when
// there is none.
int Channel(const void* extra) { return extra == nullptr ? kAllChannels : ReadInt(extra); }

uint32_t Bit(bool present, uint32_t bit) { return present ? bit : 0; }

// Fields 0, 4 and 6 carry the offered features, those that reach the
// hardware, and the interface version; the others are kept at 0.
int FeatureReport(LibraryState& state, int32_t endpointId, void* data) {
  uint32_t offered = 0;
  uint32_t applied = 0;
  if (endpointId == kCaptureEndpointId) {
    HeadsetMixer* mixer = state.mixer ? &*state.mixer : nullptr;
    const bool micVolume = mixer != nullptr && mixer->HasVolume(MixerSide::Capture);
    const bool micMute = mixer != nullptr && mixer->HasSwitch(MixerSide::Capture);
    const bool monitor = mixer != nullptr && mixer->HasVolume(MixerSide::Playback);
    const uint32_t onCard = Bit(micVolume, kFeatureMicVolume) | Bit(micMute, kFeatureMicMute) |
                            Bit(monitor, kFeatureMonitor);
    offered = onCard | kFeatureVoiceChanger | kFeatureNoiseReduction;
    applied = onCard;
  } else {
    offered = kFeatureEqualiser | kFeatureSurround;
    applied = EqualiserReachesSound(state) ? kFeatureEqualiser : 0;
  }
  constexpr int kInterfaceVersion = 1;
  std::swprintf(static_cast<wchar_t*>(data), kTextCapacity, L"%u,0,0,0,%u,0,%d", offered, applied,
                kInterfaceVersion);
  return 0;
}

int ExchangeMixer(HeadsetMixer& mixer, const MixerProperty& property, void* data, void* extra, bool set) {
  const MixerSide side = property.side;
  switch (property.kind) {
    case Kind::Range: {
      if (set) return kNotSupported;
      const std::optional<VolumeRange> range = mixer.Range(side);
      if (!range) return kNotSupported;
      const long value = property.field == RangeField::Max   ? range->max
                         : property.field == RangeField::Min ? range->min
                                                             : 1;
      return WriteText(data, L"%f", static_cast<double>(value));
    }
    case Kind::Volume: {
      if (set) return mixer.SetVolume(side, ReadInt(data)) ? 0 : kFailed;
      const std::optional<long> value = mixer.Volume(side, Channel(extra));
      return value ? WriteText(data, L"%ld", *value) : kNotSupported;
    }
    case Kind::VolumeFraction: {
      if (set) return mixer.SetVolumeFraction(side, ReadFloat(data)) ? 0 : kFailed;
      const std::optional<double> value = mixer.VolumeFraction(side, Channel(extra));
      return value ? WriteText(data, L"%f", *value) : kNotSupported;
    }
    case Kind::Mute: {
      if (set) return mixer.SetMuted(side, ReadInt(data) != 0) ? 0 : kFailed;
      const std::optional<bool> muted = mixer.Muted(side);
      return muted ? WriteText(data, L"%d", *muted ? 1 : 0) : kNotSupported;
    }
    case Kind::Stored:
      break;
  }
  return kNotSupported;
}

}  // namespace

int ExchangeProperty(LibraryState& state, int32_t endpointId, const std::wstring& property, void* data,
                     void* extra, bool set) {
  if (data == nullptr) return kFailed;
  if (endpointId != kPlaybackEndpointId && endpointId != kCaptureEndpointId) return kFailed;
  if (property == L"GetSupportFeature") return set ? kNotSupported : FeatureReport(state, endpointId, data);

  if (endpointId == kCaptureEndpointId) {
    for (const MixerProperty& entry : kMixerProperties) {
      if (property != entry.name) continue;
      if (!state.mixer) return kNotSupported;
      return ExchangeMixer(*state.mixer, entry, data, extra, set);
    }
  }
  if (endpointId == kPlaybackEndpointId) {
    if (const std::optional<int> result = ExchangeEqualiser(state, property, data, set)) return *result;
  }
  const bool stored = endpointId == kCaptureEndpointId ? Contains(kCaptureStored, property)
                                                       : Contains(kPlaybackStored, property);
  if (!stored) return kNotSupported;
  const auto key = std::make_pair(endpointId, property);
  if (set) {
    state.stored[key] = ReadInt(data);
    return 0;
  }
  const auto found = state.stored.find(key);
  if (found == state.stored.end()) return kFailed;
  return WriteText(data, L"%d", found->second);
}

}  // namespace zintor::headset::conflib

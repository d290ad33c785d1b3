#pragma once
// The headset's audio settings through the audio library: start-up (the
// endpoints, their feature reports, the reset pass), the reading of the
// microphone and monitoring state, and single property writes. Without a
// usable library every call is without effect and says so.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "headset/conf_library.h"
#include "profiles/profile_records.h"

namespace zintor::headset {

enum class Endpoint { Playback, Capture };

// Three integers of an endpoint's "GetSupportFeature" report.
struct EndpointFeatures {
  uint32_t offered = 0;  // what the endpoint has
  uint32_t applied = 0;  // what reaches the sound hardware; the rest is only stored
  int32_t version = 0;
};

// The microphone and monitoring flags read at start-up.
struct MuteFlags {
  bool micMuted = false;
  bool monitorMuted = false;
};

// Whether the equaliser reaches the sound, and why not when it does not.
struct EqualiserReport {
  bool applied = false;
  std::string why;  // empty when applied
};

// Ranges the program holds levels and gains to before they reach the library.
inline constexpr int kMinLevel = 0;
inline constexpr int kMaxLevel = 100;
int ClampLevel(int level);
int ClampBandGain(int gain);

class HeadsetAudio {
 public:
  // `library` may be null: `unavailableReason` then says why.
  HeadsetAudio(std::unique_ptr<ConfLibrary> library, std::string unavailableReason);
  // The library from ConfLibrarySearchPaths().
  static HeadsetAudio LoadInstalled();

  bool LibraryLoaded() const { return library_ != nullptr; }
  // Whether start-up found the headset's endpoints.
  bool HeadsetFound() const { return headsetFound_; }
  // Empty while the audio functions work; otherwise the reason they do not.
  std::string Problem() const;

  // Whether this process keeps the equaliser's chain in the sound server
  // (the program, which runs on) or only changes one that runs (a short
  // command). Set before InitAudio; hosting is the default.
  void SetEqualiserHost(bool host) { equaliserHost_ = host; }
  bool EqualiserHost() const { return equaliserHost_; }
  // Asks the library whether the curve reaches the sound now.
  EqualiserReport Equaliser();

  // Once, when the headset's page is first shown; ends with ReadAudioState.
  void InitAudio(profiles::HEADSET_SYSTEM_STAGES& stages, MuteFlags& flags);
  void ReadAudioState(profiles::HEADSET_SYSTEM_STAGES& stages, MuteFlags& flags);

  // One write; true when the library reports success.
  bool SetAudioProperty(Endpoint endpoint, const wchar_t* property, int32_t value,
                        std::optional<int32_t> channel = std::nullopt);
  bool SetAudioProperty(Endpoint endpoint, const wchar_t* property, float value,
                        std::optional<int32_t> channel = std::nullopt);

  // One read, its text as the library gave it; nullopt when it failed.
  std::optional<std::wstring> ReadAudioProperty(Endpoint endpoint, const wchar_t* property,
                                                std::optional<int32_t> channel = std::nullopt) {
    return Read(endpoint, property, channel);
  }

  const AudioEndpoint& EndpointRecord(Endpoint endpoint) const;
  const EndpointFeatures& Features(Endpoint endpoint) const;
  // Whether the feature bit reaches the hardware, by the endpoint's report.
  bool Applied(Endpoint endpoint, uint32_t featureBit) const;

 private:
  struct Buffer {
    alignas(8) std::array<unsigned char, kFeatureBufferBytes> bytes{};
  };
  // One "PropertyControl" call with cleared buffers; the extra buffer holds
  // `extraWords` when there are any.
  int Exchange(Endpoint endpoint, const wchar_t* property, bool set, const void* value, size_t valueBytes,
               std::span<const int32_t> extraWords, std::wstring* text);
  std::optional<std::wstring> Read(Endpoint endpoint, const wchar_t* property,
                                   std::optional<int32_t> channel = std::nullopt);
  std::optional<int32_t> ReadInt(Endpoint endpoint, const wchar_t* property,
                                 std::optional<int32_t> channel = std::nullopt);
  std::optional<double> ReadFraction(Endpoint endpoint, const wchar_t* property, int32_t channel);
  void ChooseEndpoints();
  void ReadFeatures(Endpoint endpoint);
  void ResetPass();

  std::unique_ptr<ConfLibrary> library_;
  std::string unavailableReason_;
  bool headsetFound_ = false;
  bool equaliserHost_ = true;
  AudioEndpoint playback_;
  AudioEndpoint capture_;
  EndpointFeatures playbackFeatures_;
  EndpointFeatures captureFeatures_;
};

}  // namespace zintor::headset

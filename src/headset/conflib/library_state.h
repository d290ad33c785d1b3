#pragma once
// What the library holds between calls: the headset card's mixer, the two
// endpoints it reports and the properties kept only as values.

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "headset/conflib_abi.h"
#include "equaliser_chain.h"
#include "headset_mixer.h"

namespace zintor::headset::conflib {

// Endpoint identifiers the library hands out; 0 marks an endpoint the
// caller never found.
inline constexpr int32_t kPlaybackEndpointId = 1;
inline constexpr int32_t kCaptureEndpointId = 2;

// The equaliser as the program last set it; unset until written or learnt
// from a chain that runs.
struct EqualiserSettings {
  std::optional<bool> enabled;
  std::array<std::optional<int32_t>, kBandCount> gains{};
  bool hostsChain = true;
  int32_t lastState = kEqNotRunning;  // of the last change sent to the chain
};

struct LibraryState {
  std::mutex mutex;
  std::optional<HeadsetMixer> mixer;
  // Properties that no Linux path applies, by endpoint and name.
  std::map<std::pair<int32_t, std::wstring>, int32_t> stored;
  EqualiserSettings equaliser;
  std::unique_ptr<EqualiserChain> chain;  // made on first use
};

LibraryState& State();

// The equaliser's properties on the playback endpoint; nullopt for any
// other property.
std::optional<int> ExchangeEqualiser(LibraryState& state, const std::wstring& property, void* data, bool set);
// Whether the equaliser can reach the sound now: a sound server with the
// chain running or the headset's output to put it in front of.
bool EqualiserReachesSound(LibraryState& state);

// One property exchange on an endpoint; 0 on success.
int ExchangeProperty(LibraryState& state, int32_t endpointId, const std::wstring& property, void* data,
                     void* extra, bool set);

}  // namespace zintor::headset::conflib

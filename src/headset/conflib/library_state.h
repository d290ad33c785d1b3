#pragma once
// What the library holds between calls: the headset card's mixer, the two
// endpoints it reports and the properties kept only as values.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "headset/conflib_abi.h"
#include "headset_mixer.h"

namespace zintor::headset::conflib {

// Endpoint identifiers the library hands out; 0 marks an endpoint the
// caller never found.
inline constexpr int32_t kPlaybackEndpointId = 1;
inline constexpr int32_t kCaptureEndpointId = 2;

struct LibraryState {
  std::mutex mutex;
  std::optional<HeadsetMixer> mixer;
  // Properties that no Linux path applies, by endpoint and name.
  std::map<std::pair<int32_t, std::wstring>, int32_t> stored;
};

LibraryState& State();

// One property exchange on an endpoint; 0 on success.
int ExchangeProperty(LibraryState& state, int32_t endpointId, const std::wstring& property, void* data,
                     void* extra, bool set);

}  // namespace zintor::headset::conflib

// The exported entry points of libosConfLib.so. Errors are results: nothing
// thrown leaves the library.

#include <cstring>
#include <cwchar>

#include "hid/device_models.h"
#include "library_state.h"

using zintor::headset::AudioEndpoint;
namespace conflib = zintor::headset::conflib;

namespace zintor::headset::conflib {

LibraryState& State() {
  static LibraryState state;
  return state;
}

namespace {

constexpr int kFailed = -1;
// Property names are short; a longer one is refused unread.
constexpr size_t kMaxPropertyName = 64;

AudioEndpoint EndpointAt(int32_t direction) {
  if (direction == kDirectionPlayback) return {kPlaybackEndpointId, kTypeHeadsetOutput, 0, kStateActive};
  return {kCaptureEndpointId, kTypeMicrophone, 0, kStateActive};
}

}  // namespace

}  // namespace zintor::headset::conflib

extern "C" {

__attribute__((visibility("default"))) int ConfLibInit() { return 0; }

// Finds the headset's card and opens its mixer; a card that is gone is let go.
__attribute__((visibility("default"))) int CreateDeviceList() {
  try {
    conflib::LibraryState& state = conflib::State();
    std::lock_guard lock(state.mutex);
    state.mixer.reset();
    const std::optional<std::string> card =
        conflib::FindHeadsetCard(zintor::hid::kVendorOpenSource, zintor::hid::kHeadsetProductId);
    if (card) state.mixer = conflib::HeadsetMixer::Open(*card);
    return state.mixer ? 0 : conflib::kFailed;
  } catch (...) {
    return conflib::kFailed;
  }
}

// One playback and one capture endpoint while the headset's card is there.
__attribute__((visibility("default"))) int GetDeviceCount(int32_t direction, int32_t* count) {
  if (count == nullptr) return conflib::kFailed;
  conflib::LibraryState& state = conflib::State();
  std::lock_guard lock(state.mutex);
  const bool known = direction == zintor::headset::kDirectionPlayback || direction == zintor::headset::kDirectionCapture;
  *count = known && state.mixer ? 1 : 0;
  return 0;
}

__attribute__((visibility("default"))) int GetDeviceById(int32_t direction, int32_t index, AudioEndpoint* endpoint) {
  if (endpoint == nullptr) return conflib::kFailed;
  int32_t count = 0;
  GetDeviceCount(direction, &count);
  if (index < 0 || index >= count) return conflib::kFailed;
  *endpoint = conflib::EndpointAt(direction);
  return 0;
}

__attribute__((visibility("default"))) int PropertyControl(AudioEndpoint endpoint, const wchar_t* property,
                                                           void** data, void** extra, int32_t set) {
  if (property == nullptr || data == nullptr || *data == nullptr) return conflib::kFailed;
  const size_t length = wcsnlen(property, conflib::kMaxPropertyName + 1);
  if (length > conflib::kMaxPropertyName) return conflib::kFailed;
  try {
    conflib::LibraryState& state = conflib::State();
    std::lock_guard lock(state.mutex);
    if (set == 0) std::memset(*data, 0, zintor::headset::kPropertyBufferBytes);
    return conflib::ExchangeProperty(state, endpoint.id, std::wstring(property, length), *data,
                                     extra == nullptr ? nullptr : *extra, set != 0);
  } catch (...) {
    return conflib::kFailed;
  }
}

__attribute__((visibility("default"))) int ConfLibUnInit() {
  conflib::LibraryState& state = conflib::State();
  std::lock_guard lock(state.mutex);
  state.mixer.reset();
  state.stored.clear();
  // A chain this process started ends with the library's use.
  state.chain.reset();
  state.equaliser = {};
  return 0;
}

}  // extern "C"

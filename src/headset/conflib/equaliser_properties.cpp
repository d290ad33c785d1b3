// The equaliser's properties: the switch and the ten band gains are kept
// and sent to the filter chain in front of the headset's output; reads the
// program makes before it wrote anything are answered from a chain that
// already runs, so a second process learns the gains instead of resetting
// them.

#include <algorithm>
#include <string_view>

#include "hid/device_models.h"
#include "library_state.h"
#include "property_values.h"

namespace zintor::headset::conflib {

namespace {

constexpr int kFailed = -1;
constexpr int kNotSupported = -2;
constexpr std::wstring_view kEnableProperty = L"Enable_EQ_GFX";
constexpr std::wstring_view kSliderPrefix = L"EQ_Slider";

// The band index of "EQ_Slider1" to "EQ_Slider10".
std::optional<int> SliderBand(const std::wstring& property) {
  if (!property.starts_with(kSliderPrefix)) return std::nullopt;
  const std::wstring digits = property.substr(kSliderPrefix.size());
  for (int band = 0; band < kBandCount; ++band) {
    if (digits == std::to_wstring(band + 1)) return band;
  }
  return std::nullopt;
}

EqualiserChain& Chain(LibraryState& state) {
  if (!state.chain) {
    constexpr unsigned kVendor = zintor::hid::kVendorOpenSource;
    constexpr unsigned kProduct = zintor::hid::kHeadsetProductId;
    state.chain = std::make_unique<EqualiserChain>(
        HeadsetOutputChoice(kVendor, kProduct, FindHeadsetCard(kVendor, kProduct)));
  }
  return *state.chain;
}

// Sends the settings to the chain: the gains while the equaliser is on, a
// flat curve while it is off. Only a process that hosts chains starts one,
// and only for an equaliser that is on.
void Send(LibraryState& state) {
  EqualiserSettings& eq = state.equaliser;
  const bool on = eq.enabled.value_or(false);
  BandGains gains{};
  if (on) {
    for (size_t band = 0; band < gains.size(); ++band) gains[band] = eq.gains[band].value_or(0);
  }
  eq.lastState = Chain(state).Apply(gains, on && eq.hostsChain);
  if (!on && eq.lastState == kEqApplied) eq.lastState = kEqSwitchedOff;
}

// Gains not yet set here are learnt from a running chain.
void LearnRunningGains(LibraryState& state) {
  const std::optional<FoundGains> running = Chain(state).RunningGains();
  if (!running) return;
  for (size_t band = 0; band < running->size(); ++band) {
    if (!state.equaliser.gains[band]) state.equaliser.gains[band] = (*running)[band];
  }
  if (!state.equaliser.enabled) state.equaliser.enabled = true;
}

int32_t CurrentState(LibraryState& state) {
  const EqualiserChain::Outlook outlook = Chain(state).Look();
  if (!outlook.serverUp) return outlook.serverStuck ? kEqServerStuck : kEqNoSoundServer;
  if (outlook.chainRunning) return state.equaliser.enabled == false ? kEqSwitchedOff : kEqApplied;
  if (state.equaliser.lastState == kEqChainFailed) return kEqChainFailed;
  return outlook.headsetOutput ? kEqNotRunning : kEqNoHeadsetOutput;
}

}  // namespace

std::optional<int> ExchangeEqualiser(LibraryState& state, const std::wstring& property, void* data, bool set) {
  EqualiserSettings& eq = state.equaliser;
  if (property == kEnableProperty) {
    if (set) {
      eq.enabled = ReadInt(data) != 0;
      Send(state);
      return 0;
    }
    if (!eq.enabled) LearnRunningGains(state);
    if (!eq.enabled) return kFailed;
    return WriteText(data, L"%d", *eq.enabled ? 1 : 0);
  }
  if (const std::optional<int> band = SliderBand(property)) {
    std::optional<int32_t>& gain = eq.gains[static_cast<size_t>(*band)];
    if (set) {
      gain = std::clamp(ReadInt(data), kMinBandGain, kMaxBandGain);
      Send(state);
      return 0;
    }
    if (!gain) LearnRunningGains(state);
    if (!gain) return kFailed;
    return WriteText(data, L"%d", *gain);
  }
  if (property == kEqChainHostProperty) {
    if (set) {
      eq.hostsChain = ReadInt(data) != 0;
      return 0;
    }
    return WriteText(data, L"%d", eq.hostsChain ? 1 : 0);
  }
  if (property == kEqChainStateProperty) return set ? kNotSupported : WriteText(data, L"%d", CurrentState(state));
  return std::nullopt;
}

bool EqualiserReachesSound(LibraryState& state) {
  const EqualiserChain::Outlook outlook = Chain(state).Look();
  return outlook.serverUp && (outlook.chainRunning || outlook.headsetOutput);
}

}  // namespace zintor::headset::conflib

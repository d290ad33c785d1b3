#include "headset_mixer.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zintor::headset::conflib {

namespace {

// The usual names of these controls on USB audio cards, most specific first.
constexpr std::array kMicNames{"Mic", "Headset", "Microphone", "Capture"};
constexpr std::array kMonitorNames{"Sidetone", "Mic", "Headset", "Microphone", "Mic Monitor"};

snd_mixer_elem_t* FindElement(snd_mixer_t* mixer, const auto& names, MixerSide side) {
  snd_mixer_selem_id_t* id = nullptr;
  snd_mixer_selem_id_alloca(&id);
  for (const char* name : names) {
    snd_mixer_selem_id_set_name(id, name);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_elem_t* element = snd_mixer_find_selem(mixer, id);
    if (element == nullptr) continue;
    const bool has = side == MixerSide::Capture ? snd_mixer_selem_has_capture_volume(element)
                                                : snd_mixer_selem_has_playback_volume(element);
    if (has) return element;
  }
  return nullptr;
}

snd_mixer_selem_channel_id_t Channel(int channel) {
  return channel < 0 ? SND_MIXER_SCHN_FRONT_LEFT : static_cast<snd_mixer_selem_channel_id_t>(channel);
}

}  // namespace

std::optional<HeadsetMixer> HeadsetMixer::Open(const std::string& ctlName) {
  snd_mixer_t* mixer = nullptr;
  if (snd_mixer_open(&mixer, 0) < 0) return std::nullopt;
  if (snd_mixer_attach(mixer, ctlName.c_str()) < 0 || snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 ||
      snd_mixer_load(mixer) < 0) {
    snd_mixer_close(mixer);
    return std::nullopt;
  }
  return HeadsetMixer(mixer, FindElement(mixer, kMicNames, MixerSide::Capture),
                      FindElement(mixer, kMonitorNames, MixerSide::Playback));
}

HeadsetMixer::HeadsetMixer(HeadsetMixer&& other) noexcept
    : mixer_(std::exchange(other.mixer_, nullptr)),
      mic_(std::exchange(other.mic_, nullptr)),
      monitor_(std::exchange(other.monitor_, nullptr)) {}

HeadsetMixer& HeadsetMixer::operator=(HeadsetMixer&& other) noexcept {
  if (this != &other) {
    if (mixer_ != nullptr) snd_mixer_close(mixer_);
    mixer_ = std::exchange(other.mixer_, nullptr);
    mic_ = std::exchange(other.mic_, nullptr);
    monitor_ = std::exchange(other.monitor_, nullptr);
  }
  return *this;
}

HeadsetMixer::~HeadsetMixer() {
  if (mixer_ != nullptr) snd_mixer_close(mixer_);
}

// Picks up changes made by other programs since the last call.
void HeadsetMixer::Refresh() { snd_mixer_handle_events(mixer_); }

bool HeadsetMixer::HasSwitch(MixerSide side) const {
  snd_mixer_elem_t* element = Element(side);
  if (element == nullptr) return false;
  return side == MixerSide::Capture ? snd_mixer_selem_has_capture_switch(element)
                                    : snd_mixer_selem_has_playback_switch(element);
}

std::optional<VolumeRange> HeadsetMixer::Range(MixerSide side) const {
  snd_mixer_elem_t* element = Element(side);
  if (element == nullptr) return std::nullopt;
  VolumeRange range;
  const int rc = side == MixerSide::Capture ? snd_mixer_selem_get_capture_volume_range(element, &range.min, &range.max)
                                            : snd_mixer_selem_get_playback_volume_range(element, &range.min, &range.max);
  if (rc < 0 || range.max < range.min) return std::nullopt;
  return range;
}

std::optional<long> HeadsetMixer::Volume(MixerSide side, int channel) {
  snd_mixer_elem_t* element = Element(side);
  if (element == nullptr) return std::nullopt;
  Refresh();
  long value = 0;
  const int rc = side == MixerSide::Capture ? snd_mixer_selem_get_capture_volume(element, Channel(channel), &value)
                                            : snd_mixer_selem_get_playback_volume(element, Channel(channel), &value);
  if (rc < 0) return std::nullopt;
  return value;
}

bool HeadsetMixer::SetVolume(MixerSide side, long value) {
  const std::optional<VolumeRange> range = Range(side);
  if (!range) return false;
  value = std::clamp(value, range->min, range->max);
  snd_mixer_elem_t* element = Element(side);
  const int rc = side == MixerSide::Capture ? snd_mixer_selem_set_capture_volume_all(element, value)
                                            : snd_mixer_selem_set_playback_volume_all(element, value);
  return rc >= 0;
}

std::optional<double> HeadsetMixer::VolumeFraction(MixerSide side, int channel) {
  const std::optional<VolumeRange> range = Range(side);
  const std::optional<long> value = Volume(side, channel);
  if (!range || !value) return std::nullopt;
  if (range->max == range->min) return 1.0;
  return static_cast<double>(*value - range->min) / static_cast<double>(range->max - range->min);
}

bool HeadsetMixer::SetVolumeFraction(MixerSide side, double fraction) {
  const std::optional<VolumeRange> range = Range(side);
  if (!range || !std::isfinite(fraction)) return false;
  fraction = std::clamp(fraction, 0.0, 1.0);
  const long span = range->max - range->min;
  return SetVolume(side, range->min + std::lround(fraction * static_cast<double>(span)));
}

std::optional<bool> HeadsetMixer::Muted(MixerSide side) {
  if (!HasSwitch(side)) return std::nullopt;
  Refresh();
  int on = 0;
  snd_mixer_elem_t* element = Element(side);
  const int rc = side == MixerSide::Capture ? snd_mixer_selem_get_capture_switch(element, SND_MIXER_SCHN_FRONT_LEFT, &on)
                                            : snd_mixer_selem_get_playback_switch(element, SND_MIXER_SCHN_FRONT_LEFT, &on);
  if (rc < 0) return std::nullopt;
  return on == 0;
}

bool HeadsetMixer::SetMuted(MixerSide side, bool muted) {
  if (!HasSwitch(side)) return false;
  snd_mixer_elem_t* element = Element(side);
  const int on = muted ? 0 : 1;
  const int rc = side == MixerSide::Capture ? snd_mixer_selem_set_capture_switch_all(element, on)
                                            : snd_mixer_selem_set_playback_switch_all(element, on);
  return rc >= 0;
}

bool UsbIdMatches(std::string_view text, unsigned vendorId, unsigned productId) {
  unsigned vendor = 0;
  unsigned product = 0;
  char colon = 0;
  std::istringstream in{std::string(text)};
  in >> std::hex >> vendor >> colon >> product;
  return !in.fail() && colon == ':' && vendor == vendorId && product == productId;
}

std::optional<std::string> FindHeadsetCard(unsigned vendorId, unsigned productId) {
  if (const char* chosen = std::getenv("ZINTOR_HEADSET_ALSA_CTL"); chosen != nullptr && *chosen != '\0') {
    return std::string(chosen);
  }
  int card = -1;
  while (snd_card_next(&card) == 0 && card >= 0) {
    std::ifstream file("/proc/asound/card" + std::to_string(card) + "/usbid");
    std::string line;
    if (std::getline(file, line) && UsbIdMatches(line, vendorId, productId)) return "hw:" + std::to_string(card);
  }
  return std::nullopt;
}

}  // namespace zintor::headset::conflib

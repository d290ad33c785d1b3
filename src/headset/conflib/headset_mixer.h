#pragma once
// The headset card's mixer controls through alsa-lib's simple mixer: the
// microphone's capture volume and switch, and the monitoring (the
// microphone played back into the headphones) volume and switch.

#include <alsa/asoundlib.h>

#include <optional>
#include <string>
#include <string_view>

namespace zintor::headset::conflib {

// One direction of one mixer element: the capture side of the microphone
// or the playback side of the monitoring.
enum class MixerSide { Capture, Playback };

struct VolumeRange {
  long min = 0;
  long max = 0;
};

class HeadsetMixer {
 public:
  // Opens the mixer of the ALSA control device `ctlName` ("hw:2", or a name
  // from the ALSA configuration); nullopt when it cannot be opened.
  static std::optional<HeadsetMixer> Open(const std::string& ctlName);
  HeadsetMixer(HeadsetMixer&& other) noexcept;
  HeadsetMixer& operator=(HeadsetMixer&& other) noexcept;
  HeadsetMixer(const HeadsetMixer&) = delete;
  HeadsetMixer& operator=(const HeadsetMixer&) = delete;
  ~HeadsetMixer();

  bool HasVolume(MixerSide side) const { return Element(side) != nullptr; }
  bool HasSwitch(MixerSide side) const;
  std::optional<VolumeRange> Range(MixerSide side) const;
  // channel < 0 reads the first channel.
  std::optional<long> Volume(MixerSide side, int channel);
  // Sets every channel, the value held to the element's range.
  bool SetVolume(MixerSide side, long value);
  std::optional<double> VolumeFraction(MixerSide side, int channel);
  bool SetVolumeFraction(MixerSide side, double fraction);
  // Muted: the element's switch is off.
  std::optional<bool> Muted(MixerSide side);
  bool SetMuted(MixerSide side, bool muted);

 private:
  HeadsetMixer(snd_mixer_t* mixer, snd_mixer_elem_t* mic, snd_mixer_elem_t* monitor)
      : mixer_(mixer), mic_(mic), monitor_(monitor) {}
  snd_mixer_elem_t* Element(MixerSide side) const { return side == MixerSide::Capture ? mic_ : monitor_; }
  void Refresh();

  snd_mixer_t* mixer_ = nullptr;
  snd_mixer_elem_t* mic_ = nullptr;
  snd_mixer_elem_t* monitor_ = nullptr;
};

// Whether the text of /proc/asound/cardN/usbid ("1209:0005\n") names this
// USB device.
bool UsbIdMatches(std::string_view text, unsigned vendorId, unsigned productId);

// The ALSA control device of the first sound card with this USB identifier,
// or, when ZINTOR_HEADSET_ALSA_CTL names one, that device (a card behind an
// ALSA configuration of its own).
std::optional<std::string> FindHeadsetCard(unsigned vendorId, unsigned productId);

}  // namespace zintor::headset::conflib

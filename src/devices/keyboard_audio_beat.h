#pragma once
// The keyboard's beat from the audio band levels: in the host-driven audio
// mode each set of 25 levels adds how loud it was (0 to 25) to an
// accumulator; past 70 the accumulator starts again and the key-press effect
// fires at the centre key. One accumulator per keyboard.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zintor::devices {

inline constexpr size_t kAudioLevelCount = 25;
// The logical key at the centre of the key block, where the beat lands.
inline constexpr size_t kAudioBeatKey = 51;

class AudioBeat {
 public:
  // How loud a set of levels is, 0 (silent) to 25; levels past 25 are not
  // looked at, missing ones count as silent.
  static int Loudness(std::span<const int32_t> levels);
  // Adds the set; true when the beat fires.
  bool Add(std::span<const int32_t> levels);
  int Accumulated() const { return accumulated_; }

 private:
  int accumulated_ = 0;
};

}  // namespace zintor::devices

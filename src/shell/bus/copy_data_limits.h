#pragma once
// The copy-data blocks this program takes from other programs: which
// message and tag carry one, and how many bytes of it are read. Anything
// else is ignored, a shorter block too, and a longer block is cut, so that
// no peer can make the program hold more than a few kilobytes for it or
// read past the end of what it sent.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "shell/bus/message_ids.h"

namespace zintor::bus {

struct CopyDataLimit {
  Message message;
  uint32_t tag;
  size_t maxBytes;
};

inline constexpr CopyDataLimit kCopyDataLimits[] = {
    {Message::AudioRecorder, 1, 2000},  // 500 32-bit sound levels
    {Message::AudioRecorder, 2, 24},    // six 32-bit values for the first keyboard
    {Message::AudioRecorder, 10, 40},   // the audio style, to the recorder
    {Message::DeviceQuery, 5, 1024},    // the device report, as a peer receives it
};

// How many bytes of a block with `tag` on `message` are taken; nothing when
// the block is not one the program reads.
std::optional<size_t> CopyDataBytesTaken(Message message, uint32_t tag);

}  // namespace zintor::bus

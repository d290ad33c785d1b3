#pragma once
// Faults a simulated device can be told to make on the next command reports.

#include <chrono>

namespace zintor::sim {

enum class SimFault {
  None,             // answer normally (to let a fault fall on a later report)
  NoReply,          // carry the request out but send no reply
  StaleReplyFirst,  // send a leftover reply to another command before the right one
  WrongCommand,     // reply with another command byte (and nothing else)
  StatusFF,         // refuse the request with status 0xFF
  StatusFE,         // refuse the request with status 0xFE
  BadCrc,           // carry it out and reply with a corrupted check value or CRC
  ErrorReply,       // answer with the receiver's error reply (0xAA in byte 3)
  WriteFailure,     // the output report does not get through
  SlowReply,        // carry it out and reply after a delay
  Unplug,           // the device is pulled out as the report arrives
};

// The delay of a slow reply when none is given: past the receiver's read time
// limit (500 ms), within the cable's (1000 ms).
inline constexpr std::chrono::milliseconds kDefaultSlowReply{700};

}  // namespace zintor::sim

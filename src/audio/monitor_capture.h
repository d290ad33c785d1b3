#pragma once
// Records what the computer plays: the monitor of the sound server's default
// output, through PulseAudio's client library (which PipeWire's pulse server
// also answers), as mono 32-bit float samples in blocks of a fixed size.
// The server mixes the channels down and converts the rate.
//
// Read blocks until a whole block has arrived; a monitor delivers silence
// while nothing plays, so a read never waits much longer than a block lasts
// while the server runs.

#include <memory>
#include <span>
#include <string>

namespace zintor::audio {

inline constexpr int kCaptureRate = 48000;
// 1600 samples at 48 kHz: 30 blocks a second.
inline constexpr int kBlockSamples = 1600;
// The server's name for the monitor of its default output.
inline constexpr const char* kDefaultMonitor = "@DEFAULT_MONITOR@";

class MonitorCapture {
 public:
  ~MonitorCapture();
  MonitorCapture(const MonitorCapture&) = delete;
  MonitorCapture& operator=(const MonitorCapture&) = delete;

  // Connects to the sound server ($PULSE_SERVER, else the user's). Null with
  // the server's reason in `why` when it cannot be reached.
  static std::unique_ptr<MonitorCapture> Open(std::string* why, const char* source = kDefaultMonitor);

  // Fills `block` (kBlockSamples long); false with the reason when the
  // server went away.
  bool Read(std::span<float> block, std::string* why);

 private:
  struct Stream;
  explicit MonitorCapture(Stream* stream);
  Stream* stream_;
};

}  // namespace zintor::audio

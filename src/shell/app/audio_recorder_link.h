#pragma once
// The main window's side of the audio recorder (zintor-audio): it starts the
// recorder while any device uses an audio-reactive lighting mode, ends it
// with the commands pause, forget the style and quit when none does and at
// shutdown, and turns the level frames it sends into the keyboards' band
// levels. A recorder left running by an earlier start is found on the bus
// when the link starts, and is then used or ended like one it started.

#include <QByteArray>
#include <functional>
#include <span>

#include "lighting/level_frame_processor.h"

namespace zintor::bus {
class MessageBus;
}

namespace zintor::app {

// Whether `mode` of a device of `lightingKind` follows the sound.
bool IsAudioReactiveMode(int lightingKind, int mode);

class AudioRecorderLink {
 public:
  // Starts the recorder program; false when it could not be started.
  using Launcher = std::function<bool()>;
  // Whether the recorder is on the bus now.
  using Presence = std::function<bool()>;

  AudioRecorderLink(bus::MessageBus* bus, Launcher launcher = LaunchBesideProgram, Presence presence = {});

  // At the main window's start: a recorder already running is noted (and
  // ended while nothing needs it).
  void Start();
  void SetNeeded(bool needed);
  bool IsRunning() const { return running_; }
  // Ends the recorder when it runs or is found on the bus. Safe to repeat.
  void Shutdown();

  // A copy-data block with the level frame tag: at most 500 values are
  // read, a short block counts as zeros after its end.
  void TakeFrame(const QByteArray& data, std::span<const lighting::LevelFrameEntry> entries);
  const lighting::LevelFrameProcessor& Processor() const { return processor_; }

  // zintor-audio beside the running executable, else from the PATH.
  static bool LaunchBesideProgram();

 private:
  bool RecorderPresent() const;
  void Post(uint32_t command);
  void End();

  bus::MessageBus* bus_;
  Launcher launcher_;
  Presence presence_;
  bool needed_ = false;
  bool running_ = false;
  lighting::LevelFrameProcessor processor_;
};

}  // namespace zintor::app

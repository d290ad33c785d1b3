#pragma once
// The recorder's worker: captures the default output's monitor, turns each
// block into a level frame and hands it on, on its own thread. When the
// sound server cannot be reached it says so once and tries again every few
// seconds until it can, or until it is stopped; it says so again only after
// it had been connected in between.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "audio/level_analyser.h"

namespace zintor::audio {

class Recorder {
 public:
  using FrameSink = std::function<void(const LevelFrame& frame)>;
  using ProblemSink = std::function<void(const std::string& text)>;

  // Both sinks run on the worker thread.
  Recorder(FrameSink frames, ProblemSink problems);
  ~Recorder();  // stops
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void Start();
  // Paused, the recorder holds no stream; it starts capturing again when resumed.
  void SetCapturing(bool capturing);
  // Wakes the worker and waits for it; a read in progress ends within a block.
  void Stop();

  static constexpr int kRetrySeconds = 3;

 private:
  void Run();
  bool Waiting() const { return stop_ || !capturing_; }

  FrameSink frames_;
  ProblemSink problems_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool capturing_ = true;
  std::thread worker_;
};

}  // namespace zintor::audio

#include "audio/recorder.h"

#include <chrono>
#include <vector>

#include "audio/monitor_capture.h"
#include "platform/thread_name.h"

namespace zintor::audio {

Recorder::Recorder(FrameSink frames, ProblemSink problems)
    : frames_(std::move(frames)), problems_(std::move(problems)) {}

Recorder::~Recorder() { Stop(); }

void Recorder::Start() {
  if (worker_.joinable()) return;
  {
    std::lock_guard guard(lock_);
    stop_ = false;
  }
  worker_ = std::thread([this] { Run(); });
}

void Recorder::SetCapturing(bool capturing) {
  {
    std::lock_guard guard(lock_);
    capturing_ = capturing;
  }
  wake_.notify_all();
}

void Recorder::Stop() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void Recorder::Run() {
  platform::NameThisThread("audio capture");
  LevelAnalyser analyser(kCaptureRate);
  std::vector<float> block(kBlockSamples);
  bool told = false;
  std::unique_lock guard(lock_);
  while (!stop_) {
    if (!capturing_) {
      wake_.wait(guard, [this] { return stop_ || capturing_; });
      continue;
    }
    guard.unlock();
    std::string why;
    std::unique_ptr<MonitorCapture> capture = MonitorCapture::Open(&why);
    if (capture) told = false;
    while (capture) {
      if (!capture->Read(block, &why)) {
        capture.reset();
        break;
      }
      frames_(analyser.Analyse(block));
      std::lock_guard check(lock_);
      if (Waiting()) break;
    }
    const bool lost = !why.empty();
    capture.reset();
    guard.lock();
    if (!lost) continue;  // paused or stopped
    if (!told && problems_) {
      guard.unlock();
      problems_("no sound server to record from: " + why);
      guard.lock();
      told = true;
    }
    wake_.wait_for(guard, std::chrono::seconds(kRetrySeconds), [this] { return Waiting(); });
  }
}

}  // namespace zintor::audio

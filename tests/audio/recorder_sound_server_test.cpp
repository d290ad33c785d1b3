// zintor-audio against a real sound server: a private PulseAudio with a
// null output, started by the test. A tone played into the output lifts the
// recorder's levels in the tone's band; silence brings them back to 0.
// Without the server the test fails and says why.

#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/level_analyser.h"
#include "tests/support/sound_server.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace zintor::audio {
namespace {

using zintor::testing::PrivateSoundServer;
using zintor::testing::TempFolder;

constexpr double kToneHz = 1000;

// Plays a sine into the server's default output until stopped.
class TonePlayer {
 public:
  TonePlayer(const std::string& server, double hz) {
    pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 48000, 1};
    int error = 0;
    // A short buffer, so that the tone ends soon after Stop.
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = 4800 * sizeof(float);
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    stream_ = pa_simple_new(server.c_str(), "tone", PA_STREAM_PLAYBACK, nullptr, "tone", &spec, nullptr, &buffer, &error);
    if (stream_ == nullptr) {
      problem_ = pa_strerror(error);
      return;
    }
    worker_ = std::thread([this, hz] {
      std::vector<float> block(480);
      long n = 0;
      while (playing_) {
        for (float& sample : block) sample = float(0.5 * std::sin(2 * std::numbers::pi * hz * double(n++) / 48000));
        int error = 0;
        if (pa_simple_write(stream_, block.data(), block.size() * sizeof(float), &error) < 0) break;
      }
    });
  }
  ~TonePlayer() { Stop(); }
  void Stop() {
    playing_ = false;
    if (worker_.joinable()) worker_.join();
    if (stream_ != nullptr) pa_simple_free(stream_);
    stream_ = nullptr;
  }
  const std::string& Problem() const { return problem_; }

 private:
  pa_simple* stream_ = nullptr;
  std::atomic<bool> playing_{true};
  std::thread worker_;
  std::string problem_;
};

// The recorder in its printing mode, its frames read line by line.
class PrintingRecorder {
 public:
  PrintingRecorder(const std::string& server, int frames) {
    const std::string command = "PULSE_SERVER='" + server + "' '" ZINTOR_AUDIO_PROGRAM "' --print --frames " +
                                std::to_string(frames) + " 2>&1";
    pipe_ = popen(command.c_str(), "r");
  }
  // Closing the pipe ends the recorder at its next frame (a broken pipe).
  ~PrintingRecorder() {
    if (pipe_ != nullptr) pclose(pipe_);
  }
  // The next frame; nullopt at the end (the rest of the output is in Output()).
  std::optional<LevelFrame> Next() {
    std::string line;
    if (pipe_ == nullptr || !ReadLine(line)) return std::nullopt;
    std::istringstream in(line);
    LevelFrame frame{};
    for (int32_t& level : frame) {
      if (!(in >> level)) {
        output_ += line;
        return std::nullopt;
      }
    }
    return frame;
  }
  int Close() {
    if (pipe_ == nullptr) return status_;
    std::string line;
    while (ReadLine(line)) output_ += line;
    status_ = pclose(pipe_);
    pipe_ = nullptr;
    return status_;
  }
  const std::string& Output() const { return output_; }

 private:
  bool ReadLine(std::string& line) {
    line.clear();
    char buffer[8192];
    while (fgets(buffer, sizeof buffer, pipe_) != nullptr) {
      line += buffer;
      if (!line.empty() && line.back() == '\n') return true;
    }
    return !line.empty();
  }
  FILE* pipe_ = nullptr;
  int status_ = -1;
  std::string output_;
};

int32_t Peak(const LevelFrame& frame) { return *std::max_element(frame.begin(), frame.end()); }

TEST(RecorderOnASoundServer, LevelsRiseInTheTonesBandAndFallInSilence) {
  PrivateSoundServer server;
  ASSERT_TRUE(server.Problem().empty()) << server.Problem();
  // At most ten seconds of frames; the checks below stop it much earlier.
  PrintingRecorder recorder(server.Address(), 300);
  TonePlayer tone(server.Address(), kToneHz);
  ASSERT_TRUE(tone.Problem().empty()) << tone.Problem();

  const int band = BandOf(kToneHz);
  std::optional<LevelFrame> loud;
  int loudFrames = 0;
  for (int i = 0; i < 150 && !loud; ++i) {
    const std::optional<LevelFrame> frame = recorder.Next();
    ASSERT_TRUE(frame) << "the recorder stopped: " << recorder.Output();
    const int32_t inBand = std::max({(*frame)[size_t(band - 1)], (*frame)[size_t(band)], (*frame)[size_t(band + 1)]});
    // A half-scale sine is at about 7575. The first frames with the tone
    // also hold its start, which spreads over every band: take a later one.
    loudFrames = inBand > 7000 ? loudFrames + 1 : 0;
    if (loudFrames == 5) loud = frame;
  }
  ASSERT_TRUE(loud) << "no frame showed the tone";
  EXPECT_LT((*loud)[size_t(BandOf(kToneHz / 4))], 3000);
  EXPECT_LT((*loud)[size_t(BandOf(kToneHz * 4))], 3000);

  tone.Stop();
  bool silent = false;
  for (int i = 0; i < 150 && !silent; ++i) {
    const std::optional<LevelFrame> frame = recorder.Next();
    ASSERT_TRUE(frame) << "the recorder stopped: " << recorder.Output();
    silent = Peak(*frame) == 0;
  }
  EXPECT_TRUE(silent) << "the levels did not fall back to 0 after the tone";
}

TEST(RecorderOnASoundServer, WithoutAServerItSaysSoAndFails) {
  TempFolder folder;
  PrintingRecorder recorder("unix:" + folder / "no-server", 5);
  EXPECT_FALSE(recorder.Next());
  const int status = recorder.Close();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(recorder.Output().find("no sound server to record from"), std::string::npos) << recorder.Output();
}

}  // namespace
}  // namespace zintor::audio

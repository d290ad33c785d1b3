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
#include "tests/support/temp_folder.h"

extern char** environ;

namespace zintor::audio {
namespace {

using zintor::testing::ReadFile;
using zintor::testing::TempFolder;

constexpr double kToneHz = 1000;

// A PulseAudio daemon of the test's own, with a null output and a socket
// that asks for no cookie.
class PrivateSoundServer {
 public:
  PrivateSoundServer() {
    const std::string run = folder_ / "run";
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    socket_ = run + "/native";
    log_ = folder_ / "server.log";
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + run, "HOME=" + folder_.Path(),
                                    "XDG_CONFIG_HOME=" + folder_ / "config", "XDG_STATE_HOME=" + folder_ / "state",
                                    std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin")};
    std::vector<std::string> args = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                     "--log-target=file:" + log_, "-L", "module-null-sink",
                                     "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawnp(&pid_, "pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0) {
      problem_ = "cannot start pulseaudio (install it: scripts/install-deps.sh)";
      pid_ = 0;
      return;
    }
    // Up when a client can connect; bounded.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        problem_ = "pulseaudio ended at start: " + ReadFile(log_);
        return;
      }
      if (std::filesystem::exists(socket_) && Connects()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ = "pulseaudio did not answer within 15 s: " + ReadFile(log_);
  }
  ~PrivateSoundServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  // Empty when the server runs.
  const std::string& Problem() const { return problem_; }
  std::string Address() const { return "unix:" + socket_; }

 private:
  bool Connects() const {
    pa_sample_spec spec{PA_SAMPLE_S16LE, 48000, 1};
    int error = 0;
    pa_simple* probe = pa_simple_new(Address().c_str(), "probe", PA_STREAM_PLAYBACK, nullptr, "probe", &spec, nullptr,
                                     nullptr, &error);
    if (probe == nullptr) return false;
    pa_simple_free(probe);
    return true;
  }

  TempFolder folder_;
  std::string socket_;
  std::string log_;
  pid_t pid_ = 0;
  std::string problem_;
};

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

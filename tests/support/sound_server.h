#pragma once
// A PulseAudio daemon of the test's own, with a null output as its default
// output and a socket that asks for no cookie; ended when the test ends.
// Problem() says why it is not running (the test then fails with it).

#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zintor::testing {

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

}  // namespace zintor::testing

#pragma once
// A PipeWire daemon of the test's own, in a private runtime folder, with
// null sinks standing for sound outputs (each may carry a USB identifier
// the way a USB card's output does); ended when the test ends. Problem()
// says why it is not running (the test then fails with it). Clients reach
// it through PIPEWIRE_RUNTIME_DIR=RuntimeDir().

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zintor::testing {

class PrivatePipeWire {
 public:
  struct Sink {
    std::string name;
    std::string vendorId;  // "0x1209"; empty for an output without one
    std::string productId;
  };

  explicit PrivatePipeWire(const std::vector<Sink>& sinks) {
    const std::string run = RuntimeDir();
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    const std::string config = folder_ / "pipewire.conf";
    std::ofstream(config) << Config(sinks);
    log_ = folder_ / "pipewire.log";
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + run,
                                    "PIPEWIRE_RUNTIME_DIR=" + run,
                                    "HOME=" + folder_.Path(),
                                    "XDG_CONFIG_HOME=" + folder_ / "config",
                                    "XDG_STATE_HOME=" + folder_ / "state",
                                    std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin")};
    std::vector<std::string> args = {"pipewire", "-c", config};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawnp(&pid_, "pipewire", &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
      problem_ = "cannot start pipewire (install it: scripts/install-deps.sh)";
      pid_ = 0;
      return;
    }
    // Up when its socket takes a connection; the objects of its
    // configuration exist before it serves anyone. Bounded.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        problem_ = "pipewire ended at start: " + ReadFile(log_);
        return;
      }
      if (Connects()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ = "pipewire did not answer within 15 s: " + ReadFile(log_);
  }
  ~PrivatePipeWire() { Stop(); }
  PrivatePipeWire(const PrivatePipeWire&) = delete;
  PrivatePipeWire& operator=(const PrivatePipeWire&) = delete;

  // Holds the server still, for a test of one that does not answer.
  void Pause() { Signal(SIGSTOP); }
  void Resume() { Signal(SIGCONT); }

  // Ends the server now, for a test of one that goes away.
  void Stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGCONT);
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  // Empty when the server runs.
  const std::string& Problem() const { return problem_; }
  std::string RuntimeDir() const { return folder_ / "run"; }
  std::string Log() const { return ReadFile(log_); }

 private:
  void Signal(int signal) {
    if (pid_ != 0) kill(pid_, signal);
  }

  static std::string Config(const std::vector<Sink>& sinks) {
    std::string objects;
    for (const Sink& sink : sinks) {
      objects += "  { factory = adapter args = { factory.name = support.null-audio-sink node.name = \"" + sink.name +
                 "\" media.class = Audio/Sink audio.position = [ FL FR ] object.linger = true ";
      if (!sink.vendorId.empty()) {
        objects += "device.vendor.id = \"" + sink.vendorId + "\" device.product.id = \"" + sink.productId + "\" ";
      }
      objects +=
          "adapter.auto-port-config = { mode = dsp monitor = true control = false position = preserve } } }\n";
    }
    return "context.properties = { core.daemon = true core.name = pipewire-0 support.dbus = false }\n"
           "context.spa-libs = { audio.convert.* = audioconvert/libspa-audioconvert support.* = "
           "support/libspa-support }\n"
           "context.modules = [\n"
           "  { name = libpipewire-module-protocol-native }\n"
           "  { name = libpipewire-module-metadata }\n"
           "  { name = libpipewire-module-spa-node-factory }\n"
           "  { name = libpipewire-module-client-node }\n"
           "  { name = libpipewire-module-access }\n"
           "  { name = libpipewire-module-adapter }\n"
           "  { name = libpipewire-module-link-factory }\n"
           "]\n"
           "context.objects = [\n"
           "  { factory = spa-node-factory args = { factory.name = support.node.driver node.name = Dummy-Driver "
           "node.group = pipewire.dummy priority.driver = 20000 } }\n" +
           objects + "]\n";
  }

  bool Connects() const {
    const std::string path = RuntimeDir() + "/pipewire-0";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
  }

  TempFolder folder_;
  std::string log_;
  pid_t pid_ = 0;
  std::string problem_;
};

}  // namespace zintor::testing

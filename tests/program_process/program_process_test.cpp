// zintor as a user starts it, on the simulated mouse, drawing offscreen.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/dbus_daemon.h"
#include "tests/support/temp_folder.h"

namespace zintor::testing {
namespace {

using namespace std::chrono_literals;

// A child process with its own environment; standard output and error go to files.
class Process {
 public:
  Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, const TempFolder& dir,
          const std::string& name)
      : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::clearenv();
    for (const auto& [key, value] : env) ::setenv(key.c_str(), value.c_str(), 1);
    if (!std::freopen(out_.c_str(), "w", stdout) || !std::freopen(err_.c_str(), "w", stderr)) ::_exit(126);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ~Process() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // The exit status, once the process ended within `limit`.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!status_ && std::chrono::steady_clock::now() < until) {
      int raw = 0;
      if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      } else {
        std::this_thread::sleep_for(10ms);
      }
    }
    return status_;
  }
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit, bool error = false) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (Output(error).find(text) != std::string::npos) return true;
      if (Wait(0ms)) return Output(error).find(text) != std::string::npos;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  std::string Output(bool error = false) const { return ReadFile(error ? err_ : out_); }

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

class Program : public ::testing::Test {
 protected:
  // What the program sees: a private home, no session bus unless given, and
  // the sanitizers' settings of this test run.
  std::map<std::string, std::string> Environment(bool display = true) const {
    std::map<std::string, std::string> env = {{"XDG_DATA_HOME", dir / "data"},
                                              {"XDG_CONFIG_HOME", dir / "config"},
                                              {"XDG_RUNTIME_DIR", dir.Path()},
                                              {"HOME", dir.Path()},
                                              {"ZINTOR_DATA_DIR", ZINTOR_DATA_DIR},
                                              {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}};
    if (display) env["QT_QPA_PLATFORM"] = "offscreen";
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) env[name] = value;
    }
    return env;
  }
  std::vector<std::string> Line(std::vector<std::string> args) const {
    args.insert(args.begin(), ZINTOR_PROGRAM);
    return args;
  }

  TempFolder dir;
};

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
  Process zintor(Line({"--demo"}), Environment(false), dir, "zintor");
  const auto status = zintor.Wait(30s);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_NE(zintor.Output(true).find("no display"), std::string::npos) << zintor.Output(true);
}

TEST_F(Program, AWrongCommandLineIsAUsageError) {
  Process zintor(Line({"--after", "10"}), Environment(), dir, "zintor");
  EXPECT_EQ(zintor.Wait(30s), 2);
  EXPECT_NE(zintor.Output(true).find("usage: zintor"), std::string::npos);
}

TEST_F(Program, WithoutItsDataFolderItNamesTheFoldersTriedAndTheVariable) {
  auto env = Environment();
  env["ZINTOR_DATA_DIR"] = dir / "no-data";
  Process zintor(Line({"--screenshot", dir / "main.png", "--only-sim", "--sim", "mouse"}), env, dir, "zintor");
  EXPECT_EQ(zintor.Wait(30s), 1);
  const std::string error = zintor.Output(true);
  EXPECT_NE(error.find(dir / "no-data/"), std::string::npos) << error;
  EXPECT_NE(error.find("Set ZINTOR_DATA_DIR"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "main.png"));
}

TEST_F(Program, AScreenshotShowsTheMainWindowWithTheSimulatedMouseSelected) {
  const std::string picture = dir / "main.png";
  // The picture is taken after a fixed time: long enough for the mouse to
  // bind on a loaded machine too.
  Process zintor(Line({"--only-sim", "--sim", "mouse", "--screenshot", picture, "--after", "4000"}),
                 Environment(false), dir, "zintor");
  ASSERT_EQ(zintor.Wait(60s), 0) << zintor.Output(true);
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QImage image(QString::fromStdString(picture));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1000, 640));
  // The first selector item, selected: the accent colour behind its icon.
  EXPECT_EQ(image.pixelColor(80, 48).rgb() & 0xFFFFFFu, 0x0A84E0u);
}

TEST_F(Program, ASecondInstanceBringsTheFirstOneUpAndLeaves) {
  DbusDaemon bus;  // the session bus of these programs
  if (bus.Address().empty()) GTEST_SKIP() << "dbus-daemon is not available";
  auto env = Environment();
  env["DBUS_SESSION_BUS_ADDRESS"] = bus.Address();
  env["ZINTOR_TRACE"] = "1";

  Process first(Line({"--demo", "--only-sim", "--report-startup"}), env, dir, "first");
  ASSERT_TRUE(first.WaitForOutput("first device page shown", 60s)) << first.Output(true);

  Process second(Line({"--demo", "--only-sim"}), env, dir, "second");
  EXPECT_EQ(second.Wait(30s), 0);
  EXPECT_NE(second.Output().find("already running"), std::string::npos);
  EXPECT_TRUE(first.WaitForOutput("bus: MSG_INSTANCE (0, 1)", 10s, true));

  // Ending on a signal stops the workers and the devices cleanly.
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(30s), 0);
  const std::string trace = first.Output(true);
  EXPECT_NE(trace.find("device monitor: workers stopped"), std::string::npos);
  EXPECT_NE(trace.find("main window: shut down"), std::string::npos);
}

TEST_F(Program, WithoutASessionBusASecondInstanceReachesTheFirstThroughItsSocket) {
  auto env = Environment();  // no session bus
  env["ZINTOR_TRACE"] = "1";
  Process first(Line({"--demo", "--only-sim", "--report-startup"}), env, dir, "first");
  ASSERT_TRUE(first.WaitForOutput("first device page shown", 60s)) << first.Output(true);

  Process second(Line({"--demo", "--only-sim"}), env, dir, "second");
  EXPECT_EQ(second.Wait(30s), 0) << second.Output() << second.Output(true);
  EXPECT_NE(second.Output().find("its window comes to the front"), std::string::npos) << second.Output();
  EXPECT_TRUE(first.WaitForOutput("instance socket: MSG_INSTANCE", 10s, true)) << first.Output(true);
  // The start-up report: the page painted (above), the mouse's own values
  // in, and at the end what the longest turn of the event loop began with.
  EXPECT_TRUE(first.WaitForOutput("the device's own values shown after", 60s)) << first.Output();
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(30s), 0);
  const std::string report = first.Output();
  EXPECT_NE(report.find(", it began with "), std::string::npos) << report;
}

TEST_F(Program, AnInstanceThatCannotBeReachedIsSaidPlainly) {
  // Something holds the lock but does not answer on the socket.
  const std::string lock = dir / "Pyrel Device.lock";
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  Process second(Line({"--demo", "--only-sim"}), Environment(), dir, "second");
  EXPECT_EQ(second.Wait(30s), 1);
  EXPECT_NE(second.Output().find("cannot be reached"), std::string::npos) << second.Output();
  EXPECT_EQ(second.Output().find("comes to the front"), std::string::npos) << second.Output();
  ::close(fd);
}

}  // namespace
}  // namespace zintor::testing

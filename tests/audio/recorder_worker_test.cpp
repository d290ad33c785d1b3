// The recorder's worker on a private sound server: frames flow while it
// captures, stop while it is paused, flow again when resumed, and Stop
// returns promptly; without a server it reports once.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdlib.h>
#include <string>
#include <vector>

#include "audio/recorder.h"
#include "tests/support/sound_server.h"

namespace zintor::audio {
namespace {

using namespace std::chrono_literals;

// What the worker hands on, watched from the test's thread.
struct Seen {
  std::mutex lock;
  std::condition_variable changed;
  int frames = 0;
  std::vector<std::string> problems;

  template <class Done>
  bool WaitFor(Done done, std::chrono::milliseconds limit = 10s) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, limit, [&] { return done(); });
  }
};

class ServerAddress {
 public:
  explicit ServerAddress(const std::string& address) { setenv("PULSE_SERVER", address.c_str(), 1); }
  ~ServerAddress() { unsetenv("PULSE_SERVER"); }
};

Recorder MakeRecorder(Seen& seen) {
  return Recorder(
      [&seen](const LevelFrame&) {
        std::lock_guard guard(seen.lock);
        ++seen.frames;
        seen.changed.notify_all();
      },
      [&seen](const std::string& text) {
        std::lock_guard guard(seen.lock);
        seen.problems.push_back(text);
        seen.changed.notify_all();
      });
}

TEST(RecorderWorker, CapturesPausesResumesAndStops) {
  testing::PrivateSoundServer server;
  ASSERT_TRUE(server.Problem().empty()) << server.Problem();
  ServerAddress address(server.Address());
  Seen seen;
  Recorder recorder = MakeRecorder(seen);
  recorder.Start();
  ASSERT_TRUE(seen.WaitFor([&] { return seen.frames >= 5; })) << seen.frames;

  recorder.SetCapturing(false);
  int paused;
  {
    // A frame that was being read when the pause came may still arrive.
    std::this_thread::sleep_for(100ms);
    std::lock_guard guard(seen.lock);
    paused = seen.frames;
  }
  EXPECT_FALSE(seen.WaitFor([&] { return seen.frames > paused; }, 300ms)) << "frames went on while paused";

  recorder.SetCapturing(true);
  ASSERT_TRUE(seen.WaitFor([&] { return seen.frames >= paused + 5; }));
  const auto before = std::chrono::steady_clock::now();
  recorder.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_TRUE(seen.problems.empty());
}

TEST(RecorderWorker, WithoutAServerItReportsOnceAndStopsWhileWaiting) {
  testing::TempFolder folder;
  ServerAddress address("unix:" + folder / "no-server");
  Seen seen;
  Recorder recorder = MakeRecorder(seen);
  recorder.Start();
  ASSERT_TRUE(seen.WaitFor([&] { return !seen.problems.empty(); }));
  const auto before = std::chrono::steady_clock::now();
  recorder.Stop();  // wakes the wait before the next try
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_EQ(seen.problems.size(), 1u);
  EXPECT_NE(seen.problems[0].find("no sound server"), std::string::npos);
  EXPECT_EQ(seen.frames, 0);
}

}  // namespace
}  // namespace zintor::audio

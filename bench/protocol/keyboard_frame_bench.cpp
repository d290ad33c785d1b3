// How many light frames the keyboard's host-driven modes can send: one frame
// is the 170 keys' colours at their LED indexes, split into reports by the
// transport. Measured to the simulated keyboard on its cable and through its
// receiver. Any wait the transport asks for is not slept here but added up:
// the counter "frames_per_s_with_waits" (shown only when a frame asks for
// waits) is the most frames a second those waits allow on a real keyboard.
// Light frames ask for none today, so items_per_second is the rate: the
// transaction's cost, with the receiver's chunking and link handling.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "devices/keyboard_device_logic.h"
#include "hid/hid_backend.h"
#include "keys/keyboard_logical_keys.h"
#include "sim/sim_backend.h"
#include "sim/sim_keyboard.h"

namespace {

using namespace zintor;

// A private user folder for the profile documents the logic keeps.
class PrivateUserFolder {
 public:
  PrivateUserFolder() {
    char pattern[] = "/tmp/zintor-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) throw std::runtime_error("cannot make a folder under /tmp");
    path_ = made;
    setenv("XDG_DATA_HOME", path_.c_str(), 1);
    setenv("ZINTOR_DATA_DIR", ZINTOR_DATA_DIR, 1);
  }
  ~PrivateUserFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  PrivateUserFolder(const PrivateUserFolder&) = delete;
  PrivateUserFolder& operator=(const PrivateUserFolder&) = delete;

 private:
  std::string path_;
};

class KeyboardRig {
 public:
  explicit KeyboardRig(bool receiver)
      : keyboard_(std::make_shared<sim::SimKeyboard>("keyboard", receiver)), logic_(backend_) {
    backend_.Add(keyboard_);
    logic_.Transport().SetSleepFunction([this](std::chrono::milliseconds wait) { waited_ += wait; });
    logic_.SetSleepFunction([this](std::chrono::milliseconds wait) { waited_ += wait; });
    if (!logic_.AttachCommand(keyboard_->CommandPath(), keyboard_->IsReceiver()) || !logic_.OnConnected().Ok()) {
      throw std::runtime_error("the simulated keyboard does not answer");
    }
    profiles::LIGHT_INFO light = logic_.ProfileData().GetLightInfo();
    light.mode = 29;  // the host-driven audio visualiser: frames come from the program
    if (!logic_.SetLighting(light).Ok()) throw std::runtime_error("cannot choose the host-driven mode");
    std::array<lighting::ZoneColour, keys::kLogicalKeyCount> zones{};
    for (size_t k = 0; k < zones.size(); ++k) {
      zones[k] = {static_cast<uint8_t>(k), static_cast<uint8_t>(255 - k), 0x40, 0xC0};
    }
    logic_.SetZoneColours(zones);
    keyboard_->ClearReceivedLog();
    waited_ = {};
  }

  devices::KeyboardDeviceLogic& Logic() { return logic_; }
  std::chrono::milliseconds Waited() const { return waited_; }
  // The simulator logs every report; keep the log from growing without end.
  void Trim(int64_t iteration) {
    if (iteration % 1024 == 0) keyboard_->ClearReceivedLog();
  }

 private:
  PrivateUserFolder folder_;
  sim::SimBackend backend_;
  std::shared_ptr<sim::SimKeyboard> keyboard_;
  devices::KeyboardDeviceLogic logic_;
  std::chrono::milliseconds waited_{};
};

void BM_KeyboardLightFrame(benchmark::State& state) {
  KeyboardRig rig(state.range(0) != 0);
  int64_t frames = 0;
  for (auto _ : state) {
    if (!rig.Logic().SendLightFrame().Ok()) {
      state.SkipWithError("a light frame was not taken");
      break;
    }
    rig.Trim(++frames);
  }
  state.SetItemsProcessed(frames);
  const double waitedSeconds = std::chrono::duration<double>(rig.Waited()).count();
  if (frames > 0 && waitedSeconds > 0) {
    // The device's waits bound the rate: add the time per iteration for the whole cost of a frame.
    state.counters["waits_per_frame_ms"] = 1000.0 * waitedSeconds / static_cast<double>(frames);
    state.counters["frames_per_s_with_waits"] = static_cast<double>(frames) / waitedSeconds;
  }
}
BENCHMARK(BM_KeyboardLightFrame)->ArgName("receiver")->Arg(0)->Arg(1);

}  // namespace

// What a transaction costs beyond the device's own 20 ms wait after each
// write: the wait is skipped, the rest (framing, locks, the channel, the
// simulated firmware's answer, reply matching) is measured.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hid/hid_path.h"
#include "protocol/device_transport.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace {

using namespace zintor;

class Rig {
 public:
  explicit Rig(sim::MouseModel model)
      : backend_(std::make_shared<sim::SimBackend>()),
        mouse_(std::make_shared<sim::SimMouse>("mouse", model)),
        transport_(*backend_) {
    backend_->Add(mouse_);
    const hid::HidAttributes a = mouse_->Attributes();
    const std::string path = hid::FormatInterfacePath(
        "sim:mouse", {a.vendorId, a.productId, mouse_->CommandInterface(), mouse_->CommandCollection()});
    const bool receiver = mouse_->IsReceiver();
    hid::CHidChannel& channel = receiver ? transport_.ReceiverChannel() : transport_.CableChannel();
    if (!channel.Open(path, hid::kOpenReadWrite)) throw std::runtime_error("cannot open " + path);
    transport_.SetMode(receiver ? protocol::kModeReceiver : protocol::kModeCable);
    transport_.SetConnected(true);
    transport_.SetSleepFunction([](std::chrono::milliseconds) {});
  }

  protocol::CDeviceTransport& Transport() { return transport_; }
  // The simulator logs every report; keep the log from growing without end.
  void Trim(int64_t iteration) {
    if (iteration % 4096 == 0) mouse_->ClearReceivedLog();
  }

 private:
  std::shared_ptr<sim::SimBackend> backend_;
  std::shared_ptr<sim::SimMouse> mouse_;
  protocol::CDeviceTransport transport_;
};

void BM_SingleCommand(benchmark::State& state) {
  Rig rig(static_cast<sim::MouseModel>(state.range(0)));
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.Transport().CmdOpen());
    rig.Trim(++i);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleCommand)->Arg(static_cast<int>(sim::MouseModel::Cable))->Arg(static_cast<int>(sim::MouseModel::Receiver));

// A settings record (91 bytes): 2 transactions on the cable, 4 through the receiver.
void BM_ReadSettingsRecord(benchmark::State& state) {
  Rig rig(static_cast<sim::MouseModel>(state.range(0)));
  std::vector<uint8_t> record(91);
  const int64_t perRecord = rig.Transport().IsReceiverMode() ? 4 : 2;
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.Transport().CmdReadMemory(96, record));
    rig.Trim(++i);
  }
  state.SetItemsProcessed(state.iterations() * perRecord);  // items: transactions
}
BENCHMARK(BM_ReadSettingsRecord)->Arg(static_cast<int>(sim::MouseModel::Cable))->Arg(static_cast<int>(sim::MouseModel::Receiver));

void BM_LightFrame(benchmark::State& state) {
  Rig rig(sim::MouseModel::Receiver);
  const std::vector<uint8_t> frame(96, 0x20);  // 4 chunks through the receiver
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.Transport().CmdWriteLightFrame(frame));
    rig.Trim(++i);
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_LightFrame);

}  // namespace

// Costs on the discovery path: parsing a report descriptor, unpacking an
// input report, one discovery pass over the simulator.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "hid/discovery.h"
#include "hid/hid_channel.h"
#include "hid/report_descriptor.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace {

std::vector<uint8_t> ReadDescriptor(const char* name) {
  std::ifstream in(std::string(ZINTOR_TEST_DATA_DIR) + "/hid-descriptors/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ParseDescriptor(benchmark::State& state, const char* name) {
  const auto bytes = ReadDescriptor(name);
  for (auto _ : state) benchmark::DoNotOptimize(zintor::hid::ParseReportDescriptor(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_ParseDescriptor, receiver, "receiver-11.bin");
BENCHMARK_CAPTURE(BM_ParseDescriptor, touch, "touch-03.bin");

void BM_UnpackNotification(benchmark::State& state) {
  zintor::sim::SimBackend backend;
  backend.Add(std::make_shared<zintor::sim::SimMouse>("mouse", zintor::sim::MouseModel::Cable, 0x0103));
  zintor::hid::CHidChannel channel(backend);
  if (!channel.Open("sim:mouse#vid_1209&pid_0001&mi_00&col03", zintor::hid::kOpenReadOnly)) {
    state.SkipWithError("cannot open the simulated notification channel");
    return;
  }
  const uint8_t report[] = {0x03, 0x25, 0x11};
  for (auto _ : state) benchmark::DoNotOptimize(channel.UnpackInputReport(report));
}
BENCHMARK(BM_UnpackNotification);

void BM_DiscoveryPass(benchmark::State& state) {
  zintor::sim::SimBackend backend;
  backend.Add(std::make_shared<zintor::sim::SimMouse>("mouse", zintor::sim::MouseModel::Cable, 0x0103));
  backend.Add(std::make_shared<zintor::sim::SimMouse>("receiver", zintor::sim::MouseModel::Receiver, 0x0103));
  for (auto _ : state) {
    zintor::hid::DeviceDiscovery discovery(backend);
    discovery.DiscoverOnce(nullptr);
    discovery.CheckPresence(nullptr);
  }
}
BENCHMARK(BM_DiscoveryPass);

}  // namespace

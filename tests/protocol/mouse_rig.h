#pragma once
// A simulated mouse on a simulator backend with a transport opened on its
// command collection: the fixture of the protocol and simulator tests.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "hid/hid_path.h"
#include "protocol/device_transport.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"

namespace zintor::testing {

struct Chunk {
  uint8_t command;
  uint8_t length;
  uint16_t address;
  bool operator==(const Chunk&) const = default;
};

class MouseRig {
 public:
  explicit MouseRig(sim::MouseModel model, const sim::MouseConfig& config = {})
      : backend(std::make_shared<sim::SimBackend>()),
        mouse(std::make_shared<sim::SimMouse>("mouse", model, config)),
        transport(*backend) {
    backend->Add(mouse);
    // The waits are recorded, not slept, unless a test installs its own.
    transport.SetSleepFunction([this](std::chrono::milliseconds d) {
      std::lock_guard lock(pausesMutex);
      pauses.push_back(d);
    });
  }

  // Opens the command collection on the channel of `mode` (by default the
  // model's own) and marks the transport connected.
  bool Open(int mode = 0) {
    if (mode == 0) mode = mouse->IsReceiver() ? protocol::kModeReceiver : protocol::kModeCable;
    hid::CHidChannel& channel =
        mode == protocol::kModeReceiver ? transport.ReceiverChannel() : transport.CableChannel();
    if (!channel.Open(CommandPath(), hid::kOpenReadWrite)) return false;
    transport.SetMode(mode);
    transport.SetConnected(true);
    return true;
  }

  std::string CommandPath() const { return mouse->CommandPath(); }
  std::string NotificationPath() const { return mouse->NotificationPath(); }

  // The command reports the mouse received, in order.
  std::vector<protocol::Report> Sent() const {
    std::vector<protocol::Report> reports;
    for (const auto& bytes : mouse->ReceivedCommands()) reports.push_back(protocol::ToReport(bytes));
    return reports;
  }
  std::vector<Chunk> SentChunks() const {
    std::vector<Chunk> chunks;
    for (const protocol::Report& r : Sent()) chunks.push_back({r[3], r[4], protocol::AddressOf(r)});
    return chunks;
  }

  // Puts a reply into the command collection's queue ahead of the firmware's.
  void InjectReply(uint8_t command, uint8_t status = 0, uint8_t byte8 = 0) {
    protocol::Report reply{};
    reply[0] = protocol::kCommandReportId;
    reply[3] = command;
    reply[7] = status;
    reply[8] = byte8;
    mouse->SendInput(mouse->CommandInterface(), mouse->CommandCollection(), {reply.begin(), reply.end()});
  }

  std::vector<std::chrono::milliseconds> Pauses() {
    std::lock_guard lock(pausesMutex);
    return pauses;
  }

  std::shared_ptr<sim::SimBackend> backend;
  std::shared_ptr<sim::SimMouse> mouse;
  protocol::CDeviceTransport transport;
  std::mutex pausesMutex;
  std::vector<std::chrono::milliseconds> pauses;
};

// Chunks of `total` bytes of `size` each, from `base`.
inline std::vector<Chunk> ExpectedChunks(uint8_t command, size_t total, size_t size, uint16_t base = 0) {
  std::vector<Chunk> chunks;
  for (size_t offset = 0; offset < total; offset += size) {
    chunks.push_back({command, static_cast<uint8_t>(std::min(size, total - offset)),
                      static_cast<uint16_t>(base + offset)});
  }
  return chunks;
}

}  // namespace zintor::testing

#include "device_session.h"

#include <array>
#include <cstdio>

#include "hid/discovery.h"
#include "protocol/hex_text.h"

namespace zintor::ctl {
namespace {

// The slots of the mouse's command interfaces: on its cable, on its receiver
// and on the second receiver.
constexpr std::array<int, 3> kMouseCommandSlots = {4, 6, 10};

}  // namespace

std::string ExchangeResult::Describe() const {
  if (linkLost) return "the mouse behind the receiver does not answer (link check failed)";
  return std::string(protocol::ResultMeaning(result)) + " (result " + std::to_string(result) + ")";
}

DeviceSession::DeviceSession(Context& context) : context_(context), transport_(*context.backend) {}

DeviceSession::~DeviceSession() {
  transport_.SetConnected(false);
  transport_.CableChannel().Close();
  transport_.ReceiverChannel().Close();
}

std::optional<MouseInterface> FindMouseCommandInterface(Context& context, const char* commandName) {
  hid::DeviceDiscovery discovery(*context.backend);
  if (!discovery.DiscoverOnce(nullptr)) {
    if (commandName != nullptr) std::fprintf(stderr, "zintorctl: %s: the HID interfaces could not be listed\n", commandName);
    return std::nullopt;
  }
  for (const int index : kMouseCommandSlots) {
    const hid::DEVICE_IDENTITY& slot = discovery.Slots()[index];
    if (slot.connected != 1) continue;
    return MouseInterface{slot.path, slot.kind == hid::kKindMouseReceiver};
  }
  if (commandName != nullptr) std::fprintf(stderr, "zintorctl: %s: no mouse found (try --sim mouse)\n", commandName);
  return std::nullopt;
}

bool DeviceSession::Open(const char* commandName) {
  const std::optional<MouseInterface> mouse = FindMouseCommandInterface(context_, commandName);
  if (!mouse) return false;
  hid::CHidChannel& channel = mouse->receiver ? transport_.ReceiverChannel() : transport_.CableChannel();
  if (!channel.Open(mouse->path, hid::kOpenReadWrite)) {
    std::fprintf(stderr, "zintorctl: %s: cannot open %s\n", commandName, mouse->path.c_str());
    return false;
  }
  transport_.SetMode(mouse->receiver ? protocol::kModeReceiver : protocol::kModeCable);
  transport_.SetConnected(true);
  return true;
}

ExchangeResult DeviceSession::Single(const std::function<int()>& command) {
  if (!transport_.CmdLinkCheck()) return {protocol::kResultNoReply, true};
  return {command(), false};
}

ExchangeResult DeviceSession::Exchange(const std::function<int()>& body) {
  ExchangeResult opened = Single([&] { return transport_.CmdOpen(); });
  if (!opened.Ok()) return opened;
  const ExchangeResult done = Single(body);
  if (done.linkLost) return done;
  const ExchangeResult closed = Single([&] { return transport_.CmdClose(); });
  return done.Ok() ? closed : done;
}

int ReportFailure(const char* commandName, const ExchangeResult& outcome) {
  std::fprintf(stderr, "zintorctl: %s: %s\n", commandName, outcome.Describe().c_str());
  return kExitFailure;
}

std::string HexBytes(std::span<const uint8_t> bytes) { return protocol::ToHex(bytes, ' '); }

}  // namespace zintor::ctl

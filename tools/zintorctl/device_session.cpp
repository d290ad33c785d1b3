#include "device_session.h"

#include <array>
#include <cstdio>

#include "hid/discovery.h"
#include "protocol/hex_text.h"

namespace zintor::ctl {
namespace {

// The devices the device commands reach, and the families they stand for.
struct DeviceName {
  const char* name;
  hid::DeviceFamily family;
};
constexpr std::array<DeviceName, 3> kDeviceNames = {{
    {"mouse", hid::DeviceFamily::Mouse},
    {"mouse-pad", hid::DeviceFamily::MousePad},
    {"keyboard", hid::DeviceFamily::Keyboard},
}};

std::optional<hid::DeviceFamily> FamilyNamed(const std::string& name) {
  for (const DeviceName& device : kDeviceNames) {
    if (name == device.name) return device.family;
  }
  return std::nullopt;
}

bool InFamily(const hid::DEVICE_IDENTITY& slot, hid::DeviceFamily family) {
  const hid::DeviceModel* model = hid::FindDeviceModel(slot.vendorId, slot.productId);
  return model != nullptr && model->family == family;
}

}  // namespace

bool IsDeviceName(const std::string& name) { return FamilyNamed(name).has_value(); }
const char* DeviceNames() { return "mouse, mouse-pad, keyboard"; }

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

std::optional<MouseInterface> FindCommandInterface(Context& context, const char* commandName) {
  hid::DeviceDiscovery discovery(*context.backend);
  if (!discovery.DiscoverOnce(nullptr)) {
    if (commandName != nullptr) std::fprintf(stderr, "zintorctl: %s: the HID interfaces could not be listed\n", commandName);
    return std::nullopt;
  }
  const std::optional<hid::DeviceFamily> wanted = FamilyNamed(context.device);
  for (const DeviceName& device : kDeviceNames) {
    if (wanted && *wanted != device.family) continue;
    for (const hid::DEVICE_IDENTITY& slot : discovery.Slots()) {
      if (slot.connected != 1 || slot.role != hid::kRoleCommand || !InFamily(slot, device.family)) continue;
      const bool receiver = slot.kind == hid::kKindMouseReceiver || slot.kind == hid::kKindKeyboardReceiver;
      return MouseInterface{slot.path, receiver, device.family};
    }
  }
  if (commandName == nullptr) {
    // A quiet lookup: the device is welcome, not needed.
  } else if (context.device.empty()) {
    std::fprintf(stderr, "zintorctl: %s: no mouse, mouse pad or keyboard found (try --sim mouse)\n", commandName);
  } else {
    std::fprintf(stderr, "zintorctl: %s: no %s found (try --sim %s)\n", commandName, context.device.c_str(),
                 context.device.c_str());
  }
  return std::nullopt;
}

std::optional<MouseInterface> FindMouseCommandInterface(Context& context, const char* commandName) {
  if (FamilyNamed(context.device).value_or(hid::DeviceFamily::Mouse) != hid::DeviceFamily::Mouse) {
    if (commandName != nullptr) {
      std::fprintf(stderr, "zintorctl: %s: acts on the mouse only, not on the %s\n", commandName, context.device.c_str());
    }
    return std::nullopt;
  }
  // Only the mouse's rows are looked at, so that a mouse pad found first is passed over.
  const std::string chosen = context.device;
  context.device = "mouse";
  std::optional<MouseInterface> mouse = FindCommandInterface(context, commandName);
  context.device = chosen;
  return mouse;
}

bool DeviceSession::Open(const char* commandName) {
  const std::optional<MouseInterface> mouse = FindCommandInterface(context_, commandName);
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

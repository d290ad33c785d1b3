#include "devices/device_logic_base.h"

namespace zintor::devices {

std::string DeviceResult::Describe(std::string_view noun) const {
  const std::string the = "the " + std::string(noun);
  if (!notSaved.empty()) return "nothing was sent to " + the + ": the profile could not be saved: " + notSaved;
  if (notConnected) return the + " is not connected";
  if (linkLost) return the + " behind the receiver does not answer (link check failed)";
  if (refused) return "refused: " + the + "'s information block has not been read";
  return std::string(protocol::ResultMeaning(result)) + " (result " + std::to_string(result) + ")";
}

DeviceLogicBase::DeviceLogicBase(hid::HidBackend& backend, hid::DeviceFamily family)
    : commandTransport_(backend), family_(family), notifications_(backend) {}

DeviceLogicBase::~DeviceLogicBase() {
  notifications_.Close(kNotifyCable);
  notifications_.Close(kNotifyReceiver);
  DetachCommand();
}

bool DeviceLogicBase::AttachCommand(const std::string& path, bool viaReceiver) {
  std::lock_guard lock(commandTransport_.IoLock());
  hid::CHidChannel& channel = viaReceiver ? commandTransport_.ReceiverChannel() : commandTransport_.CableChannel();
  commandTransport_.SetConnected(false);
  if (!channel.Open(path, hid::kOpenReadWrite)) return false;
  viaReceiver_ = viaReceiver;
  model_ = hid::FindDeviceModel(channel.Attributes().vendorId, channel.Attributes().productId);
  commandTransport_.SetMode(viaReceiver ? protocol::kModeReceiver : protocol::kModeCable);
  commandTransport_.SetConnected(true);
  return true;
}

void DeviceLogicBase::DetachCommand() {
  std::lock_guard lock(commandTransport_.IoLock());
  commandTransport_.SetConnected(false);
  commandTransport_.CableChannel().Close();
  commandTransport_.ReceiverChannel().Close();
}

std::optional<BatteryBlock> DeviceLogicBase::ReadBattery() {
  if (!commandTransport_.IsConnected() || !batterySupported_) return std::nullopt;
  if (!commandTransport_.CmdLinkCheck()) return std::nullopt;
  BatteryBlock block;
  if (commandTransport_.CmdReadStatus(kBatteryBlockSize, 0, block.bytes) != protocol::kResultSuccess) {
    return std::nullopt;
  }
  block.bytes[3] = viaReceiver_ ? 1 : 0;
  if (baseListener_ != nullptr) baseListener_->OnPowerBlock(block);
  return block;
}

void DeviceLogicBase::CheckFirmware() {
  const hid::CHidChannel& channel =
      viaReceiver_ ? commandTransport_.ReceiverChannel() : commandTransport_.CableChannel();
  const hid::HidAttributes named = channel.Attributes();
  // Only a model of this logic's family, on the channel of its kind.
  const hid::DeviceModel* model = hid::FindDeviceModel(named.vendorId, named.productId);
  if (model == nullptr || !model->firmwareChecked || model->family != family_ ||
      hid::IsReceiver(*model) != viaReceiver_) {
    return;
  }
  batterySupported_ = named.versionNumber >= kBatteryFirmwareVersion;
  BaseListener().OnUpdatePrompt(named.productId, named.versionNumber);
}

bool DeviceLogicBase::CheckLink() {
  return commandTransport_.IsConnected() && viaReceiver_ && commandTransport_.CmdLinkCheck();
}

size_t DeviceLogicBase::PumpNotifications() {
  return notifications_.Pump([this](uint16_t code, int kind) { OnNotification(code, kind); });
}

DeviceResult DeviceLogicBase::Reachable() {
  if (!commandTransport_.IsConnected()) return NotConnected();
  if (!commandTransport_.CmdLinkCheck()) return LinkLost();
  return Failed(protocol::kResultSuccess);
}

DeviceResult DeviceLogicBase::Step(const std::function<int()>& step) {
  if (!commandTransport_.CmdLinkCheck()) return LinkLost();
  return Failed(step());
}

DeviceResult DeviceLogicBase::ReadRecord(uint16_t address, std::span<uint8_t> bytes) {
  return Failed(commandTransport_.CmdReadMemory(address, bytes));
}

DeviceResult DeviceLogicBase::Session(const std::function<int()>& body) {
  if (viaReceiver_ && !commandTransport_.CmdLinkCheck()) return LinkLost();
  commandTransport_.CmdOpen();
  const DeviceResult done = Step(body);
  if (done.linkLost) return done;
  const DeviceResult closed = Step([&] { return commandTransport_.CmdClose(); });
  return done.Ok() ? closed : done;
}

DeviceResult DeviceLogicBase::WriteRecord(uint16_t address, std::span<const uint8_t> bytes) {
  return Session([&] { return commandTransport_.CmdWriteMemory(address, bytes); });
}

}  // namespace zintor::devices

#include "sim/sim_mouse.h"

#include <cstdio>

#include "hid/device_models.h"
#include "protocol/command_codes.h"
#include "sim/descriptors.h"
#include "sim/mouse_state_file.h"

namespace zintor::sim {

using protocol::Report;

namespace {

uint16_t ProductIdOf(MouseModel model) {
  switch (model) {
    case MouseModel::Cable: return hid::kMouseProductId;
    case MouseModel::Receiver: return hid::kMouseReceiverProductId;
    case MouseModel::SecondReceiver: return hid::kSecondReceiverProductId;
  }
  return 0;
}

MouseConfig WithFirmware(uint16_t firmwareVersion) {
  MouseConfig config;
  config.firmware = firmwareVersion;
  return config;
}

}  // namespace

SimMouse::SimMouse(std::string name, MouseModel model, const MouseConfig& config)
    : SimDevice(std::move(name), hid::HidAttributes{hid::kVendorOpenSource, ProductIdOf(model), config.firmware}),
      model_(model),
      firmware_(config, model != MouseModel::Cable) {
  if (model == MouseModel::SecondReceiver) {
    AddInterface(0, CombinedReceiverDescriptor());
  } else {
    AddInterface(0, InputInterfaceDescriptor());
    AddInterface(1, CommandInterfaceDescriptor());
  }
}

SimMouse::SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion)
    : SimMouse(std::move(name), model, WithFirmware(firmwareVersion)) {}

SimMouse::~SimMouse() {
  std::string error;
  if (!SaveState(&error)) std::fprintf(stderr, "simulated device %s: %s\n", Name().c_str(), error.c_str());
}

uint16_t SimMouse::CommandInterface() const { return model_ == MouseModel::SecondReceiver ? 0 : 1; }
uint16_t SimMouse::CommandCollection() const { return model_ == MouseModel::SecondReceiver ? 5 : 2; }
uint16_t SimMouse::NotificationInterface() const { return 0; }
uint16_t SimMouse::NotificationCollection() const { return model_ == MouseModel::SecondReceiver ? 4 : 3; }

void SimMouse::Notify(uint16_t code) {
  SendInput(NotificationInterface(), NotificationCollection(),
            {kConsumerReportId, static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>(code >> 8)});
}

void SimMouse::SetLinked(bool linked) {
  std::lock_guard lock(mutex_);
  firmware_.SetLinked(linked);
}

bool SimMouse::IsLinked() const {
  std::lock_guard lock(mutex_);
  return firmware_.IsLinked();
}

void SimMouse::SetBattery(uint8_t level, bool charging) {
  std::lock_guard lock(mutex_);
  firmware_.SetBattery(level, charging);
}

void SimMouse::QueueFault(SimFault fault, std::chrono::milliseconds slowDelay) {
  std::lock_guard lock(mutex_);
  faults_.push_back(QueuedFault{fault, slowDelay});
}

void SimMouse::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

void SimMouse::SwitchProfile(int profile) {
  const auto p = static_cast<uint8_t>(profile & 0x0F);
  {
    std::lock_guard lock(mutex_);
    firmware_.Memory().settings[kActiveProfileAddress] = p;
  }
  Notify(static_cast<uint16_t>(0x1000 | p));
}

void SimMouse::SwitchStage(int stage) {
  const auto s = static_cast<uint8_t>(stage & 0x0F);
  uint8_t profile = 0;
  {
    std::lock_guard lock(mutex_);
    auto& settings = firmware_.Memory().settings;
    profile = static_cast<uint8_t>(settings[kActiveProfileAddress] & 0x0F);
    settings[profile * kProfileStride + kRecordActiveStage] = s;
  }
  Notify(static_cast<uint16_t>(0x1100 | (s << 4) | profile));
}

MouseConfig SimMouse::Config() const {
  std::lock_guard lock(mutex_);
  return firmware_.Config();
}

BlockCheck SimMouse::MacroBlockCheck() const {
  std::lock_guard lock(mutex_);
  return firmware_.MacroBlockCheck();
}

BlockCheck SimMouse::RecoilBlockCheck() const {
  std::lock_guard lock(mutex_);
  return firmware_.RecoilBlockCheck();
}

MouseMemory SimMouse::MemorySnapshot() const {
  std::lock_guard lock(mutex_);
  return firmware_.Memory();
}

void SimMouse::WriteSettingsMemory(size_t address, std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  auto& settings = firmware_.Memory().settings;
  for (size_t i = 0; i < bytes.size() && address + i < settings.size(); ++i) settings[address + i] = bytes[i];
}

protocol::DeviceInfoBytes SimMouse::Info() const {
  std::lock_guard lock(mutex_);
  return firmware_.Info();
}

bool SimMouse::IsSessionOpen() const {
  std::lock_guard lock(mutex_);
  return firmware_.IsSessionOpen();
}

bool SimMouse::AttachStateFile(const std::string& path, std::string* error) {
  std::lock_guard lock(mutex_);
  if (LoadMouseState(path, firmware_.Memory(), error) == StateLoad::Invalid) return false;
  statePath_ = path;
  return true;
}

bool SimMouse::SaveState(std::string* error) const {
  std::lock_guard lock(mutex_);
  if (statePath_.empty()) return true;
  return SaveMouseState(statePath_, firmware_.Memory(), error);
}

void SimMouse::SendReply(const Report& reply, std::chrono::milliseconds delay) {
  SendInput(CommandInterface(), CommandCollection(), {reply.begin(), reply.end()}, delay);
}

bool SimMouse::OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) {
  if (interfaceNumber != CommandInterface() || collectionNumber != CommandCollection()) return true;
  if (echo_) {
    SendInput(interfaceNumber, collectionNumber, {report.begin(), report.end()});
    return true;
  }

  std::vector<Report> replies;
  std::chrono::milliseconds delay{0};
  SimFault fault = SimFault::None;
  {
    std::lock_guard lock(mutex_);
    if (!faults_.empty()) {
      fault = faults_.front().fault;
      delay = faults_.front().delay;
      faults_.pop_front();
    }
    if (fault == SimFault::WriteFailure) return false;
    if (fault != SimFault::Unplug) {
      const Report request = protocol::ToReport(report);
      const uint8_t command = protocol::CommandOf(request);
      switch (fault) {
        case SimFault::StatusFF: replies.push_back(firmware_.MakeReply(request, protocol::kStatusFailureFF)); break;
        case SimFault::StatusFE: replies.push_back(firmware_.MakeReply(request, protocol::kStatusFailureFE)); break;
        case SimFault::ErrorReply: replies.push_back(firmware_.ErrorReply()); break;
        case SimFault::WrongCommand: {
          Report other = request;
          other[protocol::kOffsetCommand] = static_cast<uint8_t>(command ^ 0x40);
          if (other[protocol::kOffsetCommand] == protocol::kReceiverErrorReply) other[protocol::kOffsetCommand] ^= 1;
          replies.push_back(firmware_.MakeReply(other, kStatusOk));
          break;
        }
        default: {
          if (fault == SimFault::StaleReplyFirst) {
            Report earlier{};
            earlier[protocol::kOffsetReportId] = protocol::kCommandReportId;
            earlier[protocol::kOffsetCommand] = command == protocol::kCmdClose ? protocol::kCmdOpen : protocol::kCmdClose;
            replies.push_back(firmware_.MakeReply(earlier, kStatusOk));
          }
          const auto answer = firmware_.Answer(report);
          if (!answer || fault == SimFault::NoReply) break;
          replies.push_back(*answer);
          if (fault == SimFault::BadCrc) {
            replies.back()[protocol::kOffsetCheck] ^= 0xFF;
            replies.back()[protocol::kOffsetCheck + 1] ^= 0xFF;
          }
          break;
        }
      }
    }
  }
  if (fault == SimFault::Unplug) {
    Unplug();
    return false;
  }
  if (fault != SimFault::SlowReply) delay = std::chrono::milliseconds{0};
  for (const Report& reply : replies) SendReply(reply, delay);
  return true;
}

}  // namespace zintor::sim

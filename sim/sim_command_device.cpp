#include "sim/sim_command_device.h"

#include <cstdio>

#include "hid/device_models.h"
#include "protocol/command_codes.h"
#include "sim/descriptors.h"
#include "sim/mouse_state_file.h"

namespace zintor::sim {

using protocol::Report;

SimCommandDevice::SimCommandDevice(std::string name, uint16_t productId, const MouseConfig& config, bool receiver)
    : SimDevice(std::move(name), hid::HidAttributes{hid::kVendorOpenSource, productId, config.firmware}),
      firmware_(config, receiver) {}

SimCommandDevice::~SimCommandDevice() {
  std::string error;
  if (!SaveState(&error)) std::fprintf(stderr, "simulated device %s: %s\n", Name().c_str(), error.c_str());
}

void SimCommandDevice::Notify(uint16_t code) {
  SendInput(NotificationInterface(), NotificationCollection(),
            {kConsumerReportId, static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>(code >> 8)});
}

void SimCommandDevice::SetBattery(uint8_t level, bool charging) {
  std::lock_guard lock(mutex_);
  firmware_.SetBattery(level, charging);
}

void SimCommandDevice::QueueFault(SimFault fault, std::chrono::milliseconds slowDelay) {
  std::lock_guard lock(mutex_);
  faults_.push_back(QueuedFault{fault, slowDelay});
}

void SimCommandDevice::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

SimFault SimCommandDevice::TakeFault() {
  std::lock_guard lock(mutex_);
  if (faults_.empty()) return SimFault::None;
  const SimFault fault = faults_.front().fault;
  faults_.pop_front();
  return fault;
}

MouseConfig SimCommandDevice::Config() const {
  std::lock_guard lock(mutex_);
  return firmware_.Config();
}

BlockCheck SimCommandDevice::MacroBlockCheck() const {
  std::lock_guard lock(mutex_);
  return firmware_.MacroBlockCheck();
}

BlockCheck SimCommandDevice::RecoilBlockCheck() const {
  std::lock_guard lock(mutex_);
  return firmware_.RecoilBlockCheck();
}

MouseMemory SimCommandDevice::MemorySnapshot() const {
  std::lock_guard lock(mutex_);
  return firmware_.Memory();
}

void SimCommandDevice::WriteSettingsMemory(size_t address, std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  auto& settings = firmware_.Memory().settings;
  for (size_t i = 0; i < bytes.size() && address + i < settings.size(); ++i) settings[address + i] = bytes[i];
}

protocol::DeviceInfoBytes SimCommandDevice::Info() const {
  std::lock_guard lock(mutex_);
  return firmware_.Info();
}

bool SimCommandDevice::IsSessionOpen() const {
  std::lock_guard lock(mutex_);
  return firmware_.IsSessionOpen();
}

bool SimCommandDevice::AttachStateFile(const std::string& path, std::string* error) {
  std::lock_guard lock(mutex_);
  if (LoadMouseState(path, firmware_.Memory(), error) == StateLoad::Invalid) return false;
  statePath_ = path;
  return true;
}

bool SimCommandDevice::SaveState(std::string* error) const {
  std::lock_guard lock(mutex_);
  if (statePath_.empty()) return true;
  return SaveMouseState(statePath_, firmware_.Memory(), error);
}

void SimCommandDevice::SendReply(const Report& reply, std::chrono::milliseconds delay) {
  SendInput(CommandInterface(), CommandCollection(), {reply.begin(), reply.end()}, delay);
}

bool SimCommandDevice::OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) {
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

#include "sim/sim_mouse.h"

#include "hid/device_models.h"
#include "sim/descriptors.h"

namespace zintor::sim {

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
    : SimCommandDevice(std::move(name), ProductIdOf(model), config, model != MouseModel::Cable), model_(model) {
  if (model == MouseModel::SecondReceiver) {
    AddInterface(0, CombinedReceiverDescriptor());
  } else {
    AddInterface(0, InputInterfaceDescriptor());
    AddInterface(1, CommandInterfaceDescriptor());
  }
}

SimMouse::SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion)
    : SimMouse(std::move(name), model, WithFirmware(firmwareVersion)) {}

uint16_t SimMouse::CommandInterface() const { return model_ == MouseModel::SecondReceiver ? 0 : 1; }
uint16_t SimMouse::CommandCollection() const { return model_ == MouseModel::SecondReceiver ? 5 : 2; }
uint16_t SimMouse::NotificationInterface() const { return 0; }
uint16_t SimMouse::NotificationCollection() const { return model_ == MouseModel::SecondReceiver ? 4 : 3; }

void SimMouse::SetLinked(bool linked) {
  std::lock_guard lock(FirmwareLock());
  Firmware().SetLinked(linked);
}

bool SimMouse::IsLinked() const {
  std::lock_guard lock(FirmwareLock());
  return Firmware().IsLinked();
}

void SimMouse::SwitchProfile(int profile) {
  const auto p = static_cast<uint8_t>(profile & 0x0F);
  {
    std::lock_guard lock(FirmwareLock());
    Firmware().Memory().settings[kActiveProfileAddress] = p;
  }
  Notify(static_cast<uint16_t>(0x1000 | p));
}

void SimMouse::SwitchStage(int stage) {
  const auto s = static_cast<uint8_t>(stage & 0x0F);
  uint8_t profile = 0;
  {
    std::lock_guard lock(FirmwareLock());
    auto& settings = Firmware().Memory().settings;
    profile = static_cast<uint8_t>(settings[kActiveProfileAddress] & 0x0F);
    settings[profile * kProfileStride + kRecordActiveStage] = s;
  }
  Notify(static_cast<uint16_t>(0x1100 | (s << 4) | profile));
}

}  // namespace zintor::sim

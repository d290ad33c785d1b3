#include "sim/sim_mouse_pad.h"

#include "hid/device_models.h"
#include "sim/descriptors.h"
#include "sim/pad_memory.h"

namespace zintor::sim {
namespace {
constexpr uint16_t kRereadCode = 0x0401;
}  // namespace

MouseConfig SimMousePad::PadConfig() {
  MouseConfig config;
  config.sensor = 0;
  config.keys = 0;
  config.macroUnits = 0;
  return config;
}

SimMousePad::SimMousePad(std::string name, const MouseConfig& config)
    : SimCommandDevice(std::move(name), hid::kMousePadProductId, config, false) {
  Firmware().Memory().settings = PadFactorySettings();
  AddInterface(0, InputInterfaceDescriptor());
  AddInterface(1, CommandInterfaceDescriptor());
}

void SimMousePad::SwitchProfile(int profile) {
  {
    std::lock_guard lock(FirmwareLock());
    Firmware().Memory().settings[kPadActiveProfileAddress] = static_cast<uint8_t>(profile);
  }
  Notify(kRereadCode);
}

std::vector<uint8_t> SimMousePad::Record(size_t p) const {
  std::lock_guard lock(FirmwareLock());
  const std::vector<uint8_t>& memory = Firmware().Memory().settings;
  const auto start = memory.begin() + static_cast<std::ptrdiff_t>(p * kPadProfileStride);
  return {start, start + static_cast<std::ptrdiff_t>(kPadRecordSize)};
}

}  // namespace zintor::sim

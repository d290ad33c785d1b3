#include "sim/sim_keyboard.h"

#include <algorithm>

#include "hid/device_models.h"
#include "protocol/device_transport.h"
#include "sim/descriptors.h"
#include "sim/keyboard_memory.h"

namespace zintor::sim {
namespace {

constexpr uint16_t kRereadCode = 0x0401;
constexpr uint16_t kResetRereadCode = 0x0402;
constexpr uint16_t kKeyDownCodes = 0x0500;
constexpr uint16_t kKeyUpCodes = 0x0600;
constexpr uint16_t kProfileCodes = 0x1000;
constexpr uint16_t kProfileValueCodes = 0x1100;

}  // namespace

SimKeyboard::SimKeyboard(std::string name, bool receiver, const MouseConfig& config)
    : SimCommandDevice(std::move(name), receiver ? hid::kKeyboardReceiverProductId : hid::kKeyboardProductId,
                       KeyboardConfig(config), receiver),
      receiver_(receiver) {
  Firmware().Memory() = KeyboardFactoryMemory(Firmware().Config());
  AddInterface(0, KeyboardInputDescriptor());
  AddInterface(1, KeyboardCommandInterfaceDescriptor());
}

void SimKeyboard::SetLinked(bool linked) {
  std::lock_guard lock(FirmwareLock());
  Firmware().SetLinked(linked);
}

void SimKeyboard::PressKey(uint8_t position) { Notify(static_cast<uint16_t>(kKeyDownCodes | position)); }
void SimKeyboard::ReleaseKey(uint8_t position) { Notify(static_cast<uint16_t>(kKeyUpCodes | position)); }

void SimKeyboard::SwitchProfile(int profile) {
  const auto p = static_cast<uint8_t>(profile & 0x0F);
  {
    std::lock_guard lock(FirmwareLock());
    Firmware().Memory().settings[kKeyboardActiveProfileAddress] = p;
  }
  Notify(static_cast<uint16_t>(kProfileCodes | p));
}

void SimKeyboard::SwitchProfileValue(int profile, int value) {
  const auto p = static_cast<uint8_t>(profile & 0x0F);
  const auto v = static_cast<uint8_t>(value & 0x0F);
  {
    std::lock_guard lock(FirmwareLock());
    auto& settings = Firmware().Memory().settings;
    settings[kKeyboardActiveProfileAddress] = p;
    settings[p * kKeyboardProfileStride + kKeyboardRecordValue] = v;
  }
  Notify(static_cast<uint16_t>(kProfileValueCodes | v << 4 | p));
}

void SimKeyboard::RequestReread(bool resetProfile) { Notify(resetProfile ? kResetRereadCode : kRereadCode); }

void SimKeyboard::SetDefaultKeyTable(std::vector<uint8_t> table) {
  std::lock_guard lock(FirmwareLock());
  table.resize(kKeyTableSize);
  Firmware().Memory().defaultKeys = std::move(table);
}

void SimKeyboard::SetKeyCount(uint8_t count) {
  std::lock_guard lock(FirmwareLock());
  Firmware().SetKeyCount(count);
}

void SimKeyboard::WritePagedMemory(size_t group, std::span<const uint8_t> bytes) {
  std::lock_guard lock(FirmwareLock());
  auto& paged = Firmware().Memory().paged;
  std::copy(bytes.begin(), bytes.end(), paged.begin() + static_cast<std::ptrdiff_t>(group * protocol::kPageSize));
}

std::vector<uint8_t> SimKeyboard::Block(size_t profile) const {
  std::lock_guard lock(FirmwareLock());
  const auto& settings = Firmware().Memory().settings;
  const auto start = settings.begin() + static_cast<std::ptrdiff_t>(profile * kKeyboardProfileStride);
  return {start, start + static_cast<std::ptrdiff_t>(kKeyboardRecordSize + 1)};
}

std::vector<uint8_t> SimKeyboard::CustomGroup(size_t group, size_t length) const {
  std::lock_guard lock(FirmwareLock());
  const auto& paged = Firmware().Memory().paged;
  const auto start = paged.begin() + static_cast<std::ptrdiff_t>(group * protocol::kPageSize);
  return {start, start + static_cast<std::ptrdiff_t>(length)};
}

std::vector<uint8_t> SimKeyboard::LightFrame() const {
  std::lock_guard lock(FirmwareLock());
  return Firmware().Memory().lightFrame;
}

}  // namespace zintor::sim

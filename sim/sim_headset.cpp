#include "sim/sim_headset.h"

#include <algorithm>
#include <optional>

#include "hid/device_models.h"
#include "sim/descriptors.h"

namespace zintor::sim {
namespace {

using headset::kZoneRegisters;
using headset::kZoneSideCodes;

std::optional<size_t> IndexOf(std::span<const uint8_t> codes, uint8_t code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  if (it == codes.end()) return std::nullopt;
  return static_cast<size_t>(it - codes.begin());
}

// Where a register lies in the lighting record.
std::optional<size_t> RegisterAddress(uint8_t side, uint8_t reg) {
  const auto s = IndexOf(kZoneSideCodes, side);
  const auto r = IndexOf(kZoneRegisters, reg);
  if (!s || !r) return std::nullopt;
  return *s * kHeadsetSideBytes + *r * kHeadsetRegisterBytes;
}

}  // namespace

MouseConfig SimHeadset::HeadsetConfig() {
  MouseConfig config;
  config.sensor = 0;
  config.keys = 0;
  config.macroUnits = 0;
  return config;
}

SimHeadset::SimHeadset(std::string name, const MouseConfig& config)
    : SimCommandDevice(std::move(name), hid::kHeadsetProductId, config, false) {
  Firmware().Memory().settings.assign(kHeadsetLightingRecordSize, 0);
  AddInterface(CommandInterface(), HeadsetInterfaceDescriptor());
}

HeadsetRegister SimHeadset::Register(uint8_t side, uint8_t reg) const {
  HeadsetRegister values{};
  const auto address = RegisterAddress(side, reg);
  if (!address) return values;
  std::lock_guard lock(FirmwareLock());
  const std::vector<uint8_t>& memory = Firmware().Memory().settings;
  std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(*address), values.size(), values.begin());
  return values;
}

std::vector<uint8_t> SimHeadset::LightingRecord() const {
  std::lock_guard lock(FirmwareLock());
  const std::vector<uint8_t>& memory = Firmware().Memory().settings;
  return {memory.begin(), memory.begin() + static_cast<std::ptrdiff_t>(kHeadsetLightingRecordSize)};
}

std::vector<std::vector<uint8_t>> SimHeadset::LightingReports() const {
  std::vector<std::vector<uint8_t>> reports;
  for (std::vector<uint8_t>& report : ReceivedOn(CommandInterface(), CommandCollection())) {
    if (!report.empty() && report[0] == kHeadsetLightReportId) reports.push_back(std::move(report));
  }
  return reports;
}

bool SimHeadset::OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber,
                                std::span<const uint8_t> report) {
  const bool lighting = interfaceNumber == CommandInterface() && collectionNumber == CommandCollection() &&
                        !report.empty() && report[0] == kHeadsetLightReportId;
  if (!lighting) return SimCommandDevice::OnOutputReport(interfaceNumber, collectionNumber, report);
  // A lighting report gets no reply: of the faults only those that stop
  // the report itself mean something here.
  switch (TakeFault()) {
    case SimFault::WriteFailure: return false;
    case SimFault::Unplug: Unplug(); return false;
    default: break;
  }
  if (report.size() != headset::kZoneReportSize) return true;  // not a whole report: dropped
  const auto address = RegisterAddress(report[headset::kZoneSideOffset], report[headset::kZoneRegisterOffset]);
  if (!address) return true;  // a register the headset does not have
  std::lock_guard lock(FirmwareLock());
  std::vector<uint8_t>& memory = Firmware().Memory().settings;
  std::copy_n(report.begin() + headset::kZoneValuesOffset, kHeadsetRegisterBytes,
              memory.begin() + static_cast<std::ptrdiff_t>(*address));
  return true;
}

}  // namespace zintor::sim

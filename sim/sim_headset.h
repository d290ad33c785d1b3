#pragma once
// The USB headset's HID interface (its sound goes through its audio
// interfaces, not here): a consumer collection that carries its
// notification codes, and a vendor collection that answers the command
// reports and takes the 11-byte lighting reports. The lighting record is the
// headset's register file: for each of the two sides, six registers of seven
// zone values, as the last lighting report for each left them. It lives in
// the firmware's settings memory, so a state file keeps it between runs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "headset/headset_zone_reports.h"
#include "sim/mouse_config.h"
#include "sim/sim_command_device.h"

namespace zintor::sim {

inline constexpr size_t kHeadsetRegisterBytes = headset::kZoneValuesPerReport;
inline constexpr size_t kHeadsetSideBytes = headset::kZoneRegisters.size() * kHeadsetRegisterBytes;
inline constexpr size_t kHeadsetLightingRecordSize = headset::kZoneSideCodes.size() * kHeadsetSideBytes;

using HeadsetRegister = std::array<uint8_t, kHeadsetRegisterBytes>;

class SimHeadset : public SimCommandDevice {
 public:
  explicit SimHeadset(std::string name, const MouseConfig& config = HeadsetConfig());

  // The headset's one HID interface beside its audio interfaces.
  uint16_t CommandInterface() const override { return 3; }
  uint16_t CommandCollection() const override { return 2; }
  uint16_t NotificationInterface() const override { return 3; }
  uint16_t NotificationCollection() const override { return 1; }

  // The values of register `reg` (0xAA to 0xAF) of side `side` (0x22 or
  // 0x44); zeros for codes the headset does not have.
  HeadsetRegister Register(uint8_t side, uint8_t reg) const;
  // The whole lighting record: side 0x22 then 0x44, registers in order.
  std::vector<uint8_t> LightingRecord() const;
  // The lighting reports received, in order.
  std::vector<std::vector<uint8_t>> LightingReports() const;

  // What a headset's information block says: no keys, macros or sensor.
  static MouseConfig HeadsetConfig();

 protected:
  bool OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) override;
};

}  // namespace zintor::sim

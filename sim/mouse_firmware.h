#pragma once
// The command firmware of the simulated mouse (and of a receiver, which
// answers for the mouse linked to it): one reply report for each command
// report. Not thread-safe; SimMouse serialises the calls.

#include <array>
#include <optional>
#include <span>

#include "protocol/device_info.h"
#include "protocol/report.h"
#include "sim/event_block_check.h"
#include "sim/mouse_config.h"
#include "sim/mouse_memory.h"

namespace zintor::sim {

// The status byte of a successful reply.
inline constexpr uint8_t kStatusOk = 0x00;

class MouseFirmware {
 public:
  MouseFirmware(const MouseConfig& config, bool receiver);

  // The reply to a request; nothing for a report that is no command report.
  std::optional<protocol::Report> Answer(std::span<const uint8_t> request);

  // A reply to `request` with its check value (or, for a receiver's light
  // frame reply, its CRC) in bytes 1 and 2.
  protocol::Report MakeReply(const protocol::Report& request, uint8_t status) const;
  void Seal(protocol::Report& reply) const;
  // The receiver's error reply: 0xAA in byte 3.
  protocol::Report ErrorReply() const;

  bool IsReceiver() const { return receiver_; }
  const MouseConfig& Config() const { return config_; }
  MouseMemory& Memory() { return memory_; }
  const MouseMemory& Memory() const { return memory_; }
  protocol::DeviceInfoBytes Info() const;
  std::array<uint8_t, kStatusBlockSize> StatusBlock() const;

  void SetLinked(bool linked) { config_.linked = linked; }
  bool IsLinked() const { return !receiver_ || config_.linked; }
  void SetBattery(uint8_t level, bool charging) {
    config_.battery = level;
    config_.charging = charging;
  }
  bool IsSessionOpen() const { return sessionOpen_; }
  // The key position count the information block reports.
  void SetKeyCount(uint8_t count) { config_.keys = count; }
  // The check of the last macro and recoil block, made when the session that
  // wrote it closed (a block that fails it makes CmdClose fail).
  BlockCheck MacroBlockCheck() const { return macroCheck_; }
  BlockCheck RecoilBlockCheck() const { return recoilCheck_; }

 private:
  // Reads or writes `length` bytes at `address` of `area`; false when the
  // range does not lie inside it.
  static bool ReadArea(std::span<const uint8_t> area, uint32_t address, size_t length, protocol::Report& reply);
  static bool WriteArea(std::span<uint8_t> area, uint32_t address, const protocol::Report& request);
  bool RequestIntact(const protocol::Report& request) const;

  MouseConfig config_;
  const bool receiver_;
  MouseMemory memory_;
  // Checks the blocks written since the session opened.
  bool CloseSession();

  bool sessionOpen_ = false;
  // How far into the macro and recoil areas the host wrote since it opened
  // the session (0: not at all).
  size_t macroReceived_ = 0;
  size_t recoilReceived_ = 0;
  BlockCheck macroCheck_ = BlockCheck::NotWritten;
  BlockCheck recoilCheck_ = BlockCheck::NotWritten;
};

}  // namespace zintor::sim

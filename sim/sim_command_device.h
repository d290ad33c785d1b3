#pragma once
// A simulated device that speaks the 64-byte command protocol: its firmware
// answers the command reports on one collection, and it sends notification
// codes on another. The fault queue, the echo mode and the state file are the
// same for every such device; a model names its collections and its memory.

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>

#include "sim/mouse_config.h"
#include "sim/mouse_firmware.h"
#include "sim/sim_device.h"
#include "sim/sim_faults.h"

namespace zintor::sim {

class SimCommandDevice : public SimDevice {
 public:
  // `receiver`: the firmware answers for a device linked behind it.
  SimCommandDevice(std::string name, uint16_t productId, const MouseConfig& config, bool receiver);
  // Saves the memory to the state file, when one is attached.
  ~SimCommandDevice() override;

  virtual uint16_t CommandInterface() const = 0;
  virtual uint16_t CommandCollection() const = 0;
  virtual uint16_t NotificationInterface() const = 0;
  virtual uint16_t NotificationCollection() const = 0;
  std::string CommandPath() const { return PathOf(CommandInterface(), CommandCollection()); }
  std::string NotificationPath() const { return PathOf(NotificationInterface(), NotificationCollection()); }
  // The command reports received, in order.
  std::vector<std::vector<uint8_t>> ReceivedCommands() const {
    return ReceivedOn(CommandInterface(), CommandCollection());
  }

  // Sends a notification code on the consumer collection.
  void Notify(uint16_t code);

  // Echoes every command report back as its reply, instead of the firmware.
  void SetEcho(bool echo) { echo_ = echo; }
  void SetBattery(uint8_t level, bool charging = false);

  // The next command reports meet these faults, one report each, in order.
  void QueueFault(SimFault fault, std::chrono::milliseconds slowDelay = kDefaultSlowReply);
  void ClearFaults();

  MouseConfig Config() const;
  MouseMemory MemorySnapshot() const;
  void WriteSettingsMemory(size_t address, std::span<const uint8_t> bytes);
  protocol::DeviceInfoBytes Info() const;
  bool IsSessionOpen() const;
  BlockCheck MacroBlockCheck() const;
  BlockCheck RecoilBlockCheck() const;

  // Loads the memory from `path` when the file exists and keeps saving it
  // there; false, with a reason, when the file is no memory file.
  bool AttachStateFile(const std::string& path, std::string* error);
  bool SaveState(std::string* error = nullptr) const;

 protected:
  bool OnOutputReport(uint16_t interfaceNumber, uint16_t collectionNumber, std::span<const uint8_t> report) override;

  // The next queued fault, taken off the queue (None when there is none),
  // for reports the command firmware does not answer.
  SimFault TakeFault();

  // The firmware and its memory, with the lock that serialises them.
  std::mutex& FirmwareLock() const { return mutex_; }
  MouseFirmware& Firmware() { return firmware_; }
  const MouseFirmware& Firmware() const { return firmware_; }

 private:
  struct QueuedFault {
    SimFault fault;
    std::chrono::milliseconds delay;
  };
  void SendReply(const protocol::Report& reply, std::chrono::milliseconds delay = std::chrono::milliseconds{0});

  std::atomic<bool> echo_{false};

  mutable std::mutex mutex_;  // the firmware, the faults and the state file
  MouseFirmware firmware_;
  std::deque<QueuedFault> faults_;
  std::string statePath_;
};

}  // namespace zintor::sim

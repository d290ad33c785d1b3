#pragma once
// The tri-mode mouse on its cable, its 2.4 GHz receiver and the second
// receiver model, each with the interfaces and collections of its rows in the
// supported-interface table. Its firmware answers every command report on the
// command collection and sends notification codes on the consumer collection.

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "sim/mouse_config.h"
#include "sim/mouse_firmware.h"
#include "sim/sim_device.h"
#include "sim/sim_faults.h"
#include "sim/sim_options.h"

namespace zintor::sim {

enum class MouseModel { Cable, Receiver, SecondReceiver };

class SimMouse : public SimDevice {
 public:
  SimMouse(std::string name, MouseModel model, const MouseConfig& config = {});
  SimMouse(std::string name, MouseModel model, uint16_t firmwareVersion);
  // Saves the memory to the state file, when one is attached.
  ~SimMouse() override;

  MouseModel Model() const { return model_; }
  bool IsReceiver() const { return model_ != MouseModel::Cable; }
  uint16_t CommandInterface() const;
  uint16_t CommandCollection() const;
  uint16_t NotificationInterface() const;
  uint16_t NotificationCollection() const;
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

  // Receiver models: whether the mouse behind the receiver answers.
  void SetLinked(bool linked);
  bool IsLinked() const;
  void SetBattery(uint8_t level, bool charging = false);

  // The next command reports meet these faults, one report each, in order.
  void QueueFault(SimFault fault, std::chrono::milliseconds slowDelay = kDefaultSlowReply);
  void ClearFaults();

  // The mouse's own buttons: each changes its memory and tells the host.
  void SwitchProfile(int profile);  // 0x10xx
  void SwitchStage(int stage);      // 0x11xx, in the active profile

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

 private:
  struct QueuedFault {
    SimFault fault;
    std::chrono::milliseconds delay;
  };
  void SendReply(const protocol::Report& reply, std::chrono::milliseconds delay = std::chrono::milliseconds{0});

  MouseModel model_;
  std::atomic<bool> echo_{false};

  mutable std::mutex mutex_;  // the firmware, the faults and the state file
  MouseFirmware firmware_;
  std::deque<QueuedFault> faults_;
  std::string statePath_;
};

// The simulated device that `request` names, called `name` in its paths; nothing,
// with a reason in `error`, for an unknown model or option.
std::shared_ptr<SimDevice> CreateSimDevice(const SimRequest& request, const std::string& name, std::string* error);

}  // namespace zintor::sim

#pragma once
// What the logic of every device shares, below the interface: the command
// transport with its cable and receiver channels, the model in use (from the
// model table), the notification channels, the link checks around a
// record's read and write, the battery block and the firmware check. A
// device's own logic derives from it and adds only what is its own.
//
// Threads: as for the notification channels; everything else runs on the
// thread that drives the logic.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devices/key_table.h"
#include "devices/notification_channels.h"
#include "hid/device_models.h"
#include "hid/hid_backend.h"
#include "protocol/device_transport.h"

namespace zintor::devices {

inline constexpr size_t kBatteryBlockSize = 6;
inline constexpr uint16_t kBatteryFirmwareVersion = 0x0103;

// The outcome of an exchange with the device.
struct DeviceResult {
  int result = protocol::kResultSuccess;  // the first failing command's result
  bool linkLost = false;                  // the device behind the receiver did not answer
  bool notConnected = false;              // no command channel
  bool refused = false;                   // nothing was sent: the value or the state does not allow it
  std::string notSaved{};                 // nothing was sent: the profile could not be saved, for this reason
  bool readBack = false;                  // the record was read back from the device after a failed write

  bool Ok() const {
    return result == protocol::kResultSuccess && !linkLost && !notConnected && !refused && notSaved.empty();
  }
  // `noun` names the device ("mouse", "keyboard"; DeviceLogicBase::Noun).
  std::string Describe(std::string_view noun = "device") const;
};

// The outcome of a macro download.
struct MacroDownload {
  DeviceResult exchange;
  // The block does not fit: the number of events over the capacity, plus one.
  int eventsOver = 0;

  bool Ok() const { return eventsOver == 0 && exchange.Ok(); }
  // 0 sent, -1 failed, or eventsOver.
  int Code() const { return eventsOver > 0 ? eventsOver : exchange.Ok() ? 0 : -1; }
};

// How many macros the macro list of `userFolder` holds (0 when it cannot be read).
int MacroCountIn(const std::string& userFolder);

// The 6-byte battery block: level in percent, charge state, and whether the
// device is on its receiver.
struct BatteryBlock {
  std::array<uint8_t, kBatteryBlockSize> bytes{};
  uint8_t Level() const { return bytes[0]; }
  uint8_t ChargeState() const { return bytes[1]; }
  bool OnReceiver() const { return bytes[3] != 0; }
};

// What every device's page must see; a device's own listener adds to it.
// Called on the thread that drives the logic.
class DeviceListener {
 public:
  virtual ~DeviceListener() = default;
  // The information block says that no device answers behind the receiver.
  virtual void OnNoDeviceHint() {}
  // The firmware of the attached product, for the update check.
  virtual void OnUpdatePrompt(uint16_t productId, uint16_t version) { (void)productId, (void)version; }
  // A battery block to show.
  virtual void OnPowerBlock(const BatteryBlock& block) { (void)block; }
};

class DeviceLogicBase {
 public:
  // `family`: the models of the table this logic drives.
  DeviceLogicBase(hid::HidBackend& backend, hid::DeviceFamily family);
  // Stops the notification threads and closes the command channels.
  virtual ~DeviceLogicBase();
  DeviceLogicBase(const DeviceLogicBase&) = delete;
  DeviceLogicBase& operator=(const DeviceLogicBase&) = delete;

  // ---- channels -----------------------------------------------------------
  protocol::CDeviceTransport& Transport() { return commandTransport_; }
  // Opens `path` as the cable or receiver command channel, sets the mode and
  // marks the transport connected; false leaves it not connected.
  bool AttachCommand(const std::string& path, bool viaReceiver);
  void DetachCommand();
  bool IsConnected() const { return commandTransport_.IsConnected(); }
  bool ViaReceiver() const { return viaReceiver_; }
  // The model on the channel in use, from the model table; nullptr before
  // an attach or for identifiers the table does not know.
  const hid::DeviceModel* Model() const { return model_; }
  // What people call the device, for messages.
  const char* Noun() const { return hid::FamilyNoun(family_); }
  // The information block as last read, and whether one was.
  const protocol::DeviceInfoBytes& DeviceInfo() const { return deviceInfo_; }
  bool InfoKnown() const { return infoKnown_; }

  // ---- battery and link ------------------------------------------------------
  // The battery block, also handed to the listener; nothing when the device
  // cannot be asked or does not answer.
  std::optional<BatteryBlock> ReadBattery();
  // Looks at the attached product's firmware version: the battery report
  // needs 0x0103 or later. The listener hears of it for the update check.
  void CheckFirmware();
  bool BatterySupported() const { return batterySupported_; }
  // True only on the receiver, connected, with the device answering.
  bool CheckLink();

  // ---- notifications -------------------------------------------------------
  bool OpenNotification(const std::string& path, int kind) { return notifications_.Open(path, kind); }
  void CloseNotification(int kind) { notifications_.Close(kind); }
  bool ReopenNotification(const std::string& path, int kind) { return notifications_.Reopen(path, kind); }
  bool NotificationOpen(int kind) const { return notifications_.IsOpen(kind); }
  bool NotificationThreadRunning(int kind) const { return notifications_.ThreadRunning(kind); }
  // Set before any channel is opened; it must be safe to call from any thread.
  void SetNotificationSignal(std::function<void()> signal) { notifications_.SetSignal(std::move(signal)); }
  // Dispatches the queued codes to OnNotification; returns how many there were.
  size_t PumpNotifications();
  // The dispatch of one code from the channel of `kind`.
  virtual void OnNotification(uint16_t code, int kind) = 0;

 protected:
  static DeviceResult Failed(int result) { return DeviceResult{.result = result}; }
  static DeviceResult LinkLost() { return DeviceResult{.result = protocol::kResultNoReply, .linkLost = true}; }
  static DeviceResult NotConnected() { return DeviceResult{.result = protocol::kResultNoReply, .notConnected = true}; }
  static DeviceResult Refused() { return DeviceResult{.result = protocol::kResultSuccess, .refused = true}; }
  static DeviceResult NotSaved(std::string why) {
    DeviceResult notSaved;
    notSaved.notSaved = std::move(why);
    return notSaved;
  }

  void SetBaseListener(DeviceListener* listener) { baseListener_ = listener; }
  DeviceListener& BaseListener() { return baseListener_ != nullptr ? *baseListener_ : noListener_; }

  // Connected, and answering through the receiver: the start of every read.
  DeviceResult Reachable();
  // Runs `step` after a link check through the receiver; linkLost when it fails.
  DeviceResult Step(const std::function<int()>& step);
  // Reads `bytes` from memory at `address` (after Reachable).
  DeviceResult ReadRecord(uint16_t address, std::span<uint8_t> bytes);
  // Runs `body` between CmdOpen and CmdClose, each after the link check
  // through the receiver; a failed body is reported, CmdClose is sent all
  // the same unless the link was lost.
  DeviceResult Session(const std::function<int()>& body);
  // Writes `bytes` to memory at `address` between CmdOpen and CmdClose, each
  // after the link check; a failed write is reported, CmdClose is sent all
  // the same unless the link was lost.
  DeviceResult WriteRecord(uint16_t address, std::span<const uint8_t> bytes);

  // ---- downloads (device_downloads.cpp) ----------------------------------------
  void KeepInfo(const protocol::DeviceInfoBytes& info) {
    deviceInfo_ = info;
    infoKnown_ = true;
  }
  // The information block read again before a download, with the key
  // table's size taken from it.
  DeviceResult RefreshInfo();
  // Builds the key table of `keyList` (key_table.h) with the macros of
  // `userFolder` and sends it to `page`; the image sent goes to `sent`.
  DeviceResult SendKeyTable(int page, std::span<const uint8_t> defaultKeyImage, KeyPlacement placement,
                            const keys::KeyList& keyList, const std::string& userFolder,
                            std::vector<uint8_t>* sent = nullptr);
  // Builds the macro block of `macroNumbers` (positions in the macro list of
  // `userFolder`) and sends it; a block larger than the device's capacity
  // is refused before anything is sent.
  MacroDownload SendMacroBlock(std::span<const int> macroNumbers, const std::string& userFolder);

  protocol::CDeviceTransport commandTransport_;
  protocol::DeviceInfoBytes deviceInfo_{};
  bool infoKnown_ = false;

 private:
  const hid::DeviceFamily family_;
  bool viaReceiver_ = false;
  const hid::DeviceModel* model_ = nullptr;
  bool batterySupported_ = true;
  DeviceListener* baseListener_ = nullptr;
  DeviceListener noListener_;
  NotificationChannels notifications_;
};

}  // namespace zintor::devices

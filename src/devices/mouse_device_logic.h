#pragma once
// The mouse's device logic, on its cable or through a receiver: its command
// and notification channels, what it has read from the mouse (information
// block, key tables, settings record), its profile data, and the exchanges
// that read and write the settings and the battery. It knows no interface:
// what a page must show goes to a MouseDeviceListener.
//
// Threads. Everything here runs on one thread (the interface thread of the
// program, the main thread of a tool) except the notification threads. Those
// only read codes from their channels and queue them; they call the
// notification signal so that the owner can run PumpNotifications on its own
// thread, where the codes are dispatched.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devices/dpi_codes.h"
#include "devices/settings_record.h"
#include "hid/hid_backend.h"
#include "profiles/mouse_profiledata.h"
#include "protocol/device_transport.h"

namespace zintor::devices {

inline constexpr const char* kMouseTypeWord = "mouse";
inline constexpr int kNotifyCable = 2;     // the mouse on its cable
inline constexpr int kNotifyReceiver = 6;  // the mouse through a receiver
inline constexpr size_t kLogicalKeyCount = 12;
inline constexpr uint8_t kNoKeyPosition = 170;
inline constexpr size_t kBatteryBlockSize = 6;
inline constexpr uint16_t kBatteryFirmwareVersion = 0x0103;
inline constexpr std::chrono::milliseconds kDeferredRereadDelay{50};

// The outcome of an exchange with the mouse.
struct DeviceResult {
  int result = protocol::kResultSuccess;  // the first failing command's result
  bool linkLost = false;                  // the mouse behind the receiver did not answer
  bool notConnected = false;              // no command channel
  bool refused = false;                   // nothing was sent: the value or the state does not allow it
  std::string notSaved;                   // nothing was sent: the profile could not be saved, for this reason
  bool readBack = false;                  // the record was read back from the mouse after a failed write

  bool Ok() const {
    return result == protocol::kResultSuccess && !linkLost && !notConnected && !refused && notSaved.empty();
  }
  std::string Describe() const;
};

// The 6-byte battery block: level in percent, charge state, and whether the
// mouse is on its receiver.
struct BatteryBlock {
  std::array<uint8_t, kBatteryBlockSize> bytes{};
  uint8_t Level() const { return bytes[0]; }
  uint8_t ChargeState() const { return bytes[1]; }
  bool OnReceiver() const { return bytes[3] != 0; }
};

// What the page must see. Called on the thread that drives the logic.
class MouseDeviceListener {
 public:
  virtual ~MouseDeviceListener() = default;
  // The settings changed underneath the page (a notification): show them.
  virtual void OnShowSettings() {}
  // Run DeferredTask1 once `delay` has passed, on the driving thread.
  virtual void OnStartDeferredTask1(std::chrono::milliseconds delay) { (void)delay; }
  // The information block says that no mouse answers behind the receiver.
  virtual void OnNoDeviceHint() {}
  // The firmware of the attached product, for the update check.
  virtual void OnUpdatePrompt(uint16_t productId, uint16_t version) { (void)productId, (void)version; }
  // The key tables were read: the key list can go to the key panel.
  virtual void OnKeyTablesRead() {}
  // A battery block to show.
  virtual void OnPowerBlock(const BatteryBlock& block) { (void)block; }
  // Lighting mode 9 restarts its per-zone animation.
  virtual void OnRestartZoneAnimation() {}
};

// The selected profile of the kind's "ProfileList.ini", the list made on
// first use as the profile panel makes it; empty when there is none.
std::string SelectedProfileUuid(std::string_view typeWord);

// The logical keys' default codes, by which LocateKeys finds them in the
// mouse's key table.
extern const std::array<std::array<uint8_t, 3>, kLogicalKeyCount> kLogicalKeyDefaultCodes;

// For each logical key, its position in `defaultKeyImage` (3 bytes per
// position, `keyCount` positions), or 170 when the mouse has none.
std::array<uint8_t, kLogicalKeyCount> LocateKeys(std::span<const uint8_t> defaultKeyImage, unsigned keyCount);

class MouseDeviceLogic {
 public:
  explicit MouseDeviceLogic(hid::HidBackend& backend = hid::DefaultHidBackend());
  // Stops both notification threads.
  ~MouseDeviceLogic();
  MouseDeviceLogic(const MouseDeviceLogic&) = delete;
  MouseDeviceLogic& operator=(const MouseDeviceLogic&) = delete;

  void SetListener(MouseDeviceListener* listener) { listener_ = listener; }
  // Where the current profile's identifier comes from (the profile panel).
  // By default SelectedProfileUuid.
  void SetProfileIdSource(std::function<std::string()> source) { profileIdSource_ = std::move(source); }

  // ---- channels -----------------------------------------------------------
  protocol::CDeviceTransport& Transport() { return commandTransport_; }
  // Opens `path` as the cable or receiver command channel, sets the mode and
  // marks the transport connected; false leaves it not connected.
  bool AttachCommand(const std::string& path, bool viaReceiver);
  void DetachCommand();
  bool IsConnected() const { return commandTransport_.IsConnected(); }
  bool ViaReceiver() const { return viaReceiver_; }
  // True when the receiver in use is the second receiver model.
  bool OnSecondReceiver() const;

  // ---- parameters, folders and the profile ----------------------------------
  void SetModelIndex(int modelIndex);
  int GetModelIndex() const { return modelIndex_; }
  void SetProfileId(std::string id) { profileId_ = std::move(id); }
  const std::string& ProfileId() const { return profileId_; }
  std::string GetUserFolder() const;
  std::string GetDefaultFolder() const;
  std::string GetDefaultDocumentPath() const;
  std::string CurrentDocumentPath() const;

  profiles::CMouseProfiledata& ProfileData() { return profileData_; }
  // Takes the profile identifier from its source, then loads that profile's
  // document into the profile data, the stages and the system settings.
  void LoadProfileDocument();
  // Writes the profile data to the current profile's document.
  bool SaveProfile();
  // The mode codes of the lighting modes, from the default lighting list.
  void LoadLighting();
  void SetModeCodes(std::vector<uint8_t> codes) { modeCodes_ = std::move(codes); }
  const std::vector<uint8_t>& ModeCodes() const { return modeCodes_; }

  // ---- exchanges -------------------------------------------------------------
  // Information block and key tables, then the key positions.
  DeviceResult ReadDeviceTables(int page = 0);
  // The active profile number and its settings record.
  DeviceResult ReadSettings();
  // Sends the settings record made from the profile data to `profile`'s
  // address. A failed write is reported; CmdClose is sent all the same.
  DeviceResult WriteSettings(int profile = 0, uint8_t firstByte = 0);
  // The battery block, also handed to the listener; nothing when the mouse
  // cannot be asked or does not answer.
  std::optional<BatteryBlock> ReadBattery();
  // Looks at the attached product's firmware version: the battery report
  // needs 0x0103 or later. The listener hears of it for the update check.
  void CheckFirmware();
  // True only on the receiver, connected, with the mouse answering.
  bool CheckLink();
  // The after-connect reading: tables, profile, settings.
  DeviceResult OnConnected();
  // The re-read a notification asks for: profile document, then settings.
  DeviceResult DeferredTask1();

  // ---- what was read ---------------------------------------------------------
  const protocol::DeviceInfoBytes& DeviceInfo() const { return deviceInfo_; }
  bool InfoKnown() const { return infoKnown_; }
  DpiSensor Sensor() const;
  const std::vector<uint8_t>& DefaultKeyImage() const { return defaultKeyImage_; }
  const std::vector<uint8_t>& KeyPageImage() const { return keyPageImage_; }
  const std::array<uint8_t, kLogicalKeyCount>& KeyPositions() const { return keyPositions_; }
  uint8_t ActiveProfile() const { return activeProfile_; }
  const SettingsRecord& SettingsImage() const { return settingsImage_; }
  bool SettingsRead() const { return settingsRead_; }
  const std::vector<profiles::DPI_STAGE>& Stages() const { return stages_; }
  int ActiveStage() const { return profileData_.GetActiveDpiStage(); }
  const profiles::MOUSE_SYSTEM_STAGES& SystemStages() const { return systemStages_; }
  bool BatterySupported() const { return batterySupported_; }
  // The lighting as the settings record carried it (mode index or raw byte).
  const MouseSettings& LastRead() const { return lastRead_; }

  // The DPI value a stage's code shows.
  int StageDpi(int stage) const;
  // The report-rate choice the page shows: entry 18 on the second receiver, else 17.
  uint16_t ReportRateChoice() const;

  // ---- changes: profile data, SaveProfile, WriteSettings ----------------------
  // Stages are numbered 0 to 6. A value the mouse cannot take yet (no
  // information block) changes nothing and is refused.
  DeviceResult SetStageDpi(int stage, int dpi);
  DeviceResult SetStageEnabled(int stage, bool enabled);
  DeviceResult SetActiveStage(int stage);
  DeviceResult SetStageColour(int stage, uint8_t red, uint8_t green, uint8_t blue);
  // The report-rate choice: entry 18 on the second receiver, otherwise 17.
  DeviceResult SetReportRate(uint16_t choice);
  // One entry of the system settings (0 to 18).
  DeviceResult SetSystemStage(size_t entry, uint16_t value);
  // The lighting record of the profile (mode index, brightness, speed, ...).
  DeviceResult SetLighting(const profiles::LIGHT_INFO& light);
  // The whole system settings at once.
  DeviceResult SetSystemStages(const profiles::MOUSE_SYSTEM_STAGES& stages);
  // Several stages at once, as the page changes them.
  DeviceResult SetStages(const std::vector<profiles::DPI_STAGE>& stages);
  // Whether the profile's document was written by the last change.
  bool LastSaveSucceeded() const { return lastSaveOk_; }
  // Why the last save failed, as a sentence.
  std::string SaveError() const;
  // Saves without writing to the mouse (settings the mouse does not hold).
  bool StoreSystemStage(size_t entry, uint16_t value);

  // ---- notifications -------------------------------------------------------
  // Opens the notification channel of `kind` (2 cable, 6 receiver) on `path`
  // and starts its thread; a thread already running for that kind is stopped
  // first. False when the channel cannot be opened: then no thread runs.
  bool OpenNotification(const std::string& path, int kind);
  // Stops that kind's thread and closes its channel; returns at once, since
  // closing the channel wakes the thread's read.
  void CloseNotification(int kind);
  bool ReopenNotification(const std::string& path, int kind);
  bool NotificationOpen(int kind) const;
  bool NotificationThreadRunning(int kind) const;
  // Called by a notification thread after it queued a code. Set before any
  // channel is opened; it must be safe to call from any thread.
  void SetNotificationSignal(std::function<void()> signal);
  // Dispatches the queued codes; returns how many there were.
  size_t PumpNotifications();
  // The dispatch of one code from the channel of `kind`.
  void OnNotification(uint16_t code, int kind);

 private:
  struct NotificationThread {
    std::thread thread;
    std::atomic<bool> stop{false};
  };
  struct QueuedCode {
    uint16_t code;
    int kind;
  };

  // Runs `step` after a link check through the receiver; linkLost when it fails.
  DeviceResult Step(const std::function<int()>& step);
  // Stores the changes already made to the stages and system settings in
  // the profile data, saves it, and writes the record.
  DeviceResult CommitChange();
  // One whole write of the record: open, the chunks, close.
  DeviceResult WriteRecord(uint16_t address, const SettingsRecord& record);
  MouseSettings SettingsFromProfile();
  void LoadKeyPageIntoProfile();

  hid::CHidChannel& NotifyChannel(int kind);
  std::mutex& NotifyLock(int kind);
  NotificationThread& ThreadOf(int kind);
  void MarkNotifyOpen(int kind, bool open);
  void StopNotificationThread(int kind);
  void NotificationLoop(int kind);
  bool WaitForStop(NotificationThread& thread, std::chrono::milliseconds timeout);

  protocol::CDeviceTransport commandTransport_;
  protocol::CDeviceTransport notifyTransport_;  // only its channels and locks
  bool viaReceiver_ = false;
  bool secondReceiver_ = false;  // the receiver channel is the second receiver model
  int modelIndex_ = 0;
  std::string profileId_;
  std::function<std::string()> profileIdSource_;
  MouseDeviceListener* listener_ = nullptr;
  MouseDeviceListener noListener_;

  profiles::CMouseProfiledata profileData_;
  protocol::DeviceInfoBytes deviceInfo_{};
  bool infoKnown_ = false;
  std::vector<uint8_t> defaultKeyImage_;
  std::vector<uint8_t> keyPageImage_;
  std::array<uint8_t, kLogicalKeyCount> keyPositions_{};
  uint8_t activeProfile_ = 0;
  SettingsRecord settingsImage_{};
  bool settingsRead_ = false;
  MouseSettings lastRead_;
  std::vector<profiles::DPI_STAGE> stages_;
  profiles::MOUSE_SYSTEM_STAGES systemStages_;
  std::vector<uint8_t> modeCodes_;
  bool batterySupported_ = true;
  bool lastSaveOk_ = false;

  NotificationThread cableThread_;
  NotificationThread receiverThread_;
  std::mutex stopMutex_;
  std::condition_variable stopWake_;
  std::mutex queueMutex_;
  std::deque<QueuedCode> queue_;
  std::function<void()> signal_;
};

// Entry `entry` (0 to 18) of the system settings, by the order of the record.
uint16_t& SystemStageEntry(profiles::MOUSE_SYSTEM_STAGES& stages, size_t entry);
uint16_t SystemStageEntry(const profiles::MOUSE_SYSTEM_STAGES& stages, size_t entry);

// The entries the page and the record use.
namespace entry {
inline constexpr size_t kDoubleClick = 0;
inline constexpr size_t kPointerSpeed = 1;
inline constexpr size_t kPointerPrecision = 2;
inline constexpr size_t kScrollPage = 3;
inline constexpr size_t kScrollLines = 4;
inline constexpr size_t kReportRate = 5;
inline constexpr size_t kSleepTime = 6;
inline constexpr size_t kAntiShake = 8;
inline constexpr size_t kLiftOff = 9;
inline constexpr size_t kSensorLift = 10;
inline constexpr size_t kMotionSync = 11;
inline constexpr size_t kAngleSnap = 12;
inline constexpr size_t kKeyDelay = 13;
inline constexpr size_t kDeepSleep = 14;
inline constexpr size_t kReportRateCable = 17;
inline constexpr size_t kReportRateReceiver = 18;
inline constexpr size_t kCount = 19;
}  // namespace entry

}  // namespace zintor::devices

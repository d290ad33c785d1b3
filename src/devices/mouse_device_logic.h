#pragma once
// The mouse's device logic, on its cable or through a receiver: on top of
// what every device's logic shares (DeviceLogicBase: channels, notification
// threads, battery, link checks), what it has read from the mouse
// (information block, key tables, settings record), its profile data, and
// the exchanges that read and write the settings. It knows no interface:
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

#include "devices/device_logic_base.h"
#include "devices/dpi_codes.h"
#include "devices/key_table.h"
#include "devices/settings_record.h"
#include "hid/hid_backend.h"
#include "profiles/mouse_profiledata.h"
#include "protocol/device_transport.h"

namespace zintor::devices {

inline constexpr const char* kMouseTypeWord = "mouse";
inline constexpr std::chrono::milliseconds kDeferredRereadDelay{50};

// What the mouse's page must see besides what every page sees. Called on
// the thread that drives the logic.
class MouseDeviceListener : public DeviceListener {
 public:
  // The settings changed underneath the page (a notification): show them.
  virtual void OnShowSettings() {}
  // Run DeferredTask1 once `delay` has passed, on the driving thread.
  virtual void OnStartDeferredTask1(std::chrono::milliseconds delay) { (void)delay; }
  // The key tables were read: the key list can go to the key panel.
  virtual void OnKeyTablesRead() {}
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

class MouseDeviceLogic : public DeviceLogicBase {
 public:
  explicit MouseDeviceLogic(hid::HidBackend& backend = hid::DefaultHidBackend());

  void SetListener(MouseDeviceListener* listener) {
    listener_ = listener;
    SetBaseListener(listener);
  }
  // Where the current profile's identifier comes from (the profile panel).
  // By default SelectedProfileUuid.
  void SetProfileIdSource(std::function<std::string()> source) { profileIdSource_ = std::move(source); }

  // How many report-rate choices the model in use offers, and the
  // system-stage entry that keeps the choice.
  int ReportRateChoices() const;
  size_t ReportRateEntryIndex() const;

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
  [[nodiscard]] bool SaveProfile();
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
  [[nodiscard]] DeviceResult WriteSettings(int profile = 0, uint8_t firstByte = 0);
  // The after-connect reading: tables, profile, settings.
  DeviceResult OnConnected();
  // The re-read a notification asks for: profile document, then settings.
  DeviceResult DeferredTask1();

  // ---- what was read ---------------------------------------------------------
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
  // The lighting as the settings record carried it (mode index or raw byte).
  const MouseSettings& LastRead() const { return lastRead_; }

  // The DPI value a stage's code shows.
  int StageDpi(int stage) const;
  // The report-rate choice the page shows: entry 18 on the second receiver, else 17.
  uint16_t ReportRateChoice() const;

  // ---- changes: profile data, SaveProfile, WriteSettings ----------------------
  // Stages are numbered 0 to 6. A value the mouse cannot take yet (no
  // information block) changes nothing and is refused.
  [[nodiscard]] DeviceResult SetStageDpi(int stage, int dpi);
  [[nodiscard]] DeviceResult SetStageEnabled(int stage, bool enabled);
  [[nodiscard]] DeviceResult SetActiveStage(int stage);
  [[nodiscard]] DeviceResult SetStageColour(int stage, uint8_t red, uint8_t green, uint8_t blue);
  // The report-rate choice: entry 18 on the second receiver, otherwise 17.
  [[nodiscard]] DeviceResult SetReportRate(uint16_t choice);
  // One entry of the system settings (0 to 18).
  [[nodiscard]] DeviceResult SetSystemStage(size_t entry, uint16_t value);
  // The lighting record of the profile (mode index, brightness, speed, ...).
  [[nodiscard]] DeviceResult SetLighting(const profiles::LIGHT_INFO& light);
  // The whole system settings at once.
  [[nodiscard]] DeviceResult SetSystemStages(const profiles::MOUSE_SYSTEM_STAGES& stages);
  // Several stages at once, as the page changes them.
  [[nodiscard]] DeviceResult SetStages(const std::vector<profiles::DPI_STAGE>& stages);
  // Whether the profile's document was written by the last change.
  bool LastSaveSucceeded() const { return lastSaveOk_; }
  // Why the last save failed, as a sentence.
  std::string SaveError() const;
  // Saves without writing to the mouse (settings the mouse does not hold).
  [[nodiscard]] bool StoreSystemStage(size_t entry, uint16_t value);

  // ---- a mode shown for a while (a game's event) ------------------------------
  // Until EndShownMode, every settings record written carries lighting mode
  // `mode` in place of the profile's, and a record read back does not put it
  // into the profile: the profile data and its document keep the user's own
  // lighting. The record is written at once. A mode index the record cannot
  // carry is refused and changes nothing.
  [[nodiscard]] DeviceResult ShowLightingMode(uint8_t mode);
  // The user's own lighting again: the record from the profile, written.
  // The show ends even when the write fails.
  DeviceResult EndShownMode();
  std::optional<uint8_t> ShownMode() const { return shownMode_; }

  // ---- keys, macros and recoil tables -----------------------------------------
  // The profile's key list (logical key j at element j).
  keys::KeyList KeyList() { return profileData_.GetKeyList(); }
  // Replaces logical key `key`'s current assignment (its default stays) and
  // saves the profile; nothing is sent to the mouse.
  [[nodiscard]] DeviceResult SetKeyAssignment(size_t key, keys::KeyAssignment value);
  // Builds the key table from `keyList` and sends it (page must be 0).
  DeviceResult WriteKeyTable(int page, const keys::KeyList& keyList);
  DeviceResult WriteKeyTableCurrent(int page = 0);
  // The macros the keys use, as positions in the macro list, in the order
  // the key table numbers them.
  std::vector<int> WriteMacroList();
  // Builds and sends the macro block of `macroNumbers`; a block larger than
  // the mouse's capacity is not sent.
  MacroDownload WriteMacroData(const std::vector<int>& macroNumbers);
  // The four recoil tables of the user folder.
  DeviceResult WriteRecoilData();
  // The macros the keys use, then the key table that refers to them.
  MacroDownload WriteKeysAndMacros();

  // ---- notifications -------------------------------------------------------
  // The dispatch of one code from the channel of `kind` (2 cable, 6 receiver).
  void OnNotification(uint16_t code, int kind) override;

 private:
  // Stores the changes already made to the stages and system settings in
  // the profile data, saves it, and writes the record.
  DeviceResult CommitChange();
  MouseSettings SettingsFromProfile();
  void LoadKeyPageIntoProfile();
  KeyPlacement Placement() const { return {keyPositions_, kNoKeyPosition}; }

  int modelIndex_ = 0;
  std::string profileId_;
  std::function<std::string()> profileIdSource_;
  MouseDeviceListener* listener_ = nullptr;
  MouseDeviceListener noListener_;

  profiles::CMouseProfiledata profileData_;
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
  std::optional<uint8_t> shownMode_;
  bool lastSaveOk_ = false;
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

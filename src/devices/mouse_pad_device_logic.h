#pragma once
// The mouse pad's device logic: on top of what every device's logic shares
// (DeviceLogicBase), its information block, its active profile, the image of
// its lighting record, its profile data and the exchanges that read and
// write the record. It knows no interface: what a page must show goes to a
// MousePadDeviceListener. Every exchange is a plain call that returns its
// outcome, so it can run on whichever thread drives the logic.
//
// Threads: as for MouseDeviceLogic. The pad has a notification channel on
// its cable only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devices/device_logic_base.h"
#include "devices/pad_settings_record.h"
#include "profiles/basic_profiledata.h"
#include "protocol/device_info.h"

namespace zintor::devices {

inline constexpr const char* kMousePadTypeWord = "MousePad";
// How long after the pad asks for a re-read the settings are read.
inline constexpr std::chrono::milliseconds kPadRereadDelay{500};

class MousePadDeviceListener : public DeviceListener {
 public:
  // Run DeferredTask1 once `delay` has passed, on the driving thread.
  virtual void OnStartDeferredTask1(std::chrono::milliseconds delay) { (void)delay; }
};

class MousePadDeviceLogic : public DeviceLogicBase {
 public:
  explicit MousePadDeviceLogic(hid::HidBackend& backend = hid::DefaultHidBackend());

  void SetListener(MousePadDeviceListener* listener) {
    listener_ = listener;
    SetBaseListener(listener);
  }
  // Where the current profile's identifier comes from (the profile panel).
  // By default the selected profile of the pad's profile list.
  void SetProfileIdSource(std::function<std::string()> source) { profileIdSource_ = std::move(source); }

  // ---- parameters, folders and the profile ----------------------------------
  // The model index chooses the lighting modes (by default the pad's row of
  // the presentation table); the pad's element of a settings document is
  // always the first.
  void SetModelIndex(int modelIndex);
  int GetModelIndex() const { return modelIndex_; }
  const std::string& ProfileId() const { return profileId_; }
  std::string CurrentDocumentPath() const;

  profiles::CBasicProfiledata& ProfileData() { return profileData_; }
  void LoadProfileDocument();
  [[nodiscard]] bool SaveProfile();
  std::string SaveError() const;
  // The mode codes of the pad's lighting modes, from the default lighting list.
  void LoadLighting();
  void SetModeCodes(std::vector<uint8_t> codes) { modeCodes_ = std::move(codes); }
  const std::vector<uint8_t>& ModeCodes() const { return modeCodes_; }
  // The profile's lighting put into the record image.
  void ApplyLighting();

  // ---- exchanges ---------------------------------------------------------------
  // The information block (CmdOpen, CmdReadInfo, CmdClose), then the
  // profile's lighting into the image. The record is not read here.
  DeviceResult OnConnected();
  // The active profile number, then its record into the image. A failed
  // read keeps the image as it was.
  DeviceResult ReadSettings();
  // Sends the image as profile `profile`'s record (the shell writes profile
  // 0). Byte 0 carries the active profile as read, so the pad's choice of
  // profile stays. A record never read is read first: the image's own
  // bytes must come from the pad.
  [[nodiscard]] DeviceResult WriteSettings(int profile = 0);
  // The re-read the pad asks for.
  DeviceResult DeferredTask1() { return ReadSettings(); }

  // ---- changes: profile data, SaveProfile, image, WriteSettings ----------------
  [[nodiscard]] DeviceResult SetLighting(const profiles::LIGHT_INFO& light);
  bool LastSaveSucceeded() const { return lastSaveOk_; }

  // ---- what was read -----------------------------------------------------------
  uint8_t ActiveProfile() const { return activeProfile_; }
  const PadRecord& SettingsImage() const { return settingsImage_; }
  bool SettingsRead() const { return settingsRead_; }
  // The pad's 0x0404 codes, counted modulo 4.
  int ButtonCount() const { return buttonCount_; }

  // ---- notifications -------------------------------------------------------------
  void OnNotification(uint16_t code, int kind) override;

 private:
  int modelIndex_;
  std::string profileId_;
  std::function<std::string()> profileIdSource_;
  MousePadDeviceListener* listener_ = nullptr;
  MousePadDeviceListener noListener_;

  profiles::CBasicProfiledata profileData_;
  uint8_t activeProfile_ = 0;
  PadRecord settingsImage_{};
  bool settingsRead_ = false;
  std::vector<uint8_t> modeCodes_;
  bool lastSaveOk_ = false;
  int buttonCount_ = 0;
};

}  // namespace zintor::devices

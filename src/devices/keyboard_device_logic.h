#pragma once
// The keyboard's device logic: on top of what every device's logic shares
// (DeviceLogicBase), its key table and LED indexes, its settings block, its
// per-key custom colour groups in paged memory, the light frames the host
// sends in the two host-driven modes, and its notifications. It knows no
// interface: what a page must show goes to a KeyboardDeviceListener.
//
// Threads: as for the mouse. The key colours (zones) are set by the thread
// that drives the logic; the lighting effects hand theirs in through
// SetZoneColours on that same thread.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devices/device_logic_base.h"
#include "devices/keyboard_audio_beat.h"
#include "devices/keyboard_settings_record.h"
#include "keys/keyboard_logical_keys.h"
#include "lighting/zone_colour.h"
#include "profiles/keyboard_profiledata.h"
#include "protocol/device_info.h"

namespace zintor::devices {

inline constexpr const char* kKeyboardTypeWord = "keyboard";
inline constexpr uint8_t kKeyboardNoPosition = 255;
inline constexpr uint8_t kKeyboardNoLed = 255;
inline constexpr size_t kKeyboardImageBufferSize = 512;
// The custom lighting mode, whose per-key colours live in paged memory.
inline constexpr uint8_t kCustomLightMode = 20;
// The two modes in which the host sends every frame.
inline constexpr uint8_t kFrameModeA = 29;
inline constexpr uint8_t kFrameModeB = 30;
inline constexpr int kNoCustomGroup = -1;
// The custom colour groups the keyboard keeps, one page of paged memory each.
inline constexpr int kCustomGroupCount = 8;
// How long after the keyboard asks for a re-read the settings are read.
inline constexpr std::chrono::milliseconds kKeyboardRereadDelay{50};
// After a failed frame or custom-colour write the sender waits this long.
inline constexpr std::chrono::milliseconds kFailedLightWritePause{200};

class KeyboardDeviceListener : public DeviceListener {
 public:
  // Run DeferredTask1 once `delay` has passed, on the driving thread.
  virtual void OnStartDeferredTask1(std::chrono::milliseconds delay) { (void)delay; }
  // The keyboard reported a key press (type 1) or release (type 2) of a
  // logical key: start the mode's key-press effect.
  virtual void OnKeyEffect(size_t logicalKey, uint8_t type) { (void)logicalKey, (void)type; }
  // The re-read asked to reset the profile before reading.
  virtual void OnResetProfile() {}
  // The active profile or its second value changed on the keyboard.
  virtual void OnSettingsChanged() {}
};

// The keyboard's lighting index: its model index in the presentation table.
int KeyboardModelIndex();

class KeyboardDeviceLogic : public DeviceLogicBase {
 public:
  explicit KeyboardDeviceLogic(hid::HidBackend& backend = hid::DefaultHidBackend());

  void SetListener(KeyboardDeviceListener* listener) {
    listener_ = listener;
    SetBaseListener(listener);
  }
  void SetProfileIdSource(std::function<std::string()> source) { profileIdSource_ = std::move(source); }
  // Replaces the pause after a failed light write (tests).
  void SetSleepFunction(std::function<void(std::chrono::milliseconds)> sleep) { sleep_ = std::move(sleep); }

  // ---- the profile -------------------------------------------------------------
  const std::string& ProfileId() const { return profileId_; }
  std::string CurrentDocumentPath() const;
  profiles::CKeyboardProfiledata& ProfileData() { return profileData_; }
  void LoadProfileDocument();
  [[nodiscard]] bool SaveProfile();
  std::string SaveError() const;
  // The mode codes of the keyboard's lighting modes, from the default list.
  void LoadLighting();
  void SetModeCodes(std::vector<uint8_t> codes) { modeCodes_ = std::move(codes); }
  const std::vector<uint8_t>& ModeCodes() const { return modeCodes_; }
  // The profile's lighting and system settings as the ones in use; in the
  // custom mode the group's colours come from the keyboard.
  void ApplyLighting();

  // ---- exchanges ---------------------------------------------------------------
  // The information block, the default key table and the LED indexes, then
  // LocateKeys. A key count whose table would pass 512 bytes reads nothing.
  DeviceResult ReadDeviceTables();
  void LocateKeys();
  // Attach: tables, profile, settings.
  DeviceResult OnConnected();
  // The active profile number, then its block into the image; the lighting
  // and the flags go to the profile data. A failed read keeps the image.
  DeviceResult ReadSettings();
  // Sends the image with the profile's lighting and system settings as
  // profile `profile`'s block; byte 0 carries `firstByte` for profile 0 (the
  // active profile the keyboard takes) and, for a later profile, the byte the
  // keyboard holds there: the last byte of the previous record.
  [[nodiscard]] DeviceResult WriteSettings(int profile = 0, uint8_t firstByte = 0);
  // The keyboard asked for a re-read; with the reset mark, the profile is
  // reset first and the mark cleared.
  DeviceResult DeferredTask1();

  // ---- changes: profile data, SaveProfile, image, WriteSettings ------------------
  [[nodiscard]] DeviceResult SetLighting(const profiles::LIGHT_INFO& light);
  [[nodiscard]] DeviceResult SetSystemStages(const profiles::KEYBOARD_SYSTEM_STAGES& stages);

  // ---- per-key light -------------------------------------------------------------
  // The lighting in use (mode index, colour, custom group).
  const profiles::LIGHT_INFO& Lighting() const { return lighting_; }
  const std::array<lighting::ZoneColour, keys::kLogicalKeyCount>& ZoneColours() const { return zones_; }
  void SetZoneColours(std::span<const lighting::ZoneColour> colours);
  // In the host-driven modes, sends the zones as one light frame.
  DeviceResult SendLightFrame();
  // The frame for the zones: 3 bytes per LED index, scaled by intensity.
  std::vector<uint8_t> LightFrame() const;
  // Custom colour group of the lighting in use, through paged memory.
  DeviceResult ReadCustomLighting();
  DeviceResult WriteCustomLighting();
  DeviceResult WriteCustomLightingScaled();
  // Paints `logicalKey` with the lighting's colour in the custom mode; the
  // group `selectedGroup` (the lighting panel's choice, or kNoCustomGroup)
  // keeps the colours in the profile.
  DeviceResult SetKeyCustomColour(size_t logicalKey, int selectedGroup);
  // Paints one key of custom group `group` (0 to kCustomGroupCount − 1),
  // whatever the mode in use: the group is read from the keyboard, the key
  // set, the group written back and kept in the profile.
  DeviceResult PaintCustomKey(int group, size_t logicalKey, const lighting::ZoneColour& colour);
  // Sets every key to the lighting's colour (`bright`) or black, and sends them.
  DeviceResult FillCustomColours(bool bright, int selectedGroup);

  // ---- keys and macros (keyboard_downloads.cpp) ----------------------------------
  std::string GetUserFolder() const;
  // The profile's key list (logical key j at element j).
  keys::KeyList KeyList() { return profileData_.GetKeyList(); }
  // Replaces logical key `key`'s current assignment (its default stays) and
  // saves the profile; nothing is sent to the keyboard.
  [[nodiscard]] DeviceResult SetKeyAssignment(size_t key, keys::KeyAssignment value);
  // Builds the key table from `keyList` (logical keys 0 to 125) and sends it.
  DeviceResult WriteKeyTable(int page, const keys::KeyList& keyList);
  // The profile's keys.
  DeviceResult WriteAux1() { return WriteKeyTable(0, profileData_.GetKeyList()); }
  // The macros the keys use, as positions in the macro list, in the order
  // the key table numbers them.
  std::vector<int> WriteMacroList();
  // Builds and sends the macro block of `macroNumbers`; a block larger than
  // the keyboard's capacity is not sent.
  MacroDownload WriteMacroData(const std::vector<int>& macroNumbers);
  // The macros the keys use, then the key table that refers to them.
  MacroDownload WriteKeysAndMacros();
  // What the keyboard's key table holds for each logical key that is sent,
  // macros named by their place in the macro list: nothing for a key
  // without a position or naming a macro the profile's keys do not send.
  // Only read, to compare: the profile stays the keys' authority.
  DeviceResult ReadHeldKeys(std::vector<std::optional<keys::KeyAssignment>>& held);

  // ---- what was read -------------------------------------------------------------
  uint8_t KeyCount() const { return deviceInfo_[protocol::kInfoKeyCount]; }
  const std::array<uint8_t, keys::kLogicalKeyCount>& KeyPositions() const { return keyPositions_; }
  const std::array<uint8_t, keys::kLogicalKeyCount>& LedIndexes() const { return ledIndexes_; }
  uint8_t ActiveProfile() const { return activeProfile_; }
  const KeyboardImage& SettingsImage() const { return settingsImage_; }
  // The block as the keyboard sent it at the last read.
  const std::array<uint8_t, kKeyboardBlockSize>& LastBlock() const { return lastBlock_; }
  const profiles::KEYBOARD_SYSTEM_STAGES& SystemStages() const { return systemStages_; }
  bool ResetRequested() const { return resetRequested_; }

  // ---- notifications -------------------------------------------------------------
  void OnNotification(uint16_t code, int kind) override;
  // A key event at key position `position`: type 1 down, 2 up.
  void OnDeviceKeyEvent(uint8_t position, uint8_t type);
  // The audio recorder's 25 band levels, with the audio lighting mode in
  // use: in the first host-driven mode with audio mode 2 they feed the beat,
  // which starts the key-press effect at the centre key.
  void OnAudioLevels(std::span<const int32_t> levels, int audioMode);

 private:
  KeyboardDeviceListener& Listener() { return listener_ ? *listener_ : noListener_; }
  // The colours of the zones with an LED, 3 bytes at 3 × LED, scaled or not.
  std::vector<uint8_t> ColourImage(bool scaled) const;
  DeviceResult WriteGroup(int group, const std::vector<uint8_t>& image);
  DeviceResult ReadGroup(int group);
  void KeepGroup(int group);
  int CustomGroup() const { return lighting_.customGroup; }
  // Where the sent logical keys sit.
  KeyPlacement Placement() const;
  void PauseAfterFailure() const;

  std::string profileId_;
  std::function<std::string()> profileIdSource_;
  std::function<void(std::chrono::milliseconds)> sleep_;
  KeyboardDeviceListener* listener_ = nullptr;
  KeyboardDeviceListener noListener_;

  profiles::CKeyboardProfiledata profileData_;
  std::array<uint8_t, kKeyboardImageBufferSize> defaultKeyImage_{};
  std::array<uint8_t, kKeyboardImageBufferSize> ledIndexImage_{};
  std::array<uint8_t, keys::kLogicalKeyCount> keyPositions_{};
  std::array<uint8_t, keys::kLogicalKeyCount> ledIndexes_{};
  uint8_t activeProfile_ = 0;
  KeyboardImage settingsImage_{};
  std::array<uint8_t, kKeyboardBlockSize> lastBlock_{};
  profiles::KEYBOARD_SYSTEM_STAGES systemStages_{};
  profiles::LIGHT_INFO lighting_{};
  std::vector<uint8_t> modeCodes_;
  std::array<lighting::ZoneColour, keys::kLogicalKeyCount> zones_{};
  // The keyboard's own re-read with reset (0x0402), until acted on.
  bool resetRequested_ = false;
  AudioBeat audioBeat_;
  int profileButtonCount_ = 0;
};

}  // namespace zintor::devices

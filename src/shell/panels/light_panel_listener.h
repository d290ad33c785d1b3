#pragma once
// What the lighting panel tells its device. Every edit on the panel takes the
// device's current lighting record, changes the fields it names and hands the
// record back; the device stores it in its profile, saves the profile,
// applies it to its preview and writes its settings.

#include "profiles/profile_records.h"

namespace zintor::panels {

class LightPanelListener {
 public:
  virtual ~LightPanelListener() = default;

  // The device's current lighting record.
  virtual profiles::LIGHT_INFO GetLightingEffect() = 0;
  // The record as the panel changed it.
  virtual void SetLightingEffect(const profiles::LIGHT_INFO& info) = 0;

  // Keyboard: the custom lighting group chosen in
  // "light_combo_custommodeSelect", told before the record carries it.
  virtual void SetCustomGroup(int group) { (void)group; }
  // Keyboard: "custom_bright_color_btn" (true) or "custom_off_color_btn"
  // (false) was clicked; no record changes.
  virtual void FillCustomColours(bool bright) { (void)bright; }
  // "deng_same_mode" was clicked: the device's effect for the other devices.
  virtual void ApplySameMode() {}

  // The audio lighting record as the audio colour page changed it (a
  // keyboard keeps it in its profile; the panel keeps it either way).
  virtual void SetAudioLightInfo(const profiles::AUDIO_LIGHT_INFO& info) { (void)info; }
};

}  // namespace zintor::panels

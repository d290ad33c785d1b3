#pragma once
// The lighting panel of a device page ("LightControlItem"): it shows the
// device's lighting record, offers the device's modes, shows or enables only
// the controls the selected mode uses, and turns each edit into a changed
// record for its listener (light_panel_listener.h).
//
// A page holds it as <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>;
// the nested layout "LightSetControlUI" brings the controls. The panel
// handles the notifications of its own controls (its notify handler is
// its own; do not replace it). Every control is looked up by name when it is
// used, so a layout without one of them just leaves that step out.
//
// Showing a record, or any setter below, raises nothing: the listener hears
// only of what the user changed.

#include <QRgb>
#include <cstdint>
#include <optional>

#include "lighting/light_modes.h"
#include "lighting/lighting_tables.h"
#include "profiles/profile_records.h"
#include "shell/panels/light_panel_listener.h"
#include "shell/ui/container.h"

namespace zintor::panels {

class CLightControlUI : public ui::VerticalLayout {
 public:
  static constexpr int kModeItemHeight = 30;

  explicit CLightControlUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("LightControl"); }

  // Not owned; it must outlive the panel or be taken away first (nullptr).
  void SetListener(LightPanelListener* listener) { listener_ = listener; }

  // The device lighting kind (lighting_kind.h) whose rules the panel follows.
  void SetLightingKind(int kind) { kind_ = kind; }
  int LightingKind() const { return kind_; }

  // Rebuilds "light_combo_modeSelect" with one item per mode (text and user
  // data the mode's name, hidden when not offered) and sets the maxima of the
  // brightness and speed sliders.
  void FillModes(const lighting::LightModeList& modes, int maxBrightness = lighting::kMaxLevel,
                 int maxSpeed = lighting::kMaxLevel);

  // Shows a whole record and applies the rules for its mode.
  void ShowLightInfo(const profiles::LIGHT_INFO& info);
  // Allows or forbids "deng_same_mode" and applies the rules again.
  void SetSameModeAvailable(bool available);
  bool SameModeAvailable() const { return sameModeAvailable_; }
  // Shows, hides, enables and disables the parts for `modeIndex`.
  void ApplyCapabilities(int modeIndex);

  // ---- the controls, one by one ----------------------------------------------
  // Getters read the control (-1, 0 or false without it); setters raise nothing.
  int ModeIndex() const;
  void SelectMode(int index);  // an index outside the list selects nothing
  int Brightness() const;
  void SetBrightness(int level);
  int Speed() const;
  void SetSpeed(int level);
  // The colour of the preview button "deng_colordp_btn".
  QRgb Colour() const;
  // Writes the colour into the three edits, the palette and the preview.
  void ShowColour(QRgb argb);
  bool MultiColour() const;
  void SetMultiColour(bool on);
  // True when the first direction option "deng_FXL_check" is selected.
  bool FirstDirection() const;
  void SetFirstDirection(bool first);
  int SubMode() const;
  void SelectSubMode(int index);
  int CustomGroup() const;
  void SelectCustomGroup(int index);

  // ---- the audio colour page (light_control_audio.cpp) ------------------------------
  // Shows an audio lighting record; false (with a trace) when the page lacks
  // the audio mode combo or the preview.
  bool ShowAudioLightInfo(const profiles::AUDIO_LIGHT_INFO& info);
  // The record as the page shows it, from the last one shown; with
  // `takePreview` the preview's colour becomes the target colour. Nullopt
  // (with a trace) when the page lacks one of its controls.
  std::optional<profiles::AUDIO_LIGHT_INFO> ReadAudioLightInfo(bool takePreview) const;
  const profiles::AUDIO_LIGHT_INFO& AudioLightInfo() const { return audioShown_; }
  // The colour of "audiocolor_option_" n, 0 without it.
  QRgb GetAudioSwatchColour(int n) const;

 private:
  bool OnNotify(const ui::Notification& n);
  // The device's record (or the panel's last one without a listener) after
  // `change`, handed to the listener.
  template <class Change>
  void ChangeRecord(Change change);
  // A control of the panel by name (the getters only read it).
  template <class T>
  T* Get(const QString& name) const {
    return dynamic_cast<T*>(const_cast<CLightControlUI*>(this)->FindControl(name));
  }
  void CommitColourEdit(ui::Control* edit);
  bool OnAudioNotify(const ui::Notification& n);
  // Reads the page, applies `change`, keeps and shows the result and tells the listener.
  template <class Change>
  void ChangeAudioRecord(bool takePreview, Change change);

  LightPanelListener* listener_ = nullptr;
  profiles::LIGHT_INFO shown_;
  // Until a device gives one: a red foreground over black, the foreground edited.
  profiles::AUDIO_LIGHT_INFO audioShown_{0, 0, 0, 0, 0xFF, 0, 0, 0, 1};
  int kind_ = 0;
  int shownMode_ = 0;
  bool sameModeAvailable_ = false;
  bool showing_ = false;
};

}  // namespace zintor::panels

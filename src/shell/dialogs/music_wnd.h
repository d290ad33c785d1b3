#pragma once
// MusicWnd ("music.xml"): the audio lighting styles. Four tabs
// ("audio_select_tab1" to "4") choose the current style; the sliders
// "audio_r_slider", "audio_g_slider", "audio_b_slider" set its red, green
// and blue levels (0 to 9); "audio_edit_name1" to "4" name the styles (an
// emptied name becomes the style's default name again). "okbtn" closes it
// with 1, "closebtn" with 0; GetStyles() is the edited record.

#include "settings/audio_styles.h"
#include "shell/ui/window.h"

namespace zintor::dialogs {

inline constexpr const char* kMusicLayout = "music.xml";
inline constexpr const char* kMusicClassName = "MusicWnd";

class MusicWnd : public ui::Window {
 public:
  MusicWnd(ui::UiContext& context, QWidget* owner);
  bool Create();

  // One of 48, 72, 96, 120, 144, 168 or 192; any other scale is traced and
  // taken as 96.
  void SetScale(int dpi);
  void SetStyles(const settings::AUDIO_STYLES& styles) { styles_ = styles; }
  const settings::AUDIO_STYLES& GetStyles() const { return styles_; }
  bool IsInitialised() const { return initialised_; }

 protected:
  void reject() override { Close(0); }

 private:
  bool OnNotify(const ui::Notification& n);
  void Initialise();
  void ShowLevels(int style);
  // The style of the first selected tab; 0 when none is.
  int SelectedStyle() const;

  settings::AUDIO_STYLES styles_;
  bool initialised_ = false;
};

}  // namespace zintor::dialogs

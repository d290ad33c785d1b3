#pragma once
// CColorSelectWnd ("PalletDialog.xml"): the colour palette window. The user
// takes a colour from the colour field "Pallet", from twenty preset swatches
// ("color_option_" n, colours from the layout), from twenty collected slots
// ("collect_color_option_" n, filled by the user) or types red, green and
// blue; "okbtn" closes it with 1 and GetColour() is the choice; "closebtn"
// and "laterbtn" close it with 0; "okbtn" in a layout without "Pallet"
// closes it with 2 (a cancel for the opener).
//
// A slot chosen while empty takes the next colour chosen. The chosen preset
// and the collected slots are kept in "color_option_info.config"
// (settings/colour_option_document.h), made from the program's default copy
// when the user has none.

#include <QRgb>
#include <string>

#include "shell/ui/window.h"

namespace zintor::ui {
class Option;
}

namespace zintor::dialogs {

inline constexpr const char* kPaletteLayout = "PalletDialog.xml";
inline constexpr const char* kPaletteClassName = "ColorSelectWnd";
inline constexpr const char* kPaletteTitle = "PalletDialog";
inline constexpr const char* kPaletteScaleError = "SET_WND DPI SET ERROR";
inline constexpr const char* kSevenColourImage = "common/base1.png";

class CColorSelectWnd : public ui::Window {
 public:
  // Document paths empty: the user's and the program's.
  CColorSelectWnd(ui::UiContext& context, QWidget* owner, std::string documentPath = {},
                  std::string defaultDocumentPath = {});
  bool Create();

  // One of 48, 72, 96, 120, 144, 168 or 192; any other scale is traced and
  // taken as 96. (Hides the window's own SetScale, which takes any scale.)
  void SetScale(int dpi);
  void SetColour(QRgb colour);
  // Off also clears "7color" and hides its layout.
  void EnableSevenColour(bool enable);
  QRgb GetColour() const { return currentColour_; }

  int PresetIndex() const { return presetIndex_; }
  int CollectedIndex() const { return collectedIndex_; }
  bool SevenColour() const { return sevenColour_; }
  // True once the window has been shown and has read its document.
  bool IsInitialised() const { return initialised_; }

 protected:
  void reject() override { Close(0); }
  void changeEvent(QEvent* event) override;

 private:
  bool OnNotify(const ui::Notification& n);
  // When the window first shows: the document, the colour, the presets'
  // index and the collected slots.
  void Initialise();
  void SetSevenColour(bool on);
  void ShowComponents(QRgb colour);
  void SelectInPalette(QRgb colour);
  void FollowCurrentColour();
  void CommitEdits();
  void SavePresets();
  void SaveCollected();
  ui::Option* Preset(int i) const;
  ui::Option* Slot(int i) const;
  void ShowMaximiseButtons();

  std::string documentPath_;
  std::string defaultDocumentPath_;
  QRgb currentColour_ = 0;
  int presetIndex_ = 4;
  int collectedIndex_ = 0;
  bool sevenColour_ = false;
  bool initialised_ = false;
};

}  // namespace zintor::dialogs

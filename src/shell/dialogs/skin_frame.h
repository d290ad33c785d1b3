#pragma once
// CSkinFrame ("skin.xml"): the small window under the caption button
// "skinbtn" in which the user picks the main window's background: an image
// of the list ("skin_image_btn", its user data names the image), a colour
// ("skin_color_btn", its background colour), the default ("skin_reset") or
// an image file of their own ("skin_Custom"). Each choice goes to the skin
// observer at once; picks from the list and resets are recorded in
// "main.ini". It closes when it loses the focus and frees itself.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "shell/ui/window.h"

namespace zintor::dialogs {

inline constexpr const char* kSkinLayout = "skin.xml";
inline constexpr const char* kSkinClassName = "UISkinFrame";
inline constexpr const char* kSkinTitle = "skinframe";

class CSkinFrame : public ui::Window {
 public:
  // Asks for an image file; nothing when the user cancelled.
  using FilePicker = std::function<std::optional<QString>(QWidget* owner)>;

  // `recordPath`: where "main.ini" is written (empty: the user's).
  CSkinFrame(ui::UiContext& context, std::string recordPath = {}, FilePicker picker = AskForImage);
  // Builds the content and shows the window with its top-right corner at
  // the bottom-right corner of `anchor`.
  bool Open(const QWidget* anchor);

  static std::optional<QString> AskForImage(QWidget* owner);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool OnNotify(const ui::Notification& n);
  void Choose(bool useColour, uint32_t colour, const QString& image);

  std::string recordPath_;
  FilePicker picker_;
  bool picking_ = false;
};

}  // namespace zintor::dialogs

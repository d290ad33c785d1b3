#pragma once
// CAboutWnd ("AboutWnd.xml"): the program's version in the current language,
// the licences of what it ships and links, and its home page, opened in the
// user's browser through xdg-open. "closebtn", Escape and the system's close
// command close it (the program goes on); "minbtn", "maxbtn" and
// "restorebtn" minimise, maximise and restore it.

#include <QString>
#include <functional>

#include "shell/ui/window.h"

namespace zintor::dialogs {

inline constexpr const char* kAboutLayout = "AboutWnd.xml";
inline constexpr const char* kAboutClassName = "AboutWnd";

class CAboutWnd : public ui::Window {
 public:
  using UrlOpener = std::function<bool(const QString& url)>;

  // `homePage` empty hides "homepage_btn".
  CAboutWnd(ui::UiContext& context, QWidget* owner, QString version, QString homePage,
            UrlOpener opener = OpenWithDesktop);
  bool Create();
  // WM_LANGUAGE_CHANGED: the version line in the new language, then a new layout.
  void LanguageChanged();

  static bool OpenWithDesktop(const QString& url);

 protected:
  void reject() override { Close(0); }
  void changeEvent(QEvent* event) override;

 private:
  bool OnNotify(const ui::Notification& n);
  void ShowVersion();
  void ShowMaximiseButtons();

  QString version_;
  QString homePage_;
  UrlOpener opener_;
};

}  // namespace zintor::dialogs

#pragma once
// CSetWnd ("SetWnd.xml", class "SetWnd"): the settings window with its
// update page. Opening it starts the check of the products it is given;
// the user then picks what to update ("check_name_select"), asks for it
// ("update_fw_and_ap"), confirms ("update_OK_btn"), and the installers are
// downloaded and run (update::UpdateSession). The workers report through a
// ThreadWake: the page is drawn again from the session's state on the
// interface thread. A close request is refused while a download or an
// installation runs; "closebtn", Escape and the system's close command make
// that request.

#include <sys/types.h>

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "shell/ui/window.h"
#include "update/update_session.h"

namespace zintor::ui {
class ThreadWake;
}

namespace zintor::dialogs {

inline constexpr const char* kSetLayout = "SetWnd.xml";
inline constexpr const char* kSetClassName = "SetWnd";
inline constexpr int kSetWidth = 630;
inline constexpr int kSetHeight = 500;

class CUpdateInfoListItemUI;

class CSetWnd : public ui::Window {
 public:
  // `clearBadge` runs on the interface thread when the check found
  // everything up to date (WM_CLEAR_UPDATE_BADGE to the main window).
  CSetWnd(ui::UiContext& context, QWidget* owner, std::vector<update::UPDATE_ITEM> items,
          update::UpdateSessionSettings settings, std::function<void()> clearBadge);
  ~CSetWnd() override;

  // Builds the layout and starts the workers; false when the layout is unusable.
  bool Create();
  void SetPageStatus(int code, const QString& lastCheckDate);
  // MSG_FORWARD_SETTINGS from an updater program; then the window asks to close.
  void OnUpdaterReport(int code, int value, pid_t sender);
  // Closes unless a download or an installation runs; false when refused.
  bool RequestClose();
  update::UpdateSession& Session() { return *session_; }
  const std::vector<CUpdateInfoListItemUI*>& Entries() const { return entries_; }

 protected:
  void reject() override { RequestClose(); }
  void closeEvent(QCloseEvent* event) override;

 private:
  bool OnNotify(const ui::Notification& n);
  // Draws the page from the session's state; shows what went wrong.
  void Render();
  int EntryIndexOf(const ui::Control* control) const;

  std::vector<update::UPDATE_ITEM> items_;
  update::UpdateSessionSettings settings_;
  std::function<void()> clearBadge_;
  std::unique_ptr<update::UpdateSession> session_;
  std::unique_ptr<ui::ThreadWake> wake_;
  std::atomic<bool> badgeToClear_{false};
  std::vector<CUpdateInfoListItemUI*> entries_;
  bool showingMessage_ = false;
};

}  // namespace zintor::dialogs

#pragma once
// CMsgWnd ("XML_MSG"): the modal window that asks a yes/no question or
// reports a result. "confirm_btn" closes it with 1; "cancel_btn",
// "closebtn", Escape and the system's close command close it with 0.
//
// ShowMessage is the one way callers use it; interface thread only.

#include <QString>

#include "shell/ui/window.h"

namespace zintor::dialogs {

inline constexpr const char* kMsgLayout = "XML_MSG";
inline constexpr const char* kMsgClassName = "MsgWnd";
inline constexpr const char* kMsgTitle = "msgwnd";
// Traced when a caller hands a scale the interface does not know.
inline constexpr const char* kMsgScaleError = "MSG_WND DPI SET ERROR";

enum class MessageButtons : int {
  ConfirmOnly = 0,
  ConfirmAndCancel = 1,
};

class CMsgWnd : public ui::Window {
 public:
  CMsgWnd(ui::UiContext& context, QWidget* owner);
  // Builds the content from "XML_MSG"; false when the layout is unusable.
  bool Create();
  void SetTitle(const QString& title);
  void SetMessage(const QString& text, bool textIsKey);
  // 0: only the confirm button; 1: both; other values leave the layout's.
  void SetButtons(int buttons);

 protected:
  void reject() override;

 private:
  bool OnNotify(const ui::Notification& n);
};

// Asks or tells, modally; 1 when the user confirmed, 0 otherwise. An empty
// title or text keeps the layout's. `scale` is the caller's interface scale:
// one of the known scales is set on every window of the process, anything
// else is traced and taken as 96.
int ShowMessage(ui::UiContext& context, QWidget* owner, const QString& title, const QString& text, int scale,
                bool textIsKey, int buttons);

}  // namespace zintor::dialogs

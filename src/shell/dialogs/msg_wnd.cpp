#include "shell/dialogs/msg_wnd.h"

#include "platform/trace.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {
namespace {

bool Is(const QString& name, const char* wanted) { return ui::SameName(name.toStdString(), wanted); }

}  // namespace

CMsgWnd::CMsgWnd(ui::UiContext& context, QWidget* owner) : ui::Window(context, owner) {
  setWindowFlag(Qt::Tool, true);
  setWindowTitle(QString::fromLatin1(kMsgTitle));
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
}

bool CMsgWnd::Create() {
  Build(QString::fromLatin1(kMsgLayout), QString::fromLatin1(kMsgClassName));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("message window: %s", qPrintable(d.ToString()));
  return Root() != nullptr;
}

void CMsgWnd::SetTitle(const QString& title) {
  if (title.isEmpty()) return;
  if (ui::Control* label = FindControl(QStringLiteral("MessageTitle"))) {
    // A title may be a text key; one the tables lack is shown as it is.
    label->SetResourceText(true);
    label->SetText(title);
  }
}

void CMsgWnd::SetMessage(const QString& text, bool textIsKey) {
  if (text.isEmpty()) return;
  if (ui::Control* label = FindControl(QStringLiteral("MessageText"))) {
    label->SetResourceText(textIsKey);
    label->SetText(text);
  }
}

void CMsgWnd::SetButtons(int buttons) {
  ui::Control* confirm = FindControl(QStringLiteral("confirm_btn"));
  ui::Control* cancel = FindControl(QStringLiteral("cancel_btn"));
  if (buttons == static_cast<int>(MessageButtons::ConfirmOnly)) {
    if (cancel) cancel->SetVisible(false);
    if (confirm) confirm->SetVisible(true);
  } else if (buttons == static_cast<int>(MessageButtons::ConfirmAndCancel)) {
    if (cancel) cancel->SetVisible(true);
    if (confirm) confirm->SetVisible(true);
  }
}

void CMsgWnd::reject() { Close(0); }

bool CMsgWnd::OnNotify(const ui::Notification& n) {
  if (n.sender == nullptr || n.type != QLatin1String("click")) return false;
  const QString name = n.sender->Name();
  if (Is(name, "confirm_btn")) {
    Close(1);
  } else if (Is(name, "cancel_btn") || Is(name, "closebtn")) {
    Close(0);
  } else {
    return false;
  }
  return true;
}

int ShowMessage(ui::UiContext& context, QWidget* owner, const QString& title, const QString& text, int scale,
                bool textIsKey, int buttons) {
  CMsgWnd window(context, owner ? owner->window() : nullptr);
  if (!window.Create()) {
    // Without its layout the question cannot be asked: the answer is no.
    trace::Printf("message window: no layout %s; %s taken as no", kMsgLayout, qPrintable(text));
    return 0;
  }
  window.SetTitle(title);
  window.SetMessage(text, textIsKey);
  if (scale != window.Scale()) {
    if (!ui::UiContext::IsKnownScale(scale)) {
      trace::Line(kMsgScaleError);
      scale = ui::UiContext::kBaseScale;
    }
    context.SetScaleAll(scale);
  }
  window.SetButtons(buttons);
  window.CenterWindow();
  return window.ShowModal() == 1 ? 1 : 0;
}

}  // namespace zintor::dialogs

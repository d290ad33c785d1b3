#include "shell/dialogs/message_confirmations.h"

#include "platform/trace.h"
#include "shell/dialogs/msg_wnd.h"
#include "shell/ui/ui_context.h"

namespace zintor::dialogs {

MessageConfirmations::MessageConfirmations(std::function<ui::UiContext*()> context, QWidget* owner)
    : context_(std::move(context)), owner_(owner) {}

int MessageConfirmations::Show(std::string_view text, bool textIsKey, int buttons) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  ui::UiContext* context = context_ ? context_() : nullptr;
  if (context == nullptr) {
    trace::Printf("message without a window: %s", qPrintable(shown));
    return 0;
  }
  return ShowMessage(*context, owner_, QString(), shown, context->Scale(), textIsKey, buttons);
}

bool MessageConfirmations::Ask(std::string_view textKey) {
  return Show(textKey, true, static_cast<int>(MessageButtons::ConfirmAndCancel)) == 1;
}

void MessageConfirmations::Tell(std::string_view textKey) {
  Show(textKey, true, static_cast<int>(MessageButtons::ConfirmOnly));
}

void MessageConfirmations::TellProblem(std::string_view text) {
  Show(text, false, static_cast<int>(MessageButtons::ConfirmOnly));
}

}  // namespace zintor::dialogs

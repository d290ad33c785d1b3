#pragma once
// The profile panel's questions and messages, asked in the message window
// over the window that holds `owner`, at the interface's current scale.

#include <QPointer>
#include <functional>
#include <QWidget>

#include "profiles/profile_prompts.h"

namespace zintor::ui {
class UiContext;
}

namespace zintor::dialogs {

class MessageConfirmations : public profiles::ConfirmationService {
 public:
  // `context` returns the context to ask in (none: every question is
  // answered no and messages go to the trace).
  MessageConfirmations(std::function<ui::UiContext*()> context, QWidget* owner);
  bool Ask(std::string_view textKey) override;
  void Tell(std::string_view textKey) override;
  void TellProblem(std::string_view text) override;

 private:
  int Show(std::string_view text, bool textIsKey, int buttons);

  std::function<ui::UiContext*()> context_;
  QPointer<QWidget> owner_;
};

}  // namespace zintor::dialogs

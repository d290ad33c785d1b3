#pragma once
// The page's questions and messages, asked with a plain message box and the
// texts of the language table, until the program's message window answers
// them in its place (profiles::ConfirmationService is all a panel sees).

#include <QPointer>
#include <QWidget>

#include "profiles/profile_prompts.h"

namespace zintor::devices {

class MessageBoxQuestions : public profiles::ConfirmationService {
 public:
  // The message boxes belong to `owner`'s window; texts come from its context.
  explicit MessageBoxQuestions(QWidget* owner) : owner_(owner) {}
  bool Ask(std::string_view textKey) override;
  void Tell(std::string_view textKey) override;
  void TellProblem(std::string_view text) override;

 private:
  QString TextOf(std::string_view textKey) const;

  QPointer<QWidget> owner_;
};

}  // namespace zintor::devices

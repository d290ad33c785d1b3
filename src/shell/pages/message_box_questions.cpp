#include "shell/pages/message_box_questions.h"

#include <QMessageBox>

#include "shell/ui/control.h"
#include "shell/ui/ui_context.h"

namespace zintor::devices {
namespace {
constexpr const char* kTitle = "Pyrel Device";
}

QString MessageBoxQuestions::TextOf(std::string_view textKey) const {
  const QString key = QString::fromUtf8(textKey.data(), static_cast<qsizetype>(textKey.size()));
  const auto* control = dynamic_cast<const ui::Control*>(owner_.data());
  return control != nullptr && control->Context() != nullptr ? control->Context()->Text(key) : key;
}

bool MessageBoxQuestions::Ask(std::string_view textKey) {
  return QMessageBox::question(owner_, QString::fromLatin1(kTitle), TextOf(textKey)) == QMessageBox::Yes;
}

void MessageBoxQuestions::Tell(std::string_view textKey) {
  QMessageBox::information(owner_, QString::fromLatin1(kTitle), TextOf(textKey));
}

void MessageBoxQuestions::TellProblem(std::string_view text) {
  QMessageBox::warning(owner_, QString::fromLatin1(kTitle),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace zintor::devices

#include "shell/ui/dpi_edit.h"

#include <QEvent>
#include <QPointer>

namespace zintor::ui {

CDPIEditUI::CDPIEditUI(QWidget* parent) : Edit(parent) {}

bool CDPIEditUI::ForwardClick(QEvent* event) {
  if (isEnabled() || !IsMouseEnabled()) return false;
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  Notify(QStringLiteral("click"));
  return true;
}

bool CDPIEditUI::eventFilter(QObject* watched, QEvent* event) {
  // The edit watches its line edit already.
  if (IsLineEdit(watched) && ForwardClick(event)) return true;
  return Edit::eventFilter(watched, event);
}

bool CDPIEditUI::event(QEvent* event) {
  if (ForwardClick(event)) return true;
  return Edit::event(event);
}

}  // namespace zintor::ui

#include "shell/pages/dpi_edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace zintor::devices {

CDPIEditUI::CDPIEditUI(QWidget* parent) : ui::Edit(parent) { LineEdit()->installEventFilter(this); }

bool CDPIEditUI::ForwardClick(QEvent* event) {
  if (isEnabled() || !IsMouseEnabled()) return false;
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  Notify(QStringLiteral("click"));
  return true;
}

bool CDPIEditUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LineEdit() && ForwardClick(event)) return true;
  return ui::Edit::eventFilter(watched, event);
}

bool CDPIEditUI::event(QEvent* event) {
  if (ForwardClick(event)) return true;
  return ui::Edit::event(event);
}

}  // namespace zintor::devices

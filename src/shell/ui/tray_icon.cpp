#include "shell/ui/tray_icon.h"

namespace zintor::ui {

TrayIcon::TrayIcon(const QIcon& icon, const QString& toolTip) : icon_(icon) {
  icon_.setToolTip(toolTip);
  QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_, [this](QSystemTrayIcon::ActivationReason reason) {
    if (const auto message = FromReason(reason); message && handler_) handler_(*message);
  });
}

std::optional<TrayIcon::MouseMessage> TrayIcon::FromReason(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger: return MouseMessage::LeftUp;
    case QSystemTrayIcon::Context: return MouseMessage::RightUp;
    case QSystemTrayIcon::MiddleClick: return MouseMessage::MiddleUp;
    case QSystemTrayIcon::DoubleClick: return MouseMessage::DoubleClick;
    default: return std::nullopt;
  }
}

}  // namespace zintor::ui

#pragma once
// The tray icon: an icon with a tool tip whose mouse messages go to one
// handler (the main window's).

#include <QIcon>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>

namespace zintor::ui {

class TrayIcon {
 public:
  enum class MouseMessage { LeftUp, RightUp, MiddleUp, DoubleClick };

  TrayIcon(const QIcon& icon, const QString& toolTip);
  void SetHandler(std::function<void(MouseMessage)> handler) { handler_ = std::move(handler); }
  void Show() { icon_.show(); }
  void Hide() { icon_.hide(); }
  void SetToolTip(const QString& toolTip) { icon_.setToolTip(toolTip); }
  // Whether the desktop shows tray icons at all.
  static bool IsAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }
  // Mapping of the toolkit's activation reasons, public for tests.
  static std::optional<MouseMessage> FromReason(QSystemTrayIcon::ActivationReason reason);

 private:
  QSystemTrayIcon icon_;
  std::function<void(MouseMessage)> handler_;
};

}  // namespace zintor::ui

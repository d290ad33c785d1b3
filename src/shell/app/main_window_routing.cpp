// The main window's event routing: every event of the window that the
// routing tables name (event_routes.cpp) is handed to its owner here, and
// the owners that are the main window's own work are done here: the key
// click, lighting control, the window messages about activation, the
// pointer, the setting progress and the "no device" hint.

#include <QEnterEvent>
#include <QProcess>
#include <QStandardPaths>

#include "hid/device_identity.h"
#include "platform/trace.h"
#include "shell/app/key_click_rule.h"
#include "shell/app/main_window.h"
#include "shell/dialogs/msg_wnd.h"
#include "shell/pages/device_page.h"
#include "shell/panels/key_set_control_ui.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/macro_control_ui.h"
#include "shell/panels/shoot_control_ui.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/button.h"

namespace zintor::app {
namespace {

constexpr int kKeyPage = 2;
constexpr int kLightingPage = 1;

template <class T>
ui::Control* NearestOf(ui::Control* control) {
  for (QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* found = dynamic_cast<T*>(widget)) return found;
  }
  return nullptr;
}

// The owners that are parts of a device page: the nearest container of
// that class around the control that raised the event. A page's new panel
// is one row here and its names in the routing tables.
struct PagePart {
  Owner owner;
  ui::Control* (*find)(ui::Control* sender);
};
constexpr PagePart kPageParts[] = {
    {Owner::Device, &NearestOf<devices::CTessarinUSBDevice>},
    {Owner::Profiles, &NearestOf<profile_panel::CDeviceProfileUI>},
    {Owner::KeyPanel, &NearestOf<panels::CKeySetControlUI>},
    {Owner::Macros, &NearestOf<panels::CMacroControlUI>},
    {Owner::Recoil, &NearestOf<panels::CShootControlUI>},
    {Owner::Lighting, &NearestOf<panels::CLightControlUI>},
};

// The desktop's own keyboard (0) and mouse (1) settings, for "windowdeviceset_":
// the first of these programs that is installed.
struct DesktopSettings {
  const char* program;
  const char* keyboard;
  const char* mouse;
};
constexpr DesktopSettings kDesktopSettings[] = {
    {"gnome-control-center", "keyboard", "mouse"},
    {"systemsettings", "kcm_keyboard", "kcm_mouse"},
    {"xfce4-keyboard-settings", "", ""},
};

void OpenDesktopSettings(int which) {
  for (const DesktopSettings& entry : kDesktopSettings) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(entry.program));
    if (program.isEmpty()) continue;
    const char* page = which == 0 ? entry.keyboard : entry.mouse;
    QStringList arguments;
    if (*page != '\0') arguments << QString::fromLatin1(page);
    // Its own process: the window goes on at once.
    if (QProcess::startDetached(program, arguments)) return;
  }
  trace::Line("main window: no desktop settings program found");
}

}  // namespace

bool CMainWnd::RouteEvent(const ui::Notification& n) {
  if (n.sender == nullptr) return false;
  const QString name = n.sender->Name();
  const std::optional<RouteFound> route = FindRoute(n.type.toStdString(), name.toStdString());
  if (!route) return false;
  trace::Printf("main window: %s %s -> %s", qPrintable(n.type), qPrintable(name), OwnerName(route->owner));
  lastRouted_ = RoutedEvent{n.type, name, route->owner, false};
  const bool handled = DeliverToOwner(n, *route);
  lastRouted_.handled = handled;
  return handled;
}

bool CMainWnd::DeliverToOwner(const ui::Notification& n, const RouteFound& route) {
  switch (route.owner) {
    case Owner::HideToTray: OnCloseButton(); return true;
    case Owner::HideWindow: HideToTray(); return true;
    case Owner::LightingControl: ToggleLightingControl(); return true;
    case Owner::Minimise: showMinimized(); return true;
    case Owner::Maximise: showMaximized(); return true;
    case Owner::Restore: showNormal(); return true;
    case Owner::SkinWindow: OpenSkinWindow(); return true;
    case Owner::SettingsWindow: OpenSettings(false); return true;
    case Owner::AudioStyleWindow: OpenAudioLightStyles(); return true;
    case Owner::SystemSettings: OpenDesktopSettings(route.index); return true;
    case Owner::DeviceSelect: OnItemSelected(); return true;
    case Owner::SelectPrevious: SelectPrevious(); return true;
    case Owner::SelectNext: SelectNext(); return true;
    case Owner::PageTab:
      // Raised for the option left as well as for the one chosen.
      if (auto* option = dynamic_cast<ui::Option*>(n.sender); option && option->IsSelected()) SelectPage(route.index);
      return true;
    case Owner::KeyClick: OnKeyClick(route.index); return true;
    case Owner::StageColour: OpenPalette(route.index); return true;
    // The sender and its containers see it as any other event.
    case Owner::NoAction: return false;
    default: break;
  }
  for (const PagePart& part : kPageParts) {
    if (part.owner != route.owner) continue;
    ui::Control* owner = part.find(n.sender);
    return owner != nullptr && owner->HandleOwnNotification(n);
  }
  return false;
}

void CMainWnd::OnKeyClick(int key) {
  devices::CTessarinUSBDevice* device = CurrentDevice();
  if (device == nullptr) return;
  if (device->GetFunctionPage() == kLightingPage) {
    if (device->Kind() == hid::kKindKeyboard) device->SetKeyCustomColour(key);
    return;
  }
  if (device->GetFunctionPage() != kKeyPage) return;
  QPointer<devices::CTessarinUSBDevice> guarded(device);
  device->WithDocumentKeys([this, guarded, key](std::optional<keys::KeyList> keys) {
    if (!guarded || !keys) return;
    if (guarded->Kind() == hid::kKindMouse && IsLastLeftButton(*keys, key)) {
      dialogs::ShowMessage(Context(), this, QString(), QStringLiteral("message_text_6"), Scale(), true,
                           static_cast<int>(dialogs::MessageButtons::ConfirmOnly));
      return;
    }
    guarded->SelectKey(key);
  });
}

void CMainWnd::ShowSettingProgress() {
  if (ui::Control* progress = FindControl(QStringLiteral("setting_progress"))) progress->SetVisible(true);
}

void CMainWnd::OnNoDeviceHint() {
  if (ui::Control* hint = FindControl(QStringLiteral("No_device_Link"))) hint->SetVisible(!deviceShown_);
}

void CMainWnd::OnActivation(bool active) {
  activeFlag_ = active;
  TellDevicesActive();
}

void CMainWnd::OnHover(bool over) {
  hovered_ = over;
  TellDevicesActive();
}

void CMainWnd::TellDevicesActive() {
  // The device pictures repaint while the window is active or under the
  // pointer: a pointer leaving an active window does not stop them.
  for (Family family : {Family::Mice, Family::MousePads, Family::Keyboards}) {
    for (devices::CTessarinUSBDevice* device : Devices(family)) device->SetWindowActive(activeFlag_ || hovered_);
  }
}

void CMainWnd::changeEvent(QEvent* event) {
  ui::Window::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) OnActivation(isActiveWindow());
}

void CMainWnd::enterEvent(QEnterEvent* event) {
  ui::Window::enterEvent(event);
  OnHover(true);
}

void CMainWnd::leaveEvent(QEvent* event) {
  ui::Window::leaveEvent(event);
  OnHover(false);
}

}  // namespace zintor::app

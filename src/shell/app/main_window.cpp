// The main window as a whole: building it, starting and stopping its
// workers, placing it, the tray icon, the caption and page tabs, lighting
// control and sleep. The device list itself is in device_list.cpp.

#include "shell/app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <array>

#include "shell/pages/device_page.h"
#include "hid/hid_backend.h"
#include "hid/supported_interfaces.h"
#include "lighting/same_mode.h"
#include "platform/trace.h"
#include "shell/app/device_monitor.h"
#include "shell/app/sleep_watcher.h"
#include "shell/app/tray_menu_placement.h"
#include "shell/bus/device_report.h"
#include "shell/panels/macro_control_ui.h"
#include "shell/bus/message_bus.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/menu.h"
#include "shell/ui/ui_context.h"

namespace zintor::app {
namespace {

constexpr int kFirstPlacementDelayMs = 100;
constexpr int kTrayMenuDelayMs = 10;
constexpr std::chrono::milliseconds kGameShowEndLimit{1000};
// The program's own icon, when the theme has none: at the sizes of a panel
// and of a window switcher (a larger picture would stay decoded in the icon
// for as long as the program runs, a quarter of a megabyte at 256 pixels).
constexpr std::array<const char*, 2> kAppIconFiles = {"common/app_icon_24.png", "common/app_icon_96.png"};
// The installed icons of the desktop's theme, when there: the tray's is drawn
// in one colour that panels recolour for their light or dark background.
constexpr const char* kThemeIcon = "io.zintor.PyrelDevice";
constexpr const char* kThemeTrayIcon = "io.zintor.PyrelDevice-symbolic";
constexpr const char* kTrayMenu = "menu.xml";
constexpr const char* kLightControlButton = "control_light_status";
// The button's texts are the system's own, as other programs know them.
constexpr const char* kLightingControlledText = "控制灯光";
constexpr const char* kLightingNotControlledText = "不控制灯光";

}  // namespace

CMainWnd::CMainWnd(ui::UiContext& context, MainWindowOptions options)
    : ui::Window(context),
      options_(std::move(options)),
      stayInTray_(options_.stayInTray),
      languages_(settings::ReadLanguageList(options_.languageListPath.empty() ? settings::DefaultLanguageListPath()
                                                                              : options_.languageListPath)),
      config_(std::make_unique<settings::ConfigStore>(options_.configFolder)) {
  SetNotifyHandler([this](const ui::Notification& n) { return OnNotify(n); });
  SetRouter([this](const ui::Notification& n) { return RouteEvent(n); });
  settings::ObserverImpl::Instance().AddReceiver(this);
}

CMainWnd::~CMainWnd() {
  settings::ObserverImpl::Instance().RemoveReceiver(this);
  Shutdown();
}

hid::HidBackend& CMainWnd::Backend() const {
  return options_.backend ? *options_.backend : hid::DefaultHidBackend();
}

bool CMainWnd::Create() {
  Build(QStringLiteral("XML_MAIN"), QStringLiteral("MainWnd"));
  for (const ui::Diagnostic& d : BuildDiagnostics()) trace::Printf("main window: %s", qPrintable(d.ToString()));
  if (Root() == nullptr) return false;
  setWindowTitle(QString::fromLatin1(kTitle));
  // The layout's fonts are in; now the language's faces and texts.
  ApplyLanguage(options_.startLanguage >= 0 ? options_.startLanguage : ReadLanguageChoice(), false);
  QIcon icon;
  for (const char* file : kAppIconFiles) {
    icon.addPixmap(QPixmap::fromImage(ui::ReadImageFile(Context().ResolvePath(QString::fromLatin1(file)))));
  }
  setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kThemeIcon), icon));
  CenterWindow();
  if (options_.trayIcon && ui::TrayIcon::IsAvailable()) {
    tray_ = std::make_unique<ui::TrayIcon>(QIcon::fromTheme(QString::fromLatin1(kThemeTrayIcon), icon),
                                           QString::fromLatin1(kTitle));
    tray_->SetHandler([this](ui::TrayIcon::MouseMessage message) { OnTrayMouse(message); });
    tray_->Show();
  } else {
    trace::Line("main window: no tray icon; closing the window ends the program");
  }
  return true;
}

void CMainWnd::Start() {
  if (started_ || shutDown_) return;
  started_ = true;
  if (bus_) bus_->Broadcast(bus::Message::LightOwner, 1, 1);
  if (recorder_) recorder_->Start();
  audioStyles_.LoadAudioStyles();
  SendStyleToRecorder(audioStyles_.Styles());
  slots_.assign(hid::g_supportedInterfaces.begin(), hid::g_supportedInterfaces.end());
  AddStartupItems();
  UpdateNoDeviceHint();
  if (const QScreen* s = screen()) screenSize_ = s->geometry().size();
  // Hidden until the first scan is over: then the window comes up with
  // what it found.
  ShowWindow(false);

  DeviceMonitor::Handlers handlers;
  handlers.bound = [this](int slot, const Slots& slotList) { return OnSlotBound(slot, slotList); };
  handlers.lost = [this](int slot, const Slots& slotList) { OnSlotLost(slot, slotList); };
  handlers.firstPassDone = [this] { OnBusMessage(bus::Message::Instance, 0, 0); };
  monitor_ = std::make_unique<DeviceMonitor>(Backend(), std::move(handlers), syncList_, options_.scanPeriod);
  monitor_->Start();
  if (options_.watchSleep) sleepWatcher_ = std::make_unique<SleepWatcher>([this](bool s) { OnSystemSleep(s); });

  Root()->StartTimer(main_timer::kFirstPlacement, kFirstPlacementDelayMs);
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    connect(primary, &QScreen::geometryChanged, this, [this] { RunFirstPlacement(); });
  }
}

void CMainWnd::Shutdown() {
  if (shutDown_) return;
  // A game's mode must not outlive the program on the device: the mouse
  // would hand it back as the user's lighting at the next start.
  if (devices::CTessarinUSBDevice* shown = GameShowDevice()) {
    EndGameShow();
    shown->SettleDeviceWork(kGameShowEndLimit);
  }
  shutDown_ = true;
  tray_.reset();
  ShowWindow(false);
  sleepWatcher_.reset();
  if (recorder_) recorder_->Shutdown();
  if (monitor_) monitor_->Stop();
  // Every device's traffic ends here: the timers that drive it, its lighting
  // preview thread, and the channels with their notification threads. The
  // objects go with the window.
  for (CDeviceOptionUI* item : items_) item->StopAllTimers();
  for (const FamilyRow& row : kFamilies) {
    for (devices::CTessarinUSBDevice* device : Devices(row.family)) {
      device->StopLightingThread();
      device->CloseNotification(row.wiredKind);
      if (row.receiverKind != 0) device->CloseNotification(row.receiverKind);
      device->DetachCommand();
      syncList_.SetConnected(device, false);
    }
  }
  trace::Line("main window: shut down");
}

void CMainWnd::Exit() {
  CloseAuxWindows();
  Shutdown();
  QCoreApplication::quit();
}

// ---- placement --------------------------------------------------------------------------

int CMainWnd::ScaleForScreen(const QSize& screen) {
  constexpr int kLargeWidth = 1500, kLargeHeight = 960;
  return screen.width() > kLargeWidth && screen.height() > kLargeHeight ? 144 : 96;
}

void CMainWnd::RunFirstPlacement() {
  const bool wasVisible = isVisible() && !isMinimized();
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const int dpi = ScaleForScreen(screen ? screen->geometry().size() : QSize());
  Context().SetScaleAll(ui::UiContext::kBaseScale);
  SetBaseSize(kPlacedSize);
  move(0, 0);
  Context().SetScaleAll(dpi);
  CenterWindow();
  ShowWindow(wasVisible);
  update();
}

// ---- showing and hiding -------------------------------------------------------------------

void CMainWnd::BringToFront() {
  UpdateNoDeviceHint();
  if (stayInTray_ || shutDown_) return;
  // The window comes up placed: shown before its first placement, it would
  // be drawn at the layout's size, then moved, resized and drawn again.
  if (Root()->IsTimerRunning(main_timer::kFirstPlacement)) {
    Root()->StopTimer(main_timer::kFirstPlacement);
    RunFirstPlacement();
  }
  // Its first paint is one turn of the event loop: what it shows is decoded
  // and its fonts are opened in this one.
  if (!isVisible()) Root()->PrepareShownLooks();
  TellWindowHidden(false);
  showNormal();
  RaiseWindow();
}

void CMainWnd::RaiseWindow() {
  // Drawing offscreen there is nothing to raise.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
    raise();
    activateWindow();
  }
  // No edit box of a page takes the keyboard by itself.
  setFocus();
}

void CMainWnd::HideToTray() {
  CloseAuxWindows();
  ShowWindow(false);
  TellWindowHidden(true);
}

void CMainWnd::TellWindowHidden(bool hidden) {
  for (Family family : {Family::Mice, Family::Keyboards}) {
    for (devices::CTessarinUSBDevice* device : Devices(family)) device->SetWindowHidden(hidden);
  }
  HoldPreviews(hidden);
}

void CMainWnd::HoldPreviews(bool hidden) {
  if (hidden) {
    for (const auto& family : families_) {
      for (devices::CTessarinUSBDevice* device : family) HoldPreviewIfHidden(device);
    }
    return;
  }
  for (devices::CTessarinUSBDevice* device : heldPreviews_) {
    if (device->IsConnected()) device->StartLighting();
  }
  heldPreviews_.clear();
}

void CMainWnd::HoldPreviewIfHidden(devices::CTessarinUSBDevice* device) {
  // The preview only animates the page: nobody sees it in the tray, and
  // its thread steps a thousand times a second.
  if (isVisible() || !device->LightingThreadRunning()) return;
  device->StopLightingThread();
  if (std::find(heldPreviews_.begin(), heldPreviews_.end(), device) == heldPreviews_.end()) {
    heldPreviews_.push_back(device);
  }
}

void CMainWnd::OnCloseButton() {
  // Without a tray icon a hidden window could not be found again.
  if (tray_) {
    HideToTray();
  } else {
    Exit();
  }
}

void CMainWnd::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnCloseButton();
}

// Escape reaches a dialog as reject: the main window stays where it is.
void CMainWnd::reject() {}

void CMainWnd::OnTrayMouse(ui::TrayIcon::MouseMessage message) {
  if (message == ui::TrayIcon::MouseMessage::LeftUp) {
    UpdateNoDeviceHint();
    if (isVisible() && !isMinimized()) {
      HideToTray();
      return;
    }
    stayInTray_ = false;
    if (!isVisible()) Root()->PrepareShownLooks();
    ShowWindow(true);
    RunFirstPlacement();
    showNormal();
    RaiseWindow();
    TellWindowHidden(false);
    Relayout();
  } else if (message == ui::TrayIcon::MouseMessage::RightUp) {
    Root()->StartTimer(main_timer::kTrayMenu, kTrayMenuDelayMs);
  }
}

void CMainWnd::OpenTrayMenu() {
  if (trayMenu_) trayMenu_->close();
  // Clear of the desktop's panel, where the screen says where it is.
  const QPoint cursor = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(cursor);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QRect full, available;
  if (screen != nullptr) {
    full = screen->geometry();
    available = screen->availableGeometry();
  }
  auto rect = [](const QRect& r) { return ScreenRect{r.left(), r.top(), r.width(), r.height()}; };
  const TrayMenuPlace place =
      PlaceTrayMenu(cursor.x() - full.left(), cursor.y() - full.top(), PanelOf(rect(full), rect(available)));
  trayMenuPoint_ = QPoint(place.x + full.left(), place.y + full.top());
  trayMenuAlignment_ = place.alignment;
  trayMenu_ = ui::PopupMenu(Context(), QString::fromLatin1(kTrayMenu), trayMenuPoint_, trayMenuAlignment_,
                            [this](const QString& name) { OnMenuCommand(name); });
}

void CMainWnd::OnMenuCommand(const QString& item) {
  trace::Printf("main window: menu command %s", qPrintable(item));
  const std::optional<MenuOwner> owner = FindMenuRoute(item.toStdString());
  if (!owner) return;
  switch (*owner) {
    case MenuOwner::Exit: Exit(); break;
    case MenuOwner::About: OpenAbout(); break;
    case MenuOwner::Settings: OpenSettings(true); break;
    case MenuOwner::Macros:
      if (devices::CTessarinUSBDevice* device = CurrentDevice()) {
        if (auto* macros = device->Find<panels::CMacroControlUI>(QStringLiteral("MacroControlItem"))) {
          macros->OnMenuItem(item);
        }
      }
      break;
  }
}

// ---- pages and events ---------------------------------------------------------------------

void CMainWnd::SelectPage(int page) {
  page_ = page;
  if (devices::CTessarinUSBDevice* device = CurrentDevice()) {
    device->SetFunctionPage(page);
    if (auto* profile = device->Find<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"))) {
      profile->SelectTab(page);
    }
  }
  const auto tabs = PageTabs();
  const auto tab = std::find_if(tabs.begin(), tabs.end(), [page](const PageTab& t) { return t.page == page; });
  if (tab == tabs.end() || !tab->caption) return;
  for (const PageTab& t : tabs) {
    if (!t.caption) continue;
    const QString name = QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size()));
    if (auto* option = Find<ui::Option>(name)) option->SetSelected(t.page == page, false);
  }
}

void CMainWnd::ShowFunctionTabsOf(const devices::CTessarinUSBDevice* device) {
  const int row = device ? device->RowIndex() : -1;
  const uint32_t offered = row >= 0 && static_cast<size_t>(row) < hid::g_devicePageTable.size()
                               ? hid::g_devicePageTable[static_cast<size_t>(row)].functionPages
                               : hid::kEveryFunctionPage;
  for (const PageTab& t : PageTabs()) {
    if (!t.caption) continue;
    const QString name = QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size()));
    if (auto* option = Find<ui::Option>(name)) option->SetVisible((offered & hid::FunctionPageBit(t.page)) != 0);
  }
  // A page the device has nothing for gives way to its lighting.
  if ((offered & hid::FunctionPageBit(page_)) == 0) SelectPage(1);
}

bool CMainWnd::OnNotify(const ui::Notification& n) {
  if (n.sender == nullptr) return false;
  if (n.type == QStringLiteral("windowinit")) {
    if (n.sender == Root()) Start();
    return true;
  }
  if (n.type == QStringLiteral("timer")) {
    if (n.sender != Root()) return false;
    Root()->StopTimer(static_cast<int>(n.wParam));
    if (n.wParam == main_timer::kFirstPlacement) {
      RunFirstPlacement();
    } else if (n.wParam == main_timer::kGameShow) {
      EndGameShow();
    } else if (n.wParam == main_timer::kTrayMenu) {
      OpenTrayMenu();
    }
    return true;
  }
  // Every other event is the routing tables' (main_window_routing.cpp).
  return false;
}

// ---- lighting control, sleep, other programs ------------------------------------------------

void CMainWnd::SetLightingControl(bool on) {
  lightingControl_ = on;
  if (ui::Control* button = FindControl(QString::fromLatin1(kLightControlButton))) {
    button->SetText(QString::fromUtf8(on ? kLightingControlledText : kLightingNotControlledText));
  }
  for (Family family : {Family::Mice, Family::MousePads, Family::Keyboards}) {
    for (devices::CTessarinUSBDevice* device : Devices(family)) device->SetLightingControl(awake_ && on);
  }
}

void CMainWnd::ToggleLightingControl() {
  const bool on = !lightingControl_;
  if (bus_) bus_->Broadcast(bus::Message::LightOwner, 1, on ? 1 : 0);
  SetLightingControl(on);
}

bool CMainWnd::ApplySameMode(const profiles::LIGHT_INFO& light, int lightingKind) {
  const auto effect = lighting::CommonEffectOf(lightingKind, light.mode);
  if (!effect || !monitor_) return false;
  // Clamped there.
  monitor_->SyncWorker().SetSettings(monitor::SyncSettingsOf(static_cast<uint8_t>(*effect), light));
  syncList_.AllConnectedTakePart();
  return true;
}

void CMainWnd::OnSystemSleep(bool sleeping) {
  if (sleeping == !awake_) return;
  awake_ = !sleeping;
  // Asleep, nobody drives the lighting and nothing is scanned; awake again,
  // lighting control is what it was, and the first scan attaches and
  // detaches what came and went meanwhile.
  for (const auto& family : families_) {
    for (devices::CTessarinUSBDevice* device : family) device->SetLightingControl(awake_ && lightingControl_);
  }
  if (monitor_) {
    if (sleeping) {
      monitor_->Pause();
    } else {
      monitor_->Resume();
    }
  }
}

void CMainWnd::OnBusMessage(bus::Message message, quint32 wParam, qint32 lParam) {
  switch (message) {
    case bus::Message::Instance:
      // From a second start of the program (lParam 1): the user wants the window.
      if (lParam == 1) stayInTray_ = false;
      BringToFront();
      break;
    case bus::Message::LightControl:
      if (wParam == 1) SetLightingControl(lParam != 0);
      break;
    case bus::Message::ForwardSettings:
      OnUpdaterReport(wParam, lParam, bus_ ? bus_->DeliveringSenderPid() : 0);
      break;
    case bus::Message::DeviceQuery:
      SendDeviceReport();
      break;
    case bus::Message::GameStart:
    case bus::Message::GameEnd:
    case bus::Message::GameKill:
    case bus::Message::GameDeath:
      // Asleep, nothing drives the lighting.
      if (awake_) OnGameMessage(wParam, lParam);
      break;
    default: break;
  }
}

void CMainWnd::SendDeviceReport() {
  const QString peer = QString::fromLatin1(bus::kDeviceReportPeerService);
  if (bus_ == nullptr || !bus_->HasOwner(peer)) {
    trace::Line("main window: device query, and no peer to send the report to");
    return;
  }
  const bus::DeviceReport report = bus::BuildDeviceReport();
  bus_->CopyData(bus::Message::DeviceQuery, bus::kDeviceReportTag,
                 QByteArray(reinterpret_cast<const char*>(report.data()), static_cast<qsizetype>(report.size())), peer);
}

}  // namespace zintor::app

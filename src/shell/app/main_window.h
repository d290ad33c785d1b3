#pragma once
// CMainWnd: the program's main window. It is built from "XML_MAIN" and owns
// the device list: the slot list copied from the supported-interface table,
// one list of device objects per family, their selector items, pages and
// battery displays. The device monitor reports bound and lost slots to it;
// it attaches and detaches the device objects, hands a mouse over between
// its cable and its receiver, and keeps the row of items, the page stack and
// the "no device" hint in step. It is a tray window: closing it hides it.
//
// Everything here runs on the interface thread.

#include <QPointer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hid/device_identity.h"
#include "profiles/profile_records.h"
#include "settings/audio_styles.h"
#include "settings/config_store.h"
#include "settings/language_list.h"
#include "settings/skin_change.h"
#include "shell/app/audio_recorder_link.h"
#include "shell/app/device_monitor.h"
#include "shell/app/device_option_ui.h"
#include "shell/app/event_routes.h"
#include "shell/app/slot_rules.h"
#include "shell/app/sync_device_list.h"
#include "shell/bus/message_ids.h"
#include "shell/ui/tray_icon.h"
#include "shell/ui/window.h"
#include "update/update_items.h"

class QMenu;

namespace zintor::hid {
class HidBackend;
}
namespace zintor::devices {
class CTessarinUSBDevice;
struct ShellEvents;
}
namespace zintor::bus {
class MessageBus;
}

namespace zintor::app {

class CMpDevicePowerUI;
class SleepWatcher;

struct MainWindowOptions {
  hid::HidBackend* backend = nullptr;  // the default backend when none is given
  std::chrono::milliseconds scanPeriod{100};
  bool watchSleep = true;  // logind's sleep announcements on the system bus
  bool trayIcon = true;    // a tray icon, where the desktop has a tray
  // Told once, when the first device page has been painted with the
  // profile's values (in the tray, where nothing is painted: when the
  // device's own values are in).
  std::function<void(std::chrono::milliseconds sinceStart)> firstPageShown;
  // Told once, when the first device page shows the device's own values.
  std::function<void(std::chrono::milliseconds sinceStart)> deviceValuesShown;
  // Start in the tray: bindings do not bring the window up until it has
  // been opened once (from the tray or by starting the program again).
  bool stayInTray = false;
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  // The language list and the folder of the config store (empty: the program's and the user's).
  std::string languageListPath;
  std::string configFolder;
  std::string skinRecordPath;  // "main.ini" (empty: the user's)
  // A language for this start only (zintor --lang): applied in place of the
  // stored choice and not stored. -1: the stored choice.
  int startLanguage = -1;
  // How the audio recorder is started and found (empty: zintor-audio, and
  // its name on the session bus).
  std::function<bool()> launchRecorder;
  std::function<bool()> recorderPresent;
  // Where the firmware updaters are (empty: "Update/" beside the program).
  std::string updaterFolder;
  // The device page shown first (1: lighting).
  int startPage = 1;
  // How long a game's event shows its lighting mode (timer 1066).
  std::chrono::milliseconds gameShowPeriod{5000};
};

// WM_LANGUAGE_CHANGED: a language was chosen (to the main window) or applied
// (to its open auxiliary windows).
inline constexpr int kWmLanguageChanged = 3089;

// Main window timers.
namespace main_timer {
inline constexpr int kFirstPlacement = 1011;
inline constexpr int kTrayMenu = 1032;
inline constexpr int kGameShow = 1066;
}  // namespace main_timer

// The last event the routing tables handed to an owner: which owner, and
// whether it dealt with the event.
struct RoutedEvent {
  QString type;
  QString control;
  Owner owner = Owner::NoAction;
  bool handled = false;
};

class CMainWnd : public ui::Window, public ItemHost, public settings::ReceiverImpl {
 public:
  using Slots = std::vector<hid::DEVICE_IDENTITY>;

  static constexpr QSize kCreateSize{800, 572};
  static constexpr QSize kPlacedSize{1000, 640};
  static constexpr const char* kTitle = "Pyrel Device";

  CMainWnd(ui::UiContext& context, MainWindowOptions options = {});
  ~CMainWnd() override;  // Shutdown()

  // Builds "XML_MAIN", sets the icon and the tray icon, centres the window.
  // False when the layout is missing its root.
  bool Create();
  // Starts the device list and the workers ("windowinit" does it when the
  // window is first shown; a window that starts in the tray calls it). Once.
  void Start();
  void SetMessageBus(bus::MessageBus* bus);
  // A copy-data block from another program (the audio recorder's level frames).
  void OnBusCopyData(bus::Message message, quint32 tag, const QByteArray& data);
  // Starts or ends the audio recorder by whether any device now uses an
  // audio-reactive lighting mode.
  void UpdateAudioRecorder();
  AudioRecorderLink* RecorderLink() const { return recorder_.get(); }
  // The audio lighting styles ("AudioFile.json") and their window.
  settings::AudioStyleStore& AudioStyles() { return audioStyles_; }
  void SendStyleToRecorder(const settings::AUDIO_STYLES& styles);
  // The profile reset: the palette forgets its colours, the styles are the defaults again.
  void ResetColourDocuments();
  // Stops the workers and every device's traffic; the window stays. Safe to repeat.
  void Shutdown();
  // The tray menu's "exit": shut down and leave the event loop.
  void Exit();
  bool IsShutDown() const { return shutDown_; }

  // ---- device list -----------------------------------------------------------------
  // WM_DEVICE_BOUND. A device bound for the first time has its page built
  // over several calls, one part a turn (Unfinished until it is built).
  DeviceMonitor::Binding OnSlotBound(int slot, const Slots& slotList);
  // WM_DEVICE_LOST.
  void OnSlotLost(int slot, const Slots& slotList);
  // The item of a device; its page is built when the device first binds.
  bool AddSelectorItem(Family family, int slotIndex, uint16_t role);
  void ShowItem(int itemIndex, bool visible, bool select);
  void DropItem(int itemIndex);
  devices::CTessarinUSBDevice* CurrentDevice() const;
  // The number of shown items and the index of the first (-1 without one).
  std::pair<int, int> CountShownItems() const;
  void OnItemSelected();
  void SelectPrevious();
  void SelectNext();
  // MSG_INSTANCE: restore the window and bring it to the front.
  void BringToFront();
  // WM_ITEM_LINK.
  void ItemLinkChanged(int itemIndex, int online) override;
  int IndexOfItem(const CDeviceOptionUI* item) const override;

  const std::vector<CDeviceOptionUI*>& Items() const { return items_; }
  const std::vector<devices::CTessarinUSBDevice*>& Devices(Family family) const {
    return families_[static_cast<size_t>(family)];
  }
  const std::vector<CMpDevicePowerUI*>& PowerDisplays() const { return powerDisplays_; }
  const Slots& SlotList() const { return slots_; }
  CDeviceOptionUI* ItemOf(const devices::CTessarinUSBDevice* device) const;
  // The remembered flag that some item is shown.
  bool DeviceShown() const { return deviceShown_; }
  SyncDeviceList& SyncList() { return syncList_; }
  DeviceMonitor* Monitor() const { return monitor_.get(); }

  // ---- pages, lighting control, system ----------------------------------------------
  // Page n (1 lighting, 2 keys, 3 macros, 4 system, 8 performance, 9 about, …).
  void SelectPage(int page);
  int Page() const { return page_; }
  // "Same mode on all devices": the common effect of `light`'s mode, with its
  // brightness, speed, direction and colours, on every connected device.
  // False (nothing changes) for a mode without a common effect.
  bool ApplySameMode(const profiles::LIGHT_INFO& light, int lightingKind);
  // Lighting control of every device (another program may take it over).
  void SetLightingControl(bool on);
  bool LightingControl() const { return lightingControl_; }
  // The system goes to sleep (true) or woke up (false).
  void OnSystemSleep(bool sleeping);
  bool Awake() const { return awake_; }
  // A message from another program.
  void OnBusMessage(bus::Message message, quint32 wParam, qint32 lParam);
  // MSG_DEVICE_QUERY: the device report to the peer that asks for it, when
  // that peer is on the bus.
  void SendDeviceReport();

  // ---- other programs' game events (main_window_game.cpp) ------------------------
  // Game_Start, Game_End, Game_Kill, Game_Death (handled alike): variant 0, 1
  // or 2 shows lighting mode `mode` on the current device and (re)starts
  // timer 1066; any other variant, or a mode the device does not have, is
  // ignored entirely. The show is never saved: the profile document keeps
  // the user's own lighting.
  void OnGameMessage(quint32 variant, qint32 mode);
  // Timer 1066: the device of the show gets the user's own lighting back.
  void EndGameShow();
  // The device showing a game's mode now; nullptr when none is.
  devices::CTessarinUSBDevice* GameShowDevice() const;

  // Timer 1011: size, scale and centre the window for its screen.
  void RunFirstPlacement();
  // The scale for a screen of that size: 144 above 1500 by 960 pixels, else 96.
  static int ScaleForScreen(const QSize& screen);
  void HideToTray();
  void OnTrayMouse(ui::TrayIcon::MouseMessage message);
  void OnMenuCommand(const QString& item);
  // Where the tray menu opened last, and with which alignment.
  QPoint TrayMenuPoint() const { return trayMenuPoint_; }
  int TrayMenuAlignment() const { return trayMenuAlignment_; }

  // ---- event routing (main_window_routing.cpp) -----------------------------------------
  // Hands an event of the window to its owner by the routing tables; false
  // when no row names it or the owner did not deal with it.
  bool RouteEvent(const ui::Notification& n);
  const RoutedEvent& LastRoutedEvent() const { return lastRouted_; }
  // A click on key `key` of the device picture.
  void OnKeyClick(int key);
  // "control_light_status": lighting control off when on and on when off,
  // announced to the other programs.
  void ToggleLightingControl();
  // WM_SHOW_SETTING_PROGRESS.
  void ShowSettingProgress();
  // WM_NO_DEVICE_HINT: "No_device_Link" follows the remembered device-shown flag.
  void OnNoDeviceHint();
  // Activation and the pointer over the window, told to the device objects.
  void OnActivation(bool active);
  void OnHover(bool over);
  bool IsActiveFlag() const { return activeFlag_; }

  // ---- language and auxiliary windows (main_window_aux.cpp) -------------------------
  const settings::LanguageList& Languages() const { return languages_; }
  // The stored choice, or the locale's language (see language_choice.h).
  int ReadLanguageChoice() const;
  // Entry `index` of the language list: fonts, texts, and the choice stored
  // when `store`; the open auxiliary windows are told. Nothing when it is
  // the current one already.
  void ApplyLanguage(int index, bool store = true);
  int CurrentLanguage() const { return currentLanguage_; }
  // WM_LANGUAGE_CHANGED from the settings window: apply, then every device
  // page makes its own texts again, whether or not the language changed.
  void OnLanguageChanged(int index);

  // The auxiliary windows' slots: a window opens only while its slot is
  // empty, and the slot empties when its modal run ends.
  enum class AuxSlot { Settings, About, Palette, AudioStyles };
  ui::Window* AuxWindow(AuxSlot slot) const;
  void OpenAbout();
  // The settings window with its update page, centred or under "setbtn";
  // nothing while it is open.
  void OpenSettings(bool centred);
  // What the update page asks about: the program and the connected devices.
  std::vector<update::UPDATE_ITEM> BuildUpdateItems();
  // WM_CLEAR_UPDATE_BADGE: the check found everything up to date.
  void ClearUpdateBadge();
  // MSG_FORWARD_SETTINGS from an updater program (`sender` its process, 0
  // when unknown), handed to the settings window.
  void OnUpdaterReport(quint32 code, qint32 value, qint64 sender);
  // WM_UPDATE_PROMPT: a mouse's firmware version. One older than the oldest
  // supported is updated at once, or the program ends.
  void OnUpdatePrompt(uint16_t productId, uint16_t version);
  // Their content arrives with their own windows; until then these open nothing.
  void OpenPalette(int stage);
  void OpenAudioLightStyles();
  // Closes every open auxiliary window (before hiding to the tray or exiting).
  void CloseAuxWindows();
  // "skinbtn": another skin window under the button each time.
  void OpenSkinWindow();
  // The skin observer's choice, on the root control at once; returns 1.
  int Receive(settings::SkinChangedParam param) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  enum class AttachResult { Attached, NothingToDo, Failed };

  bool OnNotify(const ui::Notification& n);
  // What an item's page is built from.
  struct PagePlan {
    CDeviceOptionUI* item = nullptr;
    CMpDevicePowerUI* power = nullptr;
    Family family = Family::Mice;
    int slotIndex = -1;
    int rowIndex = -1;
    uint16_t role = 0;
  };
  bool DeliverToOwner(const ui::Notification& n, const RouteFound& route);
  void OpenTrayMenu();
  // Tells the mouse, mouse pad and keyboard objects.
  void TellDevicesActive();
  void AddStartupItems();
  devices::ShellEvents ShellEventsForPages();
  // The page's controls read from its layout, told what they show.
  std::unique_ptr<devices::CTessarinUSBDevice> BuildPage(const PagePlan& plan);
  void AddPage(const PagePlan& plan, std::unique_ptr<devices::CTessarinUSBDevice> page);
  // One part of building the page of the item waiting for `owner`, each in
  // a turn of its own: the layout, the fonts its texts need, the page's
  // values (InitPage, in its parts), the pictures and fonts it shows first,
  // and last the page joins the window.
  enum class PageStep { NoneWaiting, Unfinished, Built };
  PageStep BuildPageStep(const hid::DEVICE_IDENTITY& owner);
  AttachResult AttachSlot(int slot);
  void DetachSlot(int slot);
  AttachResult HandOver(int slot);
  void OnCloseButton();
  void RaiseWindow();
  void TellWindowHidden(bool hidden);
  // While the window is hidden the lighting previews are still: their
  // threads are stopped, and started again when it shows.
  void HoldPreviews(bool hidden);
  void HoldPreviewIfHidden(devices::CTessarinUSBDevice* device);
  void UpdateNoDeviceHint();
  // Only the function tabs the device has something for show.
  void ShowFunctionTabsOf(const devices::CTessarinUSBDevice* device);
  void NumberShownNames();
  void UpdateConnectionParts();
  void NoteDeviceRead(int itemIndex) override;
  void NoteFirstPageShown();
  void WatchFirstPaint(devices::CTessarinUSBDevice* page);

  devices::CTessarinUSBDevice* DeviceOfIdentity(Family family, const hid::DEVICE_IDENTITY& identity) const;
  CDeviceOptionUI* ItemAt(int index) const;
  hid::HidBackend& Backend() const;

  MainWindowOptions options_;
  bus::MessageBus* bus_ = nullptr;
  std::unique_ptr<AudioRecorderLink> recorder_;
  settings::AudioStyleStore audioStyles_;
  Slots slots_;
  std::array<std::vector<devices::CTessarinUSBDevice*>, kFamilyCount> families_;
  std::vector<CDeviceOptionUI*> items_;
  std::vector<PagePlan> unbuiltPages_;
  struct PageUnderConstruction {
    PagePlan plan;
    std::unique_ptr<devices::CTessarinUSBDevice> page;
    int stepsDone = 0;
  };
  std::optional<PageUnderConstruction> building_;
  std::vector<CMpDevicePowerUI*> powerDisplays_;
  SyncDeviceList syncList_;
  std::vector<devices::CTessarinUSBDevice*> heldPreviews_;
  std::unique_ptr<DeviceMonitor> monitor_;
  std::unique_ptr<SleepWatcher> sleepWatcher_;
  std::unique_ptr<ui::TrayIcon> tray_;
  QPointer<QMenu> trayMenu_;
  QPoint trayMenuPoint_;
  int trayMenuAlignment_ = 0;
  RoutedEvent lastRouted_;
  bool activeFlag_ = false;
  bool hovered_ = false;
  QSize screenSize_;
  int page_ = 1;
  int selectedItem_ = -1;
  bool deviceShown_ = true;
  bool lightingControl_ = true;
  bool awake_ = true;
  bool stayInTray_ = false;
  bool firstPageNoted_ = false;
  bool deviceValuesNoted_ = false;
  bool firstPaintWatched_ = false;
  settings::LanguageList languages_;
  std::unique_ptr<settings::ConfigStore> config_;
  int currentLanguage_ = -1;
  std::array<QPointer<ui::Window>, 4> auxWindows_;
  QPointer<devices::CTessarinUSBDevice> gameShowDevice_;
  bool started_ = false;
  bool shutDown_ = false;
};

}  // namespace zintor::app

#pragma once
// CTessarinMouseDevice: the mouse's device object and page, one for the
// mouse on its cable and through its receivers. It owns the mouse's device
// logic and binds the page to it: ShowSettings puts the settings into the
// controls, and every change on the page goes to the logic, which updates
// the profile data, saves the profile and writes the settings record.
//
// The exchanges with the mouse (reads, writes, the battery and link checks)
// run on the page's device worker, never on the interface thread: a change
// on the page is queued behind the work under way, and its result shown
// when it arrives. While the worker has the logic, the interface thread
// leaves it alone: what needs the logic there runs as a step of the
// worker's queue (see DeviceWorker).
//
// The notification threads of the logic never touch a control: their codes
// are queued and dispatched here on the interface thread. The lighting
// preview thread, started by OnConnected, only steps the preview's colours;
// Refresh paints them.

#include <functional>
#include <memory>

#include "devices/device_worker.h"
#include "devices/mouse_device_logic.h"
#include "shell/pages/device_page.h"
#include "shell/pages/device_work.h"
#include "lighting/light_modes.h"

namespace zintor::ui {
class ControlFactory;
class ThreadWake;
}
namespace zintor::panels {
class CLightControlUI;
class CMacroControlUI;
class CKeySetControlUI;
class CShootControlUI;
}
namespace zintor::profiles {
class ConfirmationService;
}
namespace zintor::profile_panel {
class CDeviceProfileUI;
}  // namespace zintor::ui

namespace zintor::devices {

inline constexpr int kMouseKeyButtonCount = 11;  // logical keys 0 to 10 have buttons
inline constexpr int kMinNumraDpi = 200;
inline constexpr int kMaxNumraDpi = 6500;
inline constexpr int kReportRateChoices = 6;
// The picture that mirrors the logo zone, when the page has one.
inline constexpr const char* kLogoPictureName = "device_logo";


class CTessarinMouseDevice : public CTessarinUSBDevice {
 public:
  explicit CTessarinMouseDevice(QWidget* parent = nullptr);
  // Stops the lighting preview thread and both notification threads first.
  ~CTessarinMouseDevice() override;
  QString ClassName() const override { return QStringLiteral("TessarinMouseDevice"); }

  // A new logic on another HID backend (the simulator); before attaching.
  // A running preview thread is stopped.
  void UseBackend(hid::HidBackend& backend) override;
  MouseDeviceLogic& Logic() { return *logic_; }

  // ---- attaching --------------------------------------------------------------------
  bool AttachCommand(const std::string& path, bool viaReceiver) override;
  void DetachCommand() override;
  bool IsConnected() const override { return logic_->IsConnected(); }
  bool ViaReceiver() const override { return logic_->ViaReceiver(); }
  int FirmwareVersion() override {
    if (!logic_->IsConnected()) return 0;
    auto& transport = logic_->Transport();
    return (logic_->ViaReceiver() ? transport.ReceiverChannel() : transport.CableChannel()).Attributes().versionNumber;
  }
  bool OpenNotification(const std::string& path, int kind) override;
  void CloseNotification(int kind) override;
  bool ReopenNotification(const std::string& path, int kind);

  // ---- operations ----------------------------------------------------------------------
  // Binds the page and its panels, loads the lighting and the current
  // profile, and shows the profile's lighting: a page built without a mouse
  // shows what the mouse would.
  void InitPage() override;
  // The panels; the recoil tables (read from their documents); the rest.
  int InitPageParts() const override { return 3; }
  void InitPagePart(int part) override;
  // Reads the mouse, shows its settings and lighting, and starts the
  // lighting preview thread.
  void OnConnected() override;
  void StartLighting() override;
  void DeferredTask1() override;
  void ReadBattery() override;
  bool CheckLink() override;
  void AwaitLinkThenReadBattery(int checks, std::chrono::milliseconds interval) override;
  void CheckLinkThen(std::function<void(bool linked)> then) override;
  void AfterDeviceWork(std::function<void()> then) override;
  // Waits (pumping) until the device work asked for so far has finished and
  // its results are shown; false after `limit`. For tools and tests.
  bool SettleDeviceWork(std::chrono::milliseconds limit) override;
  // Device work asked for and not yet shown: while it is, the logic is the
  // worker's (read it only when this is false).
  bool DeviceWorkPending() const { return work_.Busy(); }
  bool LoadSettingsToPage() override;
  int WriteSettings(int profile, uint8_t firstByte) override;
  // The mode codes and the mode list (built-in modes and the lighting
  // file's downloaded effects); the lighting panel offers the list.
  void LoadLighting() override;
  // The profile's lighting into the preview: its record, the zone records
  // and the sequence of the selected mode. Without the preview thread
  // stepping, the still picture of the effect is painted at once.
  int ApplyLighting() override;
  // The zone buttons, and the logo picture from the logo zone.
  void Refresh() override;
  const lighting::LightModeList& LightModes() const { return modeList_; }
  void LoadProfileDocument() override;
  void SaveProfile() override;
  void SetModelIndex(int index) override;
  void SetFunctionPage(int pageType) override;
  void SelectKey(int keyIndex) override;
  bool ShowGameLighting(int mode) override;
  void EndGameLighting() override;
  void WithDocumentKeys(std::function<void(std::optional<keys::KeyList>)> then) override;
  void SetLogoZone(int zone) { logoZone_ = zone; }
  int LogoZone() const { return logoZone_; }

  // The page from the settings.
  void ShowSettings();
  // Deep sleep is offered only through the receiver with the mouse answering.
  // (The link is checked on the worker; the options follow its answer.)
  void UpdateSleepOptions();
  void UpdateKeyCaptions();
  // After a language change: the texts the page builds itself are made again.
  void ReapplyTexts() override;
  // The colour the palette chose for a stage.
  void SetStageColour(int stage, QRgb colour);

  bool OnPageEvent(const ui::Notification& notification) override;
  // The result of the last change sent to the mouse.
  const DeviceResult& LastResult() const { return lastResult_; }

 private:
  class Listener;
  class Panels;

  void ConnectLogic();
  void ApplyStageEnableRule();
  void ShowSleepOptions(bool shown);
  void ShowStageDpi(int stage, int dpi);
  void SelectOption(const QString& prefix, int choice, int count);
  void SelectCombo(const QString& name, int value);
  void ShowSettingTab(int page);
  bool OnStageEvent(const ui::Notification& n, const std::string& name);
  bool OnOptionEvent(const ui::Notification& n, const std::string& name);
  bool OnValueEvent(const ui::Notification& n, const std::string& name);
  void Commit(const DeviceResult& result) { lastResult_ = result; }
  // `change` on the worker; its result becomes LastResult, then `then` runs
  // here.
  void Change(std::function<DeviceResult()> change, std::function<void()> then = nullptr);
  // `call` here, at once when the worker does not hold the logic, else
  // after the work under way.
  void WhenLogicFree(std::function<void()> call);
  // The three steps of a piece of device work on the worker; without a
  // mouse attached (no worker) one after the other here.
  void OnDevice(DeviceWorker::Step job, DeviceWorker::Step done, DeviceWorker::Step prepare = nullptr);
  // Whether the worker holds the logic now.
  bool WorkerBusy() const { return work_.LogicBusy(); }
  // The current profile's identifier, noted here for the worker's reads.
  void NoteProfileId();

  // The page's profile panel ("DeviceProfileItem") and lighting panel
  // ("LightControlItem"), when the layout has them.
  profile_panel::CDeviceProfileUI* ProfilePanel();
  panels::CLightControlUI* LightingPanel();
  // The macro panel ("MacroControlItem"), when the layout has one.
  panels::CMacroControlUI* MacroPanel();
  // The key assignment panel ("KeySetControlItem"), when the layout has one.
  panels::CKeySetControlUI* KeySetPanel();
  // The recoil panel ("ShootControlItem"), when the layout has one.
  panels::CShootControlUI* ShootPanel();
  // The selected key takes `value`; the profile keeps it and the keys are shown again.
  void ApplySelectedKey(const keys::KeyAssignment& value);
  std::vector<std::string> MacroNames();
  void InitPanels();
  void InitRecoilPanel();
  // The device takes another profile's document: load, show, write.
  void SwitchToProfile(const std::string& uuid);
  // What the mode plays as its sequence: a downloaded effect's steps, or
  // the profile's effect list.
  std::vector<profiles::LIGHT_EFFECT_STEP> SequenceOf(uint8_t mode);
  // The logo's tool title and text: the lighting mode's name.
  void UpdateLogoCaption();
  ui::Control* LogoPicture();

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Panels> panels_;
  // Asks the macro panel's questions until the message window takes over.
  std::unique_ptr<profiles::ConfirmationService> questions_;
  std::unique_ptr<ui::ThreadWake> notificationWake_;
  std::unique_ptr<MouseDeviceLogic> logic_;
  DeviceWork work_;  // a worker while the mouse is attached
  // What the page shows that it read from the logic, for when the worker
  // holds the logic.
  std::mutex profileIdLock_;  // the worker reads the noted identifier
  std::string notedProfileId_;
  DpiSensor sensor_;
  profiles::LIGHT_INFO shownLight_;
  int logoZone_ = -1;
  QPointer<ui::Control> logo_;
  DeviceResult lastResult_;
  lighting::LightModeList modeList_;
};

// Registers "TessarinUSBDevice", "TessarinMouseDevice", "TessarinMousePadDevice", "TessarinKeyboardDevice" and "CDPIEditUI" with
// the layouts' factory, and the panels the page holds.
void RegisterDeviceControls(ui::ControlFactory& factory);

}  // namespace zintor::devices

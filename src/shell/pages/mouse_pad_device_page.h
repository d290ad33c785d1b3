#pragma once
// CTessarinMousePadDevice: the illuminated mouse pad's device object and
// page. It owns the pad's device logic and binds its page to it: the pad
// picture whose 15 zone buttons ("light_0" to "light_14", below
// "mousepad_device_key_light") show the lighting preview, the profile panel
// of the "MousePad" kind and the lighting panel with the pad's modes. Every
// lighting change goes to the logic, which updates the profile, saves it and
// writes the pad's record.
//
// The exchanges with the pad run on its worker while it is attached
// (DeviceWork): the page shows the profile's values at once and the pad's
// when they arrive, and a change made meanwhile is queued behind the work
// under way. The pad's notification thread never touches a control: its codes are
// queued and dispatched here on the interface thread. The lighting preview
// thread, started by OnConnected, counts every pass as a tick and only steps
// the preview's colours; Refresh paints them.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "devices/mouse_pad_device_logic.h"
#include "lighting/light_modes.h"
#include "shell/pages/device_page.h"
#include "shell/pages/device_work.h"

namespace zintor::ui {
class ThreadWake;
}
namespace zintor::panels {
class CLightControlUI;
}
namespace zintor::profile_panel {
class CDeviceProfileUI;
}

namespace zintor::devices {


class CTessarinMousePadDevice : public CTessarinUSBDevice {
 public:
  explicit CTessarinMousePadDevice(QWidget* parent = nullptr);
  // Stops the lighting preview thread and the notification thread first.
  ~CTessarinMousePadDevice() override;
  QString ClassName() const override { return QStringLiteral("TessarinMousePadDevice"); }

  void UseBackend(hid::HidBackend& backend) override;
  MousePadDeviceLogic& Logic() { return *logic_; }

  // ---- attaching --------------------------------------------------------------------
  bool AttachCommand(const std::string& path, bool viaReceiver) override;
  void DetachCommand() override;
  bool IsConnected() const override { return logic_->IsConnected(); }
  // The pad has one notification channel, on its cable, whatever kind names it.
  bool OpenNotification(const std::string& path, int kind) override;
  void CloseNotification(int kind) override;

  // ---- operations ----------------------------------------------------------------------
  // Binds the zone buttons and the panels, loads the lighting and the
  // current profile, and shows the profile's lighting: a page built without
  // a pad shows what the pad would.
  void InitPage() override;
  // The information block, the profile and its lighting, then the preview thread.
  void OnConnected() override;
  void StartLighting() override;
  // The re-read the pad asked for.
  void DeferredTask1() override;
  void ReadBattery() override;
  bool LoadSettingsToPage() override;
  int WriteSettings(int profile, uint8_t firstByte) override;
  void LoadLighting() override;
  // The profile's lighting into the record image and the preview.
  int ApplyLighting() override;
  void LoadProfileDocument() override {
    work_.WhenFree([this] { logic_->LoadProfileDocument(); });
  }
  void SaveProfile() override;
  void SetModelIndex(int index) override;
  // The pad has only lighting: every page but "about" shows it.
  void SetFunctionPage(int pageType) override;
  const lighting::LightModeList& LightModes() const { return modeList_; }

  // The lighting panel from the profile's lighting.
  void ShowSettings();
  bool OnPageEvent(const ui::Notification& notification) override;
  const DeviceResult& LastResult() const { return lastResult_; }
  void AfterDeviceWork(std::function<void()> then) override;
  // Waits (pumping) until the device work asked for so far has finished and
  // its results are shown; false after `limit`. For tools and tests.
  bool SettleDeviceWork(std::chrono::milliseconds limit);
  // Device work asked for and not yet shown: while it is, the logic is the
  // worker's (read it only when this is false).
  bool DeviceWorkPending() const { return work_.Busy(); }

 private:
  class Listener;
  class Panels;

  void ConnectLogic();
  profile_panel::CDeviceProfileUI* ProfilePanel();
  panels::CLightControlUI* LightingPanel();
  void InitPanels();
  void SwitchToProfile(const std::string& uuid);
  // The current profile's identifier, noted here for the worker's reads.
  void NoteProfileId();
  // `change` on the worker; its result becomes LastResult, then `then` runs here.
  void Change(std::function<DeviceResult()> change, std::function<void()> then = nullptr);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Panels> panels_;
  std::unique_ptr<ui::ThreadWake> notificationWake_;
  std::unique_ptr<MousePadDeviceLogic> logic_;
  DeviceResult lastResult_;
  lighting::LightModeList modeList_;
  profiles::LIGHT_INFO shownLight_;
  std::mutex profileIdLock_;  // the worker reads the noted identifier
  std::string notedProfileId_;
  DeviceWork work_;  // a worker while the pad is attached
};

}  // namespace zintor::devices

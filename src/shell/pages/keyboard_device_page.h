#pragma once
// CTessarinKeyboardDevice: the keyboard's device object and page, one for
// the keyboard on its cable and through its receiver. It owns the
// keyboard's device logic and binds the page to it: the drawn keyboard
// below "keyboard_device_key_light" (170 keycaps "key_N" over their lit
// rims "light_N"), the profile panel of the "keyboard" kind, the lighting
// panel with the keyboard's modes and the keyboard's own settings.
//
// As on the mouse's page, the exchanges with the keyboard run on the page's
// device worker, never on the interface thread; while the worker has the
// logic, the interface thread leaves it alone (see DeviceWorker).
//
// The keys' colours come from the keyboard's lighting preview, stepped by
// the page's lighting thread on the page's clock; it takes the key presses the
// keyboard reports and the audio levels of the audio recorder. Refresh
// paints the keys and, in the two modes the host drives, sends the frame.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devices/device_worker.h"
#include "shell/pages/device_work.h"
#include "devices/keyboard_device_logic.h"
#include "devices/mouse_device_logic.h"
#include "lighting/keyboard/keyboard_preview.h"
#include "lighting/level_frame_processor.h"
#include "lighting/light_modes.h"
#include "lighting/preview_thread.h"
#include "shell/pages/device_page.h"

namespace zintor::ui {
class ThreadWake;
}
namespace zintor::panels {
class CLightControlUI;
class CKeySetControlUI;
class CMacroControlUI;
}
namespace zintor::profile_panel {
class CDeviceProfileUI;
}

namespace zintor::devices {

class KeyboardKeyPanels;

// The pages of the keyboard's "device_function_switch".
namespace keyboard_tab {
inline constexpr int kLighting = 0;
inline constexpr int kMacros = 1;
inline constexpr int kSettings = 2;
inline constexpr int kAbout = 3;
// Shown for the Buttons and Macros tabs while the keyboard's key and macro
// pages are not driven from here.
inline constexpr int kNotHere = 4;
}  // namespace keyboard_tab

class CTessarinKeyboardDevice : public CTessarinUSBDevice, public lighting::AudioLevelInput {
 public:
  // Milliseconds on the clock the keys' effects are stepped by.
  using Clock = std::function<uint64_t()>;

  explicit CTessarinKeyboardDevice(QWidget* parent = nullptr);
  // Stops the preview thread, the worker and the notification threads first.
  ~CTessarinKeyboardDevice() override;
  QString ClassName() const override { return QStringLiteral("TessarinKeyboardDevice"); }

  void UseBackend(hid::HidBackend& backend) override;
  KeyboardDeviceLogic& Logic() { return *logic_; }
  // Another clock for the effects (tests); before the preview thread starts.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // ---- attaching --------------------------------------------------------------------
  bool AttachCommand(const std::string& path, bool viaReceiver) override;
  void DetachCommand() override;
  bool IsConnected() const override { return logic_->IsConnected(); }
  bool ViaReceiver() const override { return logic_->ViaReceiver(); }
  bool OpenNotification(const std::string& path, int kind) override;
  void CloseNotification(int kind) override;

  // ---- operations ----------------------------------------------------------------------
  // Binds the keys and the panels, loads the lighting and the current
  // profile and shows them: a page built without a keyboard shows what the
  // keyboard would.
  void InitPage() override;
  // Reads the keyboard's tables and settings on the worker, shows them and
  // starts the keys' preview thread.
  void OnConnected() override;
  void StartLighting() override;
  void DeferredTask1() override;
  void ReadBattery() override;
  bool CheckLink() override;
  void CheckLinkThen(std::function<void(bool linked)> then) override;
  void AfterDeviceWork(std::function<void()> then) override;
  // Waits (pumping) until the device work asked for so far has finished and
  // its results are shown; false after `limit`. For tools and tests.
  bool SettleDeviceWork(std::chrono::milliseconds limit);
  bool DeviceWorkPending() const { return WorkerBusy(); }
  bool LoadSettingsToPage() override;
  int WriteSettings(int profile, uint8_t firstByte) override;
  void LoadLighting() override;
  // The profile's lighting into the keys' preview.
  int ApplyLighting() override;
  // Paints the keys from the preview; in the host-driven modes the frame
  // goes to the keyboard (dropped while other work is under way).
  void Refresh() override;
  void LoadProfileDocument() override;
  void SaveProfile() override;
  void SetModelIndex(int index) override;
  void SetFunctionPage(int pageType) override;
  const lighting::LightModeList& LightModes() const { return modeList_; }

  // The page from the profile: lighting panel, settings, key captions.
  void ShowSettings();
  void UpdateKeyCaptions();
  void ReapplyTexts() override;

  // ---- the Buttons and Macros tabs (keyboard_key_panels.cpp) ---------------------------
  // The key the key panel edits: its button marked, its record in the panel.
  void SelectKey(int keyIndex) override;
  panels::CKeySetControlUI* KeySetPanel();
  panels::CMacroControlUI* MacroPanel();
  // The macros of the keyboard's macro list, by name, in list order.
  std::vector<std::string> MacroNames();

  // A click on a key: in the custom mode it takes the lighting's colour,
  // on the page, in the selected group of the profile and on the keyboard.
  void PaintKey(int key);
  // The main window's key click on the lighting page.
  void SetKeyCustomColour(int keyIndex) override { PaintKey(keyIndex); }

  // The audio recorder's band levels (the first 25 of `count`).
  void TakeAudioLevels(std::span<const int32_t> levels, int count) override;
  // The recorder's audio values (at most six are taken).
  void TakeAudioValues(std::span<const int32_t> values, int count) override;

  lighting::keyboard::KeyboardLightingPreview& KeyPreview() { return keyPreview_; }
  bool OnPageEvent(const ui::Notification& notification) override;
  const DeviceResult& LastResult() const { return lastResult_; }

 private:
  class Listener;
  class Panels;
  friend class KeyboardKeyPanels;

  void ConnectLogic();
  void OnDevice(DeviceWorker::Step job, DeviceWorker::Step done, DeviceWorker::Step prepare = nullptr);
  void Change(std::function<DeviceResult()> change, std::function<void()> then = nullptr);
  void WhenLogicFree(std::function<void()> call);
  bool WorkerBusy() const { return work_.Busy(); }
  void NoteProfileId();

  profile_panel::CDeviceProfileUI* ProfilePanel();
  panels::CLightControlUI* LightingPanel();
  void InitPanels();
  // The custom groups and the fixed colours, in the interface's language.
  void FillPanelChoices();
  void InitKeyPanels();
  void ReleaseKeyPanels();
  // The selected key's current value becomes `value` in the profile.
  void ApplySelectedKey(const keys::KeyAssignment& value);
  void SwitchToProfile(const std::string& uuid);
  // The lighting the logic uses into the keys' preview; the custom mode's
  // colours with it.
  void ShowLighting();
  // The keys' colours changed: the frame goes to the keyboard at once (in
  // the host-driven modes), the keys are painted once a frame at most.
  void KeyColoursChanged();
  void PaintPreview() override;
  void PaintKeys(const std::vector<ZoneColour>& colours);
  void SendLightFrame(const std::vector<ZoneColour>& colours);
  // How far apart the preview's rounds may come: as often as the keyboard
  // takes its light frames in the host-driven modes (10 ms on the cable,
  // 50 ms through the receiver), else a frame of the picture.
  uint64_t PreviewRoundMs() const;
  void ShowSystemStages(const profiles::KEYBOARD_SYSTEM_STAGES& stages);
  void ShowRepeatDelay(int choice);
  bool OnSettingEvent(const ui::Notification& n, const std::string& name);
  // The system settings with one field changed; `sent` ones also go to the keyboard.
  void ChangeStages(std::function<void(profiles::KEYBOARD_SYSTEM_STAGES&)> change, bool sent);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Panels> panels_;
  std::unique_ptr<KeyboardKeyPanels> keyPanels_;
  std::unique_ptr<ui::ThreadWake> notificationWake_;
  std::unique_ptr<ui::ThreadWake> keysWake_;
  std::unique_ptr<KeyboardDeviceLogic> logic_;
  DeviceWork work_;  // a worker while the keyboard is attached
  std::mutex profileIdLock_;
  std::string notedProfileId_;
  // What the page last showed of the logic, for while the worker holds it.
  profiles::LIGHT_INFO shownLight_;
  profiles::KEYBOARD_SYSTEM_STAGES shownStages_;
  int customGroup_ = kNoCustomGroup;
  DeviceResult lastResult_;
  lighting::LightModeList modeList_;
  Clock clock_;
  lighting::keyboard::KeyboardLightingPreview keyPreview_;
};

}  // namespace zintor::devices

#pragma once
// CTessarinHS6533Device: the USB headset's device object and page. The
// sound panel ("Voice6533ControlItem") and the voice changer panel
// ("MagicControlItem") show the headset's audio settings, kept in its
// profile and applied through the audio library; the lighting panel and the
// picture's 13 zone buttons show its lighting, which its refresh sends to the
// headset as lighting reports.
//
// Every call into the audio library and every HID exchange runs on the
// page's device worker, never on the interface thread: a change on the page
// is queued behind the work under way and shown when it is done. While the
// worker has the logic, the interface thread leaves it alone. The library
// starts (InitAudio, then ReadAudioState) the first time the page is shown.
//
// The page says when the library could not be loaded or did not find the
// headset (the controls then change only the profile), and which settings
// are kept without reaching the sound.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "devices/device_worker.h"
#include "devices/headset_hid_logic.h"
#include "headset/headset_audio.h"
#include "headset/headset_device_logic.h"
#include "lighting/light_modes.h"
#include "shell/pages/device_page.h"

namespace zintor::ui {
class ThreadWake;
}
namespace zintor::panels {
class CLightControlUI;
class CMagicControlUI;
class CVoice6533ControlUI;
}  // namespace zintor::panels
namespace zintor::profiles {
class ConfirmationService;
}
namespace zintor::profile_panel {
class CDeviceProfileUI;
}

namespace zintor::devices {

class MessageBoxQuestions;

class CTessarinHS6533Device : public CTessarinUSBDevice {
 public:
  explicit CTessarinHS6533Device(QWidget* parent = nullptr);
  ~CTessarinHS6533Device() override;
  QString ClassName() const override { return QStringLiteral("TessarinHS6533Device"); }

  void UseBackend(hid::HidBackend& backend) override;
  // The lighting the page shows (and the profile holds once the work is done).
  const profiles::LIGHT_INFO& ShownLighting() const { return shownLight_; }

  // ---- attaching: the headset has one way of connection -------------------------------------
  bool AttachCommand(const std::string& path, bool viaReceiver) override;
  void DetachCommand() override;
  bool IsConnected() const override { return hid_->IsConnected(); }
  bool OpenNotification(const std::string& path, int kind) override;
  void CloseNotification(int kind) override;

  // ---- operations ---------------------------------------------------------------------------
  // Binds the zone buttons and the panels and loads the current profile.
  void InitPage() override;
  // Starts the lighting preview, whose colours the refresh sends.
  void OnConnected() override;
  void StartLighting() override;
  void Refresh() override;
  int ApplyLighting() override;
  void LoadLighting() override;
  // 6 the sound, 7 the voice changer, 1 the lighting, 9 "about"; the
  // others explain that the headset has no keys, macros or sensor.
  void SetFunctionPage(int pageType) override;
  bool OnPageEvent(const ui::Notification& notification) override;
  void AfterDeviceWork(std::function<void()> then) override;

  // The library's start-up and the reading of its state; once.
  void StartAudio();
  bool AudioStarted() const { return audioStarted_; }
  // Waits (pumping) until the device work under way is done; false on the limit.
  bool SettleDeviceWork(std::chrono::milliseconds limit);
  // Only while no device work is under way.
  headset::HeadsetDeviceLogic& Logic() { return *logic_; }
  headset::HeadsetAudio& Audio() { return *audio_; }
  HeadsetHidLogic& Hid() { return *hid_; }
  // Where the page's messages go (by default message boxes).
  void SetPrompts(profiles::ConfirmationService* prompts) { prompts_ = prompts; }
  // What the sound panel's note says; empty when it is hidden.
  QString SoundNote();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class Listener;
  class Panels;

  void ConnectHid();
  profile_panel::CDeviceProfileUI* ProfilePanel();
  panels::CLightControlUI* LightingPanel();
  panels::CVoice6533ControlUI* SoundPanel();
  panels::CMagicControlUI* VoicePanel();
  void InitPanels();
  std::string CurrentProfileId();
  // Loads the profile `id` names and shows it.
  void LoadProfile(const std::string& id);
  // Runs `change` on the logic on the worker, then shows the result.
  void Change(std::function<void()> change, std::function<void()> then = nullptr);
  void ShowAll();
  void ShowNotes();
  void TellSaveError();
  void ShowLiveGain(int band, int gain);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Panels> panels_;
  std::unique_ptr<MessageBoxQuestions> questions_;
  profiles::ConfirmationService* prompts_ = nullptr;
  std::unique_ptr<headset::HeadsetAudio> audio_;
  std::unique_ptr<headset::HeadsetDeviceLogic> logic_;
  std::unique_ptr<HeadsetHidLogic> hid_;
  std::unique_ptr<ui::ThreadWake> workerWake_;
  std::unique_ptr<ui::ThreadWake> notificationWake_;
  std::unique_ptr<DeviceWorker> worker_;
  bool audioStarted_ = false;
  bool going_ = false;

  // What the interface thread shows while the worker holds the logic.
  profiles::LIGHT_INFO shownLight_;
  std::vector<profiles::LIGHT_EFFECT_STEP> lightEffects_;
  lighting::LightModeList modeList_;

  // The newest zone colours for the worker to send; one send queued at most.
  std::mutex zonesLock_;
  std::vector<uint32_t> pendingZones_;
  bool zonesQueued_ = false;
};

}  // namespace zintor::devices

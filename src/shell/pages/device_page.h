#pragma once
// CTessarinUSBDevice: the base of the device objects. A device object is at
// once the root control of its device page (a horizontal container built
// from the page layout of its row) and the owner of what the page shows:
// the key and zone buttons of the device picture, the zone colours and
// records, and the device's logic. The shell sets its parameters, runs
// InitPage, and drives it with timers and routed page events.
//
// Everything here runs on the interface thread but the lighting preview
// thread, which only steps the preview's colours; when they change it wakes
// the interface thread, whose Refresh paints them. The zone records are shared with the synchronised-
// lighting worker, which takes zoneLock and effectLock.

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/pages/power_display.h"
#include "shell/pages/zone_repaint.h"
#include "hid/device_identity.h"
#include "hid/hid_backend.h"
#include "keys/key_assignment.h"
#include "lighting/light_modes.h"
#include "lighting/preview_engine.h"
#include "lighting/preview_thread.h"
#include "lighting/zone_colour.h"
#include "profiles/profile_records.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class CDeviceKeyButtonUI;
class TabLayout;
class ThreadWake;
}  // namespace zintor::ui

namespace zintor::devices {

// Red, green, blue and an intensity 0 to 255.
using ZoneColour = lighting::ZoneColour;

// What a device page tells the main window. The main window gives every
// page the same events; each page uses those it has a reason for.
struct ShellEvents {
  // The information block says that no device answers behind the receiver.
  std::function<void()> noDeviceHint;
  // The firmware version of the attached product, for the update check.
  std::function<void(uint16_t productId, uint16_t version)> updatePrompt;
  // The colour palette for stage `stage`'s colour.
  std::function<void(int stage)> openStageColour;
  // "deng_same_mode": this lighting, of this lighting kind, for every connected device.
  std::function<void(const profiles::LIGHT_INFO& light, int lightingKind)> applySameMode;
  // The page's lighting record was applied (its mode may have changed).
  std::function<void()> lightingApplied;
  // A profile was reset: so are the palette's colours and the audio styles.
  std::function<void()> profileReset;
};

// Timers of a device object (those of its selector item in the shell).
inline constexpr int kTimerDeferredTask1 = 1002;
inline constexpr int kTimerDeferredTask2 = 1003;
inline constexpr int kTimerDeferredTask3 = 1004;

class CTessarinUSBDevice : public ui::HorizontalLayout {
 public:
  explicit CTessarinUSBDevice(QWidget* parent = nullptr);
  ~CTessarinUSBDevice() override;
  QString ClassName() const override { return QStringLiteral("TessarinUSBDevice"); }

  // ---- parameters, in the order the shell sets them ------------------------------
  void SetPageLayoutFile(const QString& file) { pageLayoutFile_ = file; }
  const QString& PageLayoutFile() const { return pageLayoutFile_; }
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  void SetKeyCount(int count);
  int KeyCount() const { return keyCount_; }
  // Resizes the zone tables and zeroes every colour and record, whatever the
  // count was. The preview is made anew for the count (its thread, when it
  // runs, is stopped for that and started again).
  void SetZoneCount(int count);
  int ZoneCount() const { return zoneCount_; }
  void SetRowIndex(int index) { rowIndex_ = index; }
  int RowIndex() const { return rowIndex_; }
  void SetBatteryShown(bool shown);
  bool BatteryShown() const { return batteryShown_; }
  void SetProfileId(const std::string& id) { profileId_ = id; }
  const std::string& ProfileId() const { return profileId_; }
  void SetTypeWord(const std::string& word) { typeWord_ = word; }
  const std::string& TypeWord() const { return typeWord_; }
  void SetPowerDisplay(PowerDisplay* display) { powerDisplay_ = display; }
  void SetIdentity(const hid::DEVICE_IDENTITY& identity);
  const hid::DEVICE_IDENTITY& Identity() const { return identity_; }
  uint16_t Kind() const { return kind_; }
  void SetLightingFileName(const std::string& name) { lightingFileName_ = name; }
  const std::string& LightingFileName() const { return lightingFileName_; }
  void SetLightingControl(bool control);
  bool LightingControl() const { return lightingControl_; }
  void SetWindowActive(bool active) { windowActive_ = active; }
  void SetShellEvents(ShellEvents events) { shellEvents_ = std::move(events); }
  bool WindowActive() const { return windowActive_; }
  void SetWindowHidden(bool hidden);

  // ---- folders -------------------------------------------------------------------
  std::string GetUserFolder() const;
  std::string GetDefaultFolder() const;
  std::string GetDefaultDocumentPath() const;

  // A new logic on another HID backend (the simulator); before attaching.
  // The base has no logic.
  virtual void UseBackend(hid::HidBackend& backend) { (void)backend; }

  // ---- channels: the shell attaches and detaches the device's interfaces -------------
  // The base has no channels: it never connects.
  virtual bool AttachCommand(const std::string& path, bool viaReceiver) {
    (void)path, (void)viaReceiver;
    return false;
  }
  virtual void DetachCommand() {}
  virtual bool IsConnected() const { return false; }
  // Whether the device is reached through its receiver.
  virtual bool ViaReceiver() const { return false; }
  // The firmware version of the channel in use (the receiver's through a
  // receiver), for the update check; 0 when not connected.
  virtual int FirmwareVersion() { return 0; }
  virtual bool OpenNotification(const std::string& path, int kind) {
    (void)path, (void)kind;
    return false;
  }
  virtual void CloseNotification(int kind) { (void)kind; }

  // ---- the operations the shell calls; derived classes fill them in ----------------
  // Binds the page: the key and zone buttons below "SelectPanel".
  virtual void InitPage();
  // InitPage in parts, for a window that spreads building a page over turns
  // of its event loop: parts 0 .. InitPageParts() - 1, in order, make InitPage.
  virtual int InitPageParts() const { return 1; }
  virtual void InitPagePart(int part) {
    if (part == 0) InitPage();
  }
  // Loads the profile's lighting into the preview.
  virtual int ApplyLighting() { return 0; }
  // One step of the selected effect (whichever it is) with the per-zone
  // effects, at the current time.
  void StepLighting();
  // Paints the zone buttons from the preview's colours and computes the
  // zone frame; nothing while another program controls the lighting.
  virtual void Refresh();
  // The preview's colour of a zone; outside the zones ignored, or zero.
  void SetZoneColour(int zone, const ZoneColour& colour);
  ZoneColour GetZoneColour(int zone) const;
  // The frame Refresh computed last: 3 bytes a zone.
  const std::vector<uint8_t>& ZoneFrame() const { return zoneFrame_; }
  // The reactive levels: cleared, and lit again by a press on the device.
  void ClearReactive();
  bool TriggerReactive();
  virtual void OnConnected() {}
  virtual void DeferredTask1() {}
  virtual void DeferredTask2() {}
  virtual void DeferredTask3() {}
  virtual void ReadBattery() {}
  virtual bool CheckLink() { return true; }
  // The link check without waiting for it: `then` gets the answer on the
  // interface thread. Base: at once.
  virtual void CheckLinkThen(std::function<void(bool linked)> then) { then(CheckLink()); }
  // After a hand-over to the receiver: the link asked for up to `checks`
  // times, `interval` apart, until the device behind the receiver answers,
  // then the battery read once (whether or not it answered). Where the
  // device has a worker it waits there, not here. Base: without waiting.
  virtual void AwaitLinkThenReadBattery(int checks, std::chrono::milliseconds interval) {
    (void)checks, (void)interval;
    ReadBattery();
  }
  // Runs `then` on the interface thread once the device work asked for so
  // far (OnConnected's reading, say) has finished. Base: at once.
  virtual void AfterDeviceWork(std::function<void()> then) { then(); }
  // Waits (pumping) until the device work asked for so far has finished and
  // its results are shown; false after `limit`. Base: nothing waits.
  virtual bool SettleDeviceWork(std::chrono::milliseconds limit) {
    (void)limit;
    return true;
  }
  virtual bool LoadSettingsToPage() { return false; }
  virtual int WriteKeyTable() { return 0; }
  virtual int WriteSettings(int profile, uint8_t firstByte) {
    (void)profile, (void)firstByte;
    return 0;
  }
  virtual void LoadLighting() {}
  void SetKeyIndexMap(std::map<int, int> map) { keyIndexMaps_[0] = std::move(map); }
  // Switches the page's function tabs for a page type.
  virtual void SetFunctionPage(int pageType);
  int GetFunctionPage() const { return functionPage_; }
  virtual void LoadProfileDocument() {}
  virtual QString GetProfileTitle() const { return {}; }
  virtual void SaveProfile() {}
  virtual void SetModelIndex(int index) { modelIndex_ = index; }
  int GetModelIndex() const { return modelIndex_; }
  // The preview's mode, brightness, speed and direction (levels clamped to
  // their tables); its colour and multicolour flag stay.
  void SetLightingEffect(int mode, int brightness, int speed, int direction);
  // Another program's game event: the device shows lighting mode `mode` (a
  // mode of its kind) without it becoming the user's choice, until
  // EndGameLighting gives it the user's own lighting back. False, and
  // nothing shown, for a mode the device does not have; the base shows none.
  virtual bool ShowGameLighting(int mode) {
    (void)mode;
    return false;
  }
  virtual void EndGameLighting() {}
  virtual void SelectKey(int keyIndex) { selectedKey_ = keyIndex; }
  // The key assignments of the current profile's settings document, read
  // afresh, handed to `then` on the interface thread; nothing when the
  // document cannot be read. Base: nothing.
  virtual void WithDocumentKeys(std::function<void(std::optional<keys::KeyList>)> then) { then(std::nullopt); }
  // Paints key `keyIndex` with the custom colour (a keyboard on its
  // lighting page). Base: nothing.
  virtual void SetKeyCustomColour(int keyIndex) { (void)keyIndex; }
  virtual void SelectSecondaryKey(int keyIndex) { selectedSecondaryKey_ = keyIndex; }
  int SelectedKey() const { return selectedKey_; }

  // Routes an event of the page (the shell's event routing ends here too).
  // True when the device dealt with it.
  virtual bool OnPageEvent(const ui::Notification& notification) {
    (void)notification;
    return false;
  }

  // ---- the page's bound buttons ------------------------------------------------------
  ui::CDeviceKeyButtonUI* KeyButton(int index) const;
  ui::CDeviceKeyButtonUI* ZoneButton(int index) const;

  std::mutex& ZoneLock() { return zoneLock_; }
  std::mutex& EffectLock() { return effectLock_; }
  // The zone records the preview's per-zone effects follow (a record whose
  // present flag is set overrides the effect in its zone); the next
  // ApplyLighting hands them to the preview.
  std::vector<profiles::LIGHT_INFO> ZoneRecords() const;
  void SetZoneRecords(const std::vector<profiles::LIGHT_INFO>& records);

  // ---- the lighting preview ------------------------------------------------------------
  lighting::LightingPreview& Preview() { return *preview_; }
  // The lighting file of the device in its user folder: the lighting file
  // name (by default "numra_light") and ".config".
  std::string LightingSettingsPath() const;
  // Starts the preview thread: it steps the preview whenever a step is due
  // while `reachable` says the device can be reached and `paused` does not
  // hold it. Both are called on the preview thread and must stay valid until
  // StopLightingThread. False when the thread runs already.
  bool StartLightingThread(std::function<bool()> reachable, std::function<bool()> paused);
  // The same thread running the device's own rounds, for a device whose
  // preview is not the shared one (the keyboard's keys). The shell stops,
  // holds and starts it again as any other.
  bool StartLightingRounds(lighting::LightingPreviewThread::RoundFn round);
  // Any thread: the next round runs now.
  void WakeLighting() { lightingThread_.Wake(); }
  // Wakes the thread and waits for its round to end. A derived class stops it
  // in its destructor, before what the two functions use goes.
  void StopLightingThread();
  // Starts the preview thread with the device's own conditions (as its
  // after-connect reading does); the shell stops it while nobody sees the
  // page and starts it again here. Base: nothing.
  virtual void StartLighting() {}
  bool LightingThreadRunning() const { return lightingThread_.Running(); }
  // Holds the preview thread: returns once no round is under way, and none
  // runs until ResumeLighting. The device's own pause flag (`paused` above)
  // is only looked at by the next round.
  void PauseLighting() { lightingThread_.Pause(); }
  void ResumeLighting() { lightingThread_.Resume(); }
  const lighting::LightingPreviewThread& LightingThread() const { return lightingThread_; }
  // A preview may step faster than a screen shows: its repaints are paced
  // to one a frame at most, the last change always painted. Twenty frames
  // a second show a fade or a wave of a few lights smoothly, and each frame
  // costs the same whatever changed (a wake-up, Qt's pass over the window,
  // a round trip to the display server), so the pace is the cost.
  static constexpr std::chrono::milliseconds kFrameInterval{50};
  // True while the thread steps the preview: running, the device reachable
  // and not paused. Otherwise a change is shown by ShowStillLighting.
  bool PreviewAnimating() const;
  // The picture of the effect without the thread: the effect started again
  // and stepped to where its colours show (a breath at its brightest), then
  // painted.
  void ShowStillLighting();

 protected:
  // Paints the preview's colours (PaintPreview) once a frame at most: now,
  // or when the frame interval since the last paint is up.
  void RepaintPaced();
  // What a paced repaint paints: Refresh, unless a page sends more there.
  virtual void PaintPreview() { Refresh(); }
  // Finds a control of the page, nullptr when the page has none.
  template <class T>
  T* Child(const QString& name) {
    return Find<T>(name);
  }
  PowerDisplay* Power() const { return powerDisplay_; }
  // Paints a zone's button (or a picture mirroring a zone) with its colour
  // and intensity; an unchanged button is not repainted, and a changed one
  // is repainted with the others of `batch` when one is given.
  static void PaintZone(ui::CDeviceKeyButtonUI& button, const ZoneColour& colour, ZoneRepaint* batch = nullptr);
  // The modes a page offers for `lightingIndex`: the built-in modes of the
  // default lighting list, then the effects downloaded into the device's
  // lighting file (LightingSettingsPath).
  lighting::LightModeList LoadModeList(int32_t lightingIndex) const;
  // What `mode` plays as its custom sequence: the steps of the downloaded
  // effect `modes` offers at that index, or else the profile's effect list;
  // nothing for a mode that plays no sequence.
  std::vector<profiles::LIGHT_EFFECT_STEP> SequenceForMode(uint8_t mode, const lighting::LightModeList& modes,
                                                           std::vector<profiles::LIGHT_EFFECT_STEP> profileEffects);
  // The drawing of each mode; set before SetZoneCount. The mouse's by default.
  void SetPreviewModes(std::span<const lighting::PreviewEffect> modes) { previewModes_ = modes; }
  bool ViaReceiverKind() const { return kind_ == hid::kKindMouseReceiver || kind_ == hid::kKindKeyboardReceiver; }

  const ShellEvents& Shell() const { return shellEvents_; }

  uint16_t kind_ = 0;
  uint16_t role_ = 0;
  bool windowHidden_ = false;
  bool windowActive_ = true;

 private:
  QString pageLayoutFile_;
  QWidget* mainWindow_ = nullptr;
  ShellEvents shellEvents_;
  int keyCount_ = 0;
  int zoneCount_ = 0;
  int rowIndex_ = -1;
  int modelIndex_ = 0;
  bool batteryShown_ = false;
  bool lightingControl_ = true;
  int functionPage_ = 1;
  int selectedKey_ = -1;
  int selectedSecondaryKey_ = -1;
  std::string profileId_;
  std::string typeWord_;
  std::string lightingFileName_;
  PowerDisplay* powerDisplay_ = nullptr;
  hid::DEVICE_IDENTITY identity_;
  std::vector<QPointer<ui::CDeviceKeyButtonUI>> keyButtons_;
  std::vector<QPointer<ui::CDeviceKeyButtonUI>> zoneButtons_;
  std::vector<profiles::LIGHT_INFO> zoneRecords_;
  std::vector<uint8_t> zoneFrame_;
  std::array<std::map<int, int>, 3> keyIndexMaps_;
  ui::TabLayout* functionSwitch_ = nullptr;
  ui::TabLayout* keyFunctionSwitch_ = nullptr;
  bool switchesLooked_ = false;
  mutable std::mutex zoneLock_;
  std::mutex effectLock_;

  std::span<const lighting::PreviewEffect> previewModes_ = lighting::kMouseModeEffects;
  // Posted when the preview's colours changed; runs Refresh. It outlives
  // the preview, whose hook posts it.
  std::unique_ptr<ui::ThreadWake> repaintWake_;
  void RepaintNow();
  QTimer frameTimer_;
  std::chrono::steady_clock::time_point lastRepaint_{};
  // Replaced only while its thread is stopped.
  std::unique_ptr<lighting::LightingPreview> preview_;
  void MakePreview(size_t zoneCount);
  std::function<bool()> lightingReachable_;
  std::function<bool()> lightingPaused_;
  lighting::LightingPreviewThread lightingThread_;
};

}  // namespace zintor::devices

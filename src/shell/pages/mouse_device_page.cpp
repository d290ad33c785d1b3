#include "shell/pages/mouse_device_page.h"

#include <algorithm>
#include <array>

#include "shell/ui/dpi_edit.h"
#include "shell/pages/message_box_questions.h"
#include "shell/pages/headset_device_page.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/pages/mouse_pad_device_page.h"
#include "shell/ui/thread_wake.h"
#include "macros/macro_documents.h"
#include "macros/macro_store.h"
#include "shell/panels/key_set_control_ui.h"
#include "shell/panels/shoot_control_ui.h"
#include "shell/panels/macro_control_ui.h"
#include "keys/display_text.h"
#include "lighting/lighting_kind.h"
#include "lighting/light_modes.h"
#include "profiles/document_paths.h"
#include "profiles/json_document.h"
#include "profiles/lighting_documents.h"
#include "profiles/profile_panel_actions.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/light_panel_listener.h"
#include "shell/panels/panel_controls.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "platform/trace.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/label.h"
#include "shell/ui/list.h"
#include "shell/ui/progress.h"
#include "shell/ui/ui_context.h"

namespace zintor::devices {
namespace {

using profiles::DPI_STAGE;
using profiles::MOUSE_SYSTEM_STAGES;

// Indexed controls of the page (the number is the stage or the choice).
constexpr const char* kEnableCheck = "DPI_enable_check_";
constexpr const char* kStageLayout = "DPI_layout_";
constexpr const char* kDpiSlider = "DPI_slider_";
constexpr const char* kDpiEdit = "DPI_edit_";
constexpr const char* kSelectCheck = "DPI_select_check_";
constexpr const char* kColourOption = "DPI_color_option_";
constexpr const char* kNumraEdit = "numra_DPI_edit_";
constexpr const char* kNumraSlider = "numra_DPI_slider_";
constexpr const char* kRateOption = "polling_rate_option_";
constexpr const char* kSettingOption = "mouse_device_seting_option_";

// Options whose choice is one system entry, and what the record does with it.
struct OptionEntry {
  const char* prefix;
  size_t entry;
  int choices;
};
constexpr std::array<OptionEntry, 5> kOptionEntries = {{
    {"Silent_Altitude_option_", entry::kLiftOff, 2},
    {"deep_sleep_option_", entry::kDeepSleep, 2},
    {"Linear_Calibration_option_", entry::kAngleSnap, 2},
    {"motion_sync_option_", entry::kMotionSync, 2},
    {"sensor_lif_option_", entry::kSensorLift, 2},
}};

// Combos and sliders holding one system entry; the combos' items carry the value as user data.
struct ValueEntry {
  const char* name;
  size_t entry;
  bool storedOnly;  // the operating-system settings are kept in the profile only
};
constexpr std::array<ValueEntry, 10> kValueEntries = {{
    {"Dormancy_combo_timeSelect", entry::kSleepTime, false},
    {"Dormancy_slider", entry::kSleepTime, false},
    {"Key_Delay_combo_timeSelect", entry::kKeyDelay, false},
    {"Key_Delay_slider", entry::kKeyDelay, false},
    {"Anti_Shake_combo_timeSelect", entry::kAntiShake, false},
    {"double_click_slider", entry::kDoubleClick, true},
    {"pointer_speed_slider", entry::kPointerSpeed, true},
    {"pointer_precision_check", entry::kPointerPrecision, true},
    {"scrolls_page_check", entry::kScrollPage, true},
    {"scroll_speed_slider", entry::kScrollLines, true},
}};

constexpr std::array<const char*, kMouseKeyButtonCount> kKeyNames = {
    "mouse_key_left",    "mouse_key_middle",  "mouse_key_right",   "mouse_key_back",
    "mouse_key_forward", "mouse_key_DPI_loop", "mouse_key_DPI_add", "mouse_key_DPI_sub",
    "keyboard_key_GM",   "mouse_key_M8_key",  "mouse_key_fire_key",
};

constexpr int kKeyRowHeight = 25;
constexpr int kKeyNameWidth = 200;
constexpr int kKeyTextWidth = 180;
constexpr QRgb kKeyNameColour = 0xFFFFFFFF;
constexpr QRgb kKeyTextColour = 0xFF0099FF;

QString Indexed(const char* prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); }

}  // namespace

// What the logic tells the page, on the interface thread.
class CTessarinMouseDevice::Listener : public MouseDeviceListener {
 public:
  explicit Listener(CTessarinMouseDevice& owner) : owner_(owner) {}
  // Called on the worker during its jobs: each goes to the interface thread.
  void OnShowSettings() override {
    Deliver([&owner = owner_] { owner.ShowSettings(); });
  }
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override {
    Deliver([&owner = owner_, delay] { owner.StartTimer(kTimerDeferredTask1, static_cast<int>(delay.count())); });
  }
  void OnNoDeviceHint() override {
    Deliver([&owner = owner_] {
      if (owner.Shell().noDeviceHint) owner.Shell().noDeviceHint();
    });
  }
  void OnUpdatePrompt(uint16_t productId, uint16_t version) override {
    Deliver([&owner = owner_, productId, version] {
      if (owner.Shell().updatePrompt) owner.Shell().updatePrompt(productId, version);
    });
  }
  void OnKeyTablesRead() override {
    Deliver([&owner = owner_] {
      for (int s = 0; s < static_cast<int>(kStageCount); ++s) {
        if (auto* slider = owner.Child<ui::Slider>(Indexed(kDpiSlider, s))) slider->SetRange(kMinDpi, kMaxDpi);
      }
      owner.UpdateKeyCaptions();
      // The key panel shows what the mouse holds for the selected key.
      if (owner.SelectedKey() >= 0) owner.SelectKey(owner.SelectedKey());
    });
  }
  void OnPowerBlock(const BatteryBlock& block) override {
    Deliver([&owner = owner_, block] {
      if (owner.Power()) owner.Power()->UpdatePower(block);
    });
  }
  void OnRestartZoneAnimation() override { owner_.TriggerReactive(); }

 private:
  // The worker is looked up by thread, never through the page's pointer,
  // which the interface thread may be resetting.
  static void Deliver(DeviceWorker::Step call) {
    if (DeviceWorker* worker = DeviceWorker::Current()) worker->Deliver(std::move(call));
    else call();
  }

  CTessarinMouseDevice& owner_;
};

// What the page's panels ask of the device.
class CTessarinMouseDevice::Panels : public profiles::ProfilePanelHost,
                                     public panels::LightPanelListener,
                                     public panels::MacroPanelHost,
                                     public panels::KeySetPanelHost,
                                     public panels::ShootPanelHost {
 public:
  explicit Panels(CTessarinMouseDevice& owner) : owner_(owner) {}
  void SwitchToProfile(const profiles::ProfileChoice& profile) override { owner_.SwitchToProfile(profile.uuid); }
  void ProfileWasReset(const profiles::ProfileChoice& profile) override {
    owner_.SwitchToProfile(profile.uuid);
    if (owner_.Shell().profileReset) owner_.Shell().profileReset();
  }
  // The panel shows the new list already; this page holds no other view of it.
  void ProfileListChanged() override {}
  bool HasDevice() const override { return owner_.logic_->IsConnected(); }
  // While the worker holds the logic, the lighting last shown or asked for.
  profiles::LIGHT_INFO GetLightingEffect() override {
    return owner_.WorkerBusy() ? owner_.shownLight_ : owner_.logic_->ProfileData().GetLightInfo();
  }
  void SetLightingEffect(const profiles::LIGHT_INFO& info) override {
    owner_.shownLight_ = info;
    owner_.Change([&owner = owner_, info] { return owner.logic_->SetLighting(info); },
                  [&owner = owner_] { owner.ApplyLighting(); });
  }
  void ApplySameMode() override {
    if (owner_.Shell().applySameMode) {
      owner_.Shell().applySameMode(owner_.logic_->ProfileData().GetLightInfo(), lighting::kMouseLightingKind);
    }
  }
  // Macro assignments show the macros' names, and the key panel offers the macros.
  void MacroListChanged() override {
    owner_.WhenLogicFree([&owner = owner_] {
      if (auto* panel = owner.KeySetPanel()) panel->FillMacros(owner.MacroNames());
      owner.UpdateKeyCaptions();
    });
  }
  void ApplyKeyAssignment(const keys::KeyAssignment& value) override {
    owner_.WhenLogicFree([&owner = owner_, value] { owner.ApplySelectedKey(value); });
  }
  // On the worker, behind the work under way; the panel hears of the outcome.
  void WriteKeysToDevice(std::function<void(int result)> done) override {
    auto download = std::make_shared<MacroDownload>();
    owner_.OnDevice([&owner = owner_, download] { *download = owner.logic_->WriteKeysAndMacros(); },
                    [&owner = owner_, download, done = std::move(done)] {
                      owner.lastResult_ = download->exchange;
                      owner.UpdateKeyCaptions();
                      if (done) done(download->Code());
                    });
  }
  void WriteRecoilToDevice(std::function<void(bool written)> done) override {
    owner_.Change([&owner = owner_] { return owner.logic_->WriteRecoilData(); },
                  [&owner = owner_, done = std::move(done)] {
                    if (done) done(owner.lastResult_.Ok());
                  });
  }
  // A deleted macro renumbered the keys on disk: the current profile is
  // taken again, so that no later save writes the old numbers back.
  void KeyAssignmentsChanged(const std::vector<std::string>&) override {
    owner_.WhenLogicFree([&owner = owner_] {
      owner.logic_->LoadProfileDocument();
      owner.UpdateKeyCaptions();
      if (owner.SelectedKey() >= 0) owner.SelectKey(owner.SelectedKey());
    });
  }

 private:
  CTessarinMouseDevice& owner_;
};

CTessarinMouseDevice::CTessarinMouseDevice(QWidget* parent)
    : CTessarinUSBDevice(parent),
      listener_(std::make_unique<Listener>(*this)),
      panels_(std::make_unique<Panels>(*this)),
      questions_(std::make_unique<MessageBoxQuestions>(this)) {
  kind_ = hid::kKindMouse;
  SetTypeWord(kMouseTypeWord);
  SetPreviewModes(lighting::kMouseModeEffects);
  logic_ = std::make_unique<MouseDeviceLogic>();
  ConnectLogic();
  // The device routes the events of its own page.
  SetNotifyHandler([this](const ui::Notification& n) { return OnPageEvent(n); });
}

CTessarinMouseDevice::~CTessarinMouseDevice() {
  // The preview thread asks the logic whether the mouse is reachable; the
  // worker runs the logic's exchanges.
  StopLightingThread();
  work_.Stop();
  // The panels are children of the page and go after this body: they must
  // not reach the device any more.
  if (auto* panel = LightingPanel()) panel->SetListener(nullptr);
  if (auto* panel = ProfilePanel()) panel->SetHost(nullptr);
  if (auto* panel = KeySetPanel()) {
    panel->SetHost(nullptr);
    panel->SetPrompts(nullptr);
  }
  if (auto* panel = ShootPanel()) {
    panel->SetHost(nullptr);
    panel->SetPrompts(nullptr, nullptr);
  }
  if (auto* panel = MacroPanel()) {
    panel->StopRecording();
    panel->SetHost(nullptr);
    panel->SetPrompts(nullptr, nullptr);
  }
  // The threads end before anything they could signal goes.
  logic_->CloseNotification(kNotifyCable);
  logic_->CloseNotification(kNotifyReceiver);
}

void CTessarinMouseDevice::UseBackend(hid::HidBackend& backend) {
  const bool lighting = LightingThreadRunning();
  StopLightingThread();
  work_.Reset();
  logic_ = std::make_unique<MouseDeviceLogic>(backend);
  ConnectLogic();
  if (lighting) StartLighting();
}

void CTessarinMouseDevice::ConnectLogic() {
  logic_->SetListener(listener_.get());
  logic_->SetModelIndex(GetModelIndex());
  // The profile panel says which profile is current; without one, the
  // shell's setting or else the kind's list.
  // The worker never reads a control: it takes the identifier noted here.
  logic_->SetProfileIdSource([this] {
    if (DeviceWorker::Current() != nullptr) {
      std::lock_guard lock(profileIdLock_);
      return notedProfileId_;
    }
    NoteProfileId();
    std::lock_guard lock(profileIdLock_);
    return notedProfileId_;
  });
  // Called on a notification thread: only wakes the interface thread, which
  // takes the queued codes from the logic. The threads are stopped before
  // this object goes.
  if (!notificationWake_) {
    notificationWake_ = std::make_unique<ui::ThreadWake>([this] {
      WhenLogicFree([this] { logic_->PumpNotifications(); });
    });
  }
  logic_->SetNotificationSignal([wake = notificationWake_.get()] { wake->Post(); });
}

void CTessarinMouseDevice::NoteProfileId() {
  std::string id;
  if (auto* panel = ProfilePanel()) id = panel->GetCurrentUuid();
  else id = ProfileId().empty() ? SelectedProfileUuid(kMouseTypeWord) : ProfileId();
  std::lock_guard lock(profileIdLock_);
  notedProfileId_ = std::move(id);
}

void CTessarinMouseDevice::OnDevice(DeviceWorker::Step job, DeviceWorker::Step done, DeviceWorker::Step prepare) {
  work_.Post(std::move(job), std::move(done), std::move(prepare));
}

void CTessarinMouseDevice::Change(std::function<DeviceResult()> change, std::function<void()> then) {
  auto result = std::make_shared<DeviceResult>();
  OnDevice([change = std::move(change), result] { *result = change(); },
           [this, result, then = std::move(then)] {
             lastResult_ = *result;
             if (then) then();
           });
}

void CTessarinMouseDevice::WhenLogicFree(std::function<void()> call) { work_.WhenFree(std::move(call)); }

bool CTessarinMouseDevice::SettleDeviceWork(std::chrono::milliseconds limit) { return work_.Settle(limit); }

void CTessarinMouseDevice::AfterDeviceWork(std::function<void()> then) { WhenLogicFree(std::move(then)); }

// The page keeps showing the user's own lighting: the game's mode is only
// on the mouse, and only for the show.
bool CTessarinMouseDevice::ShowGameLighting(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kModeIndexLimit)) return false;
  OnDevice([this, mode] { (void)logic_->ShowLightingMode(static_cast<uint8_t>(mode)); }, nullptr);
  return true;
}

void CTessarinMouseDevice::EndGameLighting() {
  OnDevice([this] { logic_->EndShownMode(); }, nullptr);
}

// A worker while the mouse is attached: the work of an earlier attach
// ends first, and what waited is dropped.
bool CTessarinMouseDevice::AttachCommand(const std::string& path, bool viaReceiver) {
  work_.Restart();
  if (logic_->AttachCommand(path, viaReceiver)) return true;
  work_.Reset();
  return false;
}

void CTessarinMouseDevice::DetachCommand() {
  work_.Reset();
  logic_->DetachCommand();
}

bool CTessarinMouseDevice::OpenNotification(const std::string& path, int kind) {
  return logic_->OpenNotification(path, kind);
}

void CTessarinMouseDevice::CloseNotification(int kind) { logic_->CloseNotification(kind); }

bool CTessarinMouseDevice::ReopenNotification(const std::string& path, int kind) {
  return logic_->ReopenNotification(path, kind);
}

// ---- operations ------------------------------------------------------------------------

profile_panel::CDeviceProfileUI* CTessarinMouseDevice::ProfilePanel() {
  return Child<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"));
}

panels::CLightControlUI* CTessarinMouseDevice::LightingPanel() {
  return Child<panels::CLightControlUI>(QStringLiteral("LightControlItem"));
}

panels::CMacroControlUI* CTessarinMouseDevice::MacroPanel() {
  return Child<panels::CMacroControlUI>(QStringLiteral("MacroControlItem"));
}

panels::CKeySetControlUI* CTessarinMouseDevice::KeySetPanel() {
  return Child<panels::CKeySetControlUI>(QStringLiteral("KeySetControlItem"));
}

panels::CShootControlUI* CTessarinMouseDevice::ShootPanel() {
  return Child<panels::CShootControlUI>(QStringLiteral("ShootControlItem"));
}

std::vector<std::string> CTessarinMouseDevice::MacroNames() {
  std::vector<std::string> names;
  macros::MacroStore store(GetUserFolder());
  for (const macros::MacroEntry& entry : store.LoadList()) names.push_back(entry.name);
  return names;
}

void CTessarinMouseDevice::ApplySelectedKey(const keys::KeyAssignment& value) {
  const int key = SelectedKey();
  if (key < 0) return;
  lastResult_ = logic_->SetKeyAssignment(static_cast<size_t>(key), value);
  UpdateKeyCaptions();
}

void CTessarinMouseDevice::InitPanels() {
  if (auto* panel = ProfilePanel()) {
    panel->SetDeviceType(hid::kKindMouse);
    panel->SetFolders(GetUserFolder(), GetDefaultDocumentPath());
    panel->SetHost(panels_.get());
    panel->InitProfileList();
    panel->SelectTab(profile_panel::kTabLighting);
    SetProfileId(panel->GetCurrentUuid());
  }
  if (auto* panel = LightingPanel()) {
    panel->SetLightingKind(lighting::kMouseLightingKind);
    panel->SetListener(panels_.get());
  }
  if (auto* panel = KeySetPanel()) {
    panel->SetHost(panels_.get());
    panel->SetPrompts(questions_.get());
    panel->SetDeviceKind(hid::kKindMouse);
    panel->FillMacros(MacroNames());
    panel->ResetControls();
  }
  if (auto* panel = MacroPanel()) {
    panel->SetFolder(GetUserFolder());
    panel->SetHost(panels_.get());
    panel->SetPrompts(questions_.get(), nullptr);
    panel->InitMacroList();
  }
}

void CTessarinMouseDevice::SwitchToProfile(const std::string& uuid) {
  WhenLogicFree([this, uuid] {
    SetProfileId(uuid);
    logic_->LoadProfileDocument();
    ShowSettings();
    ApplyLighting();
    if (!logic_->SettingsRead()) return;
    Change([this] { return logic_->WriteSettings(0, 0); }, [this] {
      ShowSettings();
      ApplyLighting();
    });
  });
}

void CTessarinMouseDevice::InitRecoilPanel() {
  if (auto* panel = ShootPanel()) {
    panel->SetHost(panels_.get());
    panel->SetPrompts(questions_.get(), nullptr);
    panel->SetFolders(GetUserFolder(), GetDefaultFolder());
    panel->InitShootPanel();
    panel->SelectGun(0);
    panel->SelectShot(0);
  }
}

void CTessarinMouseDevice::InitPage() {
  for (int part = 0; part < InitPageParts(); ++part) InitPagePart(part);
}

void CTessarinMouseDevice::InitPagePart(int part) {
  if (part == 0) {
    CTessarinUSBDevice::InitPage();
    InitPanels();
    return;
  }
  if (part == 1) {
    InitRecoilPanel();
    return;
  }
  for (int s = 0; s < static_cast<int>(kStageCount); ++s) {
    if (auto* slider = Child<ui::Slider>(Indexed(kDpiSlider, s))) slider->SetRange(kMinDpi, kMaxDpi);
    if (auto* edit = Child<ui::Edit>(Indexed(kDpiEdit, s))) edit->SetEnabled(false);
  }
  SetFunctionPage(GetFunctionPage());
  ShowSleepOptions(false);
  LoadLighting();
  // Without a mouse the page shows the profile's lighting all the same.
  logic_->LoadProfileDocument();
  if (auto* panel = LightingPanel()) panel->ShowLightInfo(logic_->ProfileData().GetLightInfo());
  ApplyLighting();
}

// The page shows the profile's values at once and the mouse's when the
// worker has read them: tables, profile document, settings record, link.
void CTessarinMouseDevice::OnConnected() {
  auto linked = std::make_shared<bool>(false);
  OnDevice(
      [this, linked] {
        logic_->ReadDeviceTables(0);
        logic_->LoadProfileDocument();
        logic_->ReadSettings();
        *linked = logic_->ViaReceiver() && logic_->CheckLink();
      },
      [this, linked] {
        ShowSleepOptions(*linked);
        ShowSettings();
        ApplyLighting();
        StartLighting();
      },
      [this] {
        LoadLighting();
        NoteProfileId();
        logic_->LoadProfileDocument();
        ShowSettings();
      });
}

void CTessarinMouseDevice::StartLighting() {
  // Both run on the preview thread, which is stopped before the logic goes
  // (the destructor, UseBackend).
  StartLightingThread([this] { return logic_->IsConnected(); },
                      [this] { return logic_->Transport().IsThreadPaused(); });
}

void CTessarinMouseDevice::DeferredTask1() {
  OnDevice([this] { logic_->DeferredTask1(); },
                [this] {
                  ShowSettings();
                  ApplyLighting();
                },
                [this] { NoteProfileId(); });
}

// The power display hears of the block through the listener.
void CTessarinMouseDevice::ReadBattery() {
  OnDevice([this] { (void)logic_->ReadBattery(); }, nullptr);
}

bool CTessarinMouseDevice::CheckLink() { return logic_->CheckLink(); }

void CTessarinMouseDevice::AwaitLinkThenReadBattery(int checks, std::chrono::milliseconds interval) {
  OnDevice(
      [this, checks, interval] {
        DeviceWorker* worker = DeviceWorker::Current();
        for (int check = 0; check < checks && !logic_->CheckLink(); ++check) {
          // Without a worker nothing waits; a worker being stopped ends the wait.
          if (worker == nullptr || !worker->Sleep(interval)) break;
        }
        (void)logic_->ReadBattery();
      },
      nullptr);
}

void CTessarinMouseDevice::CheckLinkThen(std::function<void(bool linked)> then) {
  auto linked = std::make_shared<bool>(false);
  OnDevice([this, linked] { *linked = logic_->CheckLink(); },
           [linked, then = std::move(then)] {
             if (then) then(*linked);
           });
}

bool CTessarinMouseDevice::LoadSettingsToPage() {
  WhenLogicFree([this] {
    logic_->LoadProfileDocument();
    ShowSettings();
  });
  return true;
}

int CTessarinMouseDevice::WriteSettings(int profile, uint8_t firstByte) {
  lastResult_ = logic_->WriteSettings(profile, firstByte);
  return lastResult_.Ok() ? 1 : 0;
}

void CTessarinMouseDevice::LoadLighting() {
  // The mode codes are the worker's too (the settings record carries them).
  if (WorkerBusy()) {
    WhenLogicFree([this] { LoadLighting(); });
    return;
  }
  logic_->LoadLighting();
  modeList_ = LoadModeList(profiles::kMouseLightingIndex);
  if (auto* panel = LightingPanel()) panel->FillModes(modeList_);
}

std::vector<profiles::LIGHT_EFFECT_STEP> CTessarinMouseDevice::SequenceOf(uint8_t mode) {
  return SequenceForMode(mode, modeList_, logic_->ProfileData().GetLightEffects());
}

int CTessarinMouseDevice::ApplyLighting() {
  const profiles::LIGHT_INFO info = logic_->ProfileData().GetLightInfo();
  Preview().Apply(info, ZoneRecords(), SequenceOf(info.mode));
  UpdateLogoCaption();
  if (!PreviewAnimating()) ShowStillLighting();
  if (Shell().lightingApplied) Shell().lightingApplied();
  return 1;
}

void CTessarinMouseDevice::Refresh() {
  if (!LightingControl()) return;
  CTessarinUSBDevice::Refresh();
  if (logoZone_ < 0) return;
  ui::Control* logo = LogoPicture();
  if (logo == nullptr || !logo->IsVisible()) return;
  const ZoneColour colour = GetZoneColour(logoZone_);
  if (auto* button = dynamic_cast<ui::CDeviceKeyButtonUI*>(logo)) {
    PaintZone(*button, colour);
  } else {
    logo->SetBkColour(lighting::PaintedArgb(colour));
  }
}

ui::Control* CTessarinMouseDevice::LogoPicture() {
  // Kept once found: the refresh asks for it at every frame.
  if (!logo_) logo_ = Child<ui::Control>(QString::fromLatin1(kLogoPictureName));
  return logo_;
}

void CTessarinMouseDevice::UpdateLogoCaption() {
  ui::Control* logo = LogoPicture();
  if (logo == nullptr) return;
  ui::UiContext* context = Context();
  auto text = [context](const QString& key) { return context ? context->Text(key) : key; };
  QString modeName;
  // A mode index from a document or the mouse may name no mode: no name then.
  if (const lighting::LightMode* mode = modeList_.At(logic_->ProfileData().GetLightInfo().mode)) {
    modeName = QString::fromStdString(mode->name);
    if (!mode->downloaded) modeName = text(modeName);
  }
  logo->SetToolTip(QStringLiteral("Logo\n") + text(QStringLiteral("Light_Set")) + QStringLiteral("\n") +
                   text(QStringLiteral("Overall_Light_Set")) + modeName);
}

void CTessarinMouseDevice::LoadProfileDocument() {
  WhenLogicFree([this] { logic_->LoadProfileDocument(); });
}

void CTessarinMouseDevice::SaveProfile() {
  WhenLogicFree([this] {
    if (!logic_->SaveProfile()) trace::Line("mouse page: the profile document was not written");
  });
}

void CTessarinMouseDevice::SetModelIndex(int index) {
  CTessarinUSBDevice::SetModelIndex(index);
  WhenLogicFree([this, index] { logic_->SetModelIndex(index); });
}

void CTessarinMouseDevice::SetFunctionPage(int pageType) {
  CTessarinUSBDevice::SetFunctionPage(pageType);
  if (auto* tip = Child<ui::Control>(QStringLiteral("device_tishi_info"))) tip->SetVisible(false);
}

void CTessarinMouseDevice::SelectKey(int keyIndex) {
  CTessarinUSBDevice::SelectKey(keyIndex);
  for (int k = 0; k < KeyCount(); ++k) {
    if (ui::CDeviceKeyButtonUI* button = KeyButton(k)) button->ShowKeySet(k == keyIndex);
  }
  WhenLogicFree([this, keyIndex] {
    auto* panel = KeySetPanel();
    if (panel == nullptr) return;
    const keys::KeyList list = logic_->KeyList();
    const bool known = keyIndex >= 0 && keyIndex < static_cast<int>(list.size());
    panel->SetVisible(known);
    if (known) panel->SetKey(list[static_cast<size_t>(keyIndex)].current, list[static_cast<size_t>(keyIndex)].defaultValue);
  });
}

void CTessarinMouseDevice::WithDocumentKeys(std::function<void(std::optional<keys::KeyList>)> then) {
  // The document is the logic's: read it once the worker has let go.
  WhenLogicFree([this, then = std::move(then)] {
    const std::string path = logic_->CurrentDocumentPath();
    if (path.empty() || profiles::LoadJsonDocument(path).isNull()) return then(std::nullopt);
    profiles::CMouseProfiledata document;
    document.SetDeviceIndex(logic_->ProfileData().GetDeviceIndex());
    if (document.LoadDevice(path).isNull()) return then(std::nullopt);
    then(document.GetKeyList());
  });
}

// ---- the page from the settings -------------------------------------------------------------

void CTessarinMouseDevice::ShowStageDpi(int stage, int dpi) {
  if (auto* slider = Child<ui::Slider>(Indexed(kDpiSlider, stage))) slider->SetValue(dpi);
  if (auto* edit = Child<ui::Edit>(Indexed(kDpiEdit, stage))) edit->SetText(QString::number(dpi));
}

void CTessarinMouseDevice::SelectOption(const QString& prefix, int choice, int count) {
  for (int n = 0; n < count; ++n) {
    if (auto* option = Child<ui::Option>(prefix + QString::number(n))) option->SetSelected(n == choice, false);
  }
}

void CTessarinMouseDevice::SelectCombo(const QString& name, int value) {
  if (auto* combo = Child<ui::Combo>(name)) combo->SelectItem(combo->FindUserData(QString::number(value)), false);
}

void CTessarinMouseDevice::ApplyStageEnableRule() {
  int set = 0;
  for (int s = 0; s < static_cast<int>(kStageCount); ++s) {
    if (auto* check = Child<ui::CheckBox>(Indexed(kEnableCheck, s)); check && check->IsSelected()) ++set;
  }
  for (int s = 0; s < static_cast<int>(kStageCount); ++s) {
    auto* check = Child<ui::CheckBox>(Indexed(kEnableCheck, s));
    if (check == nullptr) continue;
    // The last stage switched on cannot be switched off.
    check->SetEnabled(!(set == 1 && check->IsSelected()));
    if (auto* layout = Child<ui::Control>(Indexed(kStageLayout, s))) layout->SetEnabled(check->IsSelected());
  }
}

void CTessarinMouseDevice::ShowSettings() {
  const std::vector<DPI_STAGE>& stages = logic_->Stages();
  for (int s = 0; s < static_cast<int>(kStageCount); ++s) {
    const DPI_STAGE& stage = stages[static_cast<size_t>(s)];
    if (auto* check = Child<ui::CheckBox>(Indexed(kEnableCheck, s))) check->SetSelected(stage.enabled != 0, false);
    ShowStageDpi(s, logic_->StageDpi(s));
    if (auto* colour = Child<ui::Control>(Indexed(kColourOption, s))) {
      colour->SetBkColour(qRgba(stage.red, stage.green, stage.blue, 0xFF));
    }
  }
  SelectOption(QString::fromLatin1(kSelectCheck), logic_->ActiveStage(), static_cast<int>(kStageCount));
  ApplyStageEnableRule();

  // The model's choices show; the page has options for the most any model offers.
  const int offered = logic_->ReportRateChoices();
  for (int n = 0; n < kReportRateChoices; ++n) {
    if (auto* option = Child<ui::Control>(Indexed(kRateOption, n))) option->SetVisible(n < offered);
  }
  const int rate = logic_->ReportRateChoice();
  SelectOption(QString::fromLatin1(kRateOption), rate, kReportRateChoices);
  if (auto* slider = Child<ui::Slider>(QStringLiteral("polling_rate_slider"))) {
    // A skin's slider runs over the choices shown, so that its end is the last of them.
    slider->SetRange(0, offered - 1);
    slider->SetValue(rate);
  }

  const MOUSE_SYSTEM_STAGES& system = logic_->SystemStages();
  for (const OptionEntry& option : kOptionEntries) {
    SelectOption(QString::fromLatin1(option.prefix), SystemStageEntry(system, option.entry), option.choices);
  }
  for (const ValueEntry& value : kValueEntries) {
    const int v = SystemStageEntry(system, value.entry);
    const QString name = QString::fromLatin1(value.name);
    if (Child<ui::Combo>(name) != nullptr) {
      SelectCombo(name, v);
    } else if (auto* slider = Child<ui::Slider>(name)) {
      slider->SetValue(v);
    } else if (auto* check = Child<ui::CheckBox>(name)) {
      check->SetSelected(v != 0, false);
    }
  }
  shownLight_ = logic_->ProfileData().GetLightInfo();
  sensor_ = logic_->Sensor();
  if (auto* panel = LightingPanel()) panel->ShowLightInfo(shownLight_);
  UpdateKeyCaptions();
}

void CTessarinMouseDevice::UpdateSleepOptions() {
  CheckLinkThen([this](bool linked) { ShowSleepOptions(linked); });
}

void CTessarinMouseDevice::ShowSleepOptions(bool shown) {
  for (const char* name : {"deep_sleep_Layout", "deep_sleep_Layout1"}) {
    if (auto* layout = Child<ui::Control>(QString::fromLatin1(name))) layout->SetVisible(shown);
  }
}

void CTessarinMouseDevice::ReapplyTexts() {
  CTessarinUSBDevice::ReapplyTexts();
  WhenLogicFree([this] {
    UpdateKeyCaptions();
    UpdateLogoCaption();
  });
}

void CTessarinMouseDevice::UpdateKeyCaptions() {
  const std::vector<keys::KeyRecord> keyList = logic_->ProfileData().GetKeyList();
  std::vector<std::string> macroNames;
  if (auto* panel = MacroPanel()) {
    for (const macros::MacroEntry& entry : panel->Store().List()) macroNames.push_back(entry.name);
  }
  ui::UiContext* context = Context();
  auto text = [context](const QString& key) { return context ? context->Text(key) : key; };
  const keys::TextLookup lookup = [&](std::string_view id) {
    return text(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()))).toStdString();
  };
  auto* list = Child<ui::List>(QStringLiteral("device_setkeyinfo_list"));
  for (int k = 0; k < kMouseKeyButtonCount && k < static_cast<int>(keyList.size()); ++k) {
    ui::CDeviceKeyButtonUI* button = KeyButton(k);
    if (button == nullptr) continue;
    const QString name = text(QString::fromLatin1(kKeyNames[static_cast<size_t>(k)]));
    const QString assignment =
        QString::fromStdString(keys::AssignmentDisplayText(keyList[static_cast<size_t>(k)].current, macroNames, lookup));
    button->SetToolTip(name + QStringLiteral("\n") + assignment);
    if (list == nullptr) continue;
    while (list->Count() <= k) {
      auto* row = new ui::HorizontalLayout;
      row->SetFixedHeight(kKeyRowHeight);
      auto* keyName = new ui::Label;
      keyName->SetFixedWidth(kKeyNameWidth);
      keyName->SetTextColour(kKeyNameColour);
      auto* keyText = new ui::Label;
      keyText->SetFixedWidth(kKeyTextWidth);
      keyText->SetTextColour(kKeyTextColour);
      keyText->SetAttribute(QStringLiteral("endellipsis"), QStringLiteral("true"));
      row->Add(keyName);
      row->Add(keyText);
      row->SetVisible(false);
      row->SetEnabled(false);
      list->Add(row);
    }
    auto* row = dynamic_cast<ui::Container*>(list->ItemAt(k));
    if (row == nullptr || row->Count() < 2) continue;
    row->ItemAt(0)->SetText(name);
    row->ItemAt(1)->SetText(assignment);
    // A row shows while its key's button does.
    row->SetVisible(button->IsVisible());
    row->SetEnabled(button->IsVisible());
  }
}

void CTessarinMouseDevice::SetStageColour(int stage, QRgb colour) {
  Change([this, stage, colour] {
    return logic_->SetStageColour(stage, static_cast<uint8_t>(qRed(colour)), static_cast<uint8_t>(qGreen(colour)),
                                  static_cast<uint8_t>(qBlue(colour)));
  });
  if (auto* option = Child<ui::Control>(Indexed(kColourOption, stage))) option->SetBkColour(colour | 0xFF000000u);
}

void CTessarinMouseDevice::ShowSettingTab(int page) {
  if (auto* tabs = Child<ui::TabLayout>(QStringLiteral("mouse_device_seting_layout"))) {
    tabs->SelectItem(page >= 0 && page < tabs->Count() ? page : 0);
  }
  auto* options = Child<ui::Container>(QStringLiteral("mouse_option_layout"));
  if (options == nullptr) return;
  const QString wanted = Indexed(kSettingOption, page);
  for (int i = 0; i < options->Count(); ++i) {
    auto* option = dynamic_cast<ui::Option*>(options->ItemAt(i));
    if (option == nullptr || option->ClassName() != QStringLiteral("OptionUI")) continue;
    option->SetSelected(option->Name() == wanted, false);
  }
}

// ---- page events -------------------------------------------------------------------------------

bool CTessarinMouseDevice::OnPageEvent(const ui::Notification& n) {
  if (n.type == QStringLiteral("timer") && n.sender == this) {
    if (n.wParam == kTimerDeferredTask1) {
      StopTimer(kTimerDeferredTask1);
      DeferredTask1();
      return true;
    }
    return false;
  }
  if (n.sender == nullptr || n.sender == this) return false;
  const std::string name = n.sender->Name().toStdString();
  return OnStageEvent(n, name) || OnOptionEvent(n, name) || OnValueEvent(n, name);
}

bool CTessarinMouseDevice::OnStageEvent(const ui::Notification& n, const std::string& name) {
  const QString& type = n.type;
  if (const auto s = ui::MatchIndexed(name, kDpiSlider); s && *s < static_cast<int>(kStageCount)) {
    auto* slider = dynamic_cast<ui::Slider*>(n.sender);
    if (slider == nullptr) return false;
    const DpiSensor sensor = sensor_;
    if (type == QStringLiteral("movevaluechanged")) {
      // The edit follows the drag; nothing is written until the slider is let go.
      const std::optional<uint16_t> code = DpiToCode(sensor, slider->Value());
      if (auto* edit = Child<ui::Edit>(Indexed(kDpiEdit, *s))) {
        edit->SetText(QString::number(code ? CodeToDpi(sensor, *code) : NormaliseDpi(slider->Value())));
      }
      return true;
    }
    if (type != QStringLiteral("valuechanged")) return false;
    Change([this, stage = *s, dpi = slider->Value()] { return logic_->SetStageDpi(stage, dpi); },
           [this, stage = *s] { ShowStageDpi(stage, logic_->StageDpi(stage)); });
    return true;
  }
  if (const auto s = ui::MatchIndexed(name, kDpiEdit); s && *s < static_cast<int>(kStageCount)) {
    auto* edit = dynamic_cast<ui::Edit*>(n.sender);
    if (edit == nullptr) return false;
    if (type == QStringLiteral("click")) {
      // Opened for typing; this stage becomes the active one, on the page
      // and on the mouse, as a click on its radio makes it, and every stage
      // takes its slider's value.
      edit->SetEnabled(true);
      edit->SelectAll();
      SelectOption(QString::fromLatin1(kSelectCheck), *s, static_cast<int>(kStageCount));
      std::vector<std::optional<int>> sliderValues(kStageCount);
      for (int i = 0; i < static_cast<int>(kStageCount); ++i) {
        if (auto* slider = Child<ui::Slider>(Indexed(kDpiSlider, i))) sliderValues[static_cast<size_t>(i)] = slider->Value();
      }
      Change([this, stage = *s, sliderValues] {
        DeviceResult result = logic_->SetActiveStage(stage);
        std::vector<DPI_STAGE> stages = logic_->Stages();
        const DpiSensor sensor = logic_->Sensor();
        for (size_t i = 0; i < kStageCount; ++i) {
          const std::optional<uint16_t> code = sliderValues[i] ? DpiToCode(sensor, *sliderValues[i]) : std::nullopt;
          if (code) stages[i].x = *code;
        }
        // Without the information block no value can be coded: nothing is sent.
        if (sensor.known) result = logic_->SetStages(stages);
        return result;
      });
      return true;
    }
    if (type != QStringLiteral("killfocus")) return false;
    Change([this, stage = *s, dpi = edit->Text().trimmed().toInt()] { return logic_->SetStageDpi(stage, dpi); },
           [this, stage = *s] { ShowStageDpi(stage, logic_->StageDpi(stage)); });
    edit->SetEnabled(false);
    return true;
  }
  if (const auto s = ui::MatchIndexed(name, kEnableCheck); s && *s < static_cast<int>(kStageCount)) {
    if (type != QStringLiteral("selectchanged")) return type == QStringLiteral("click");
    auto* check = dynamic_cast<ui::CheckBox*>(n.sender);
    if (check == nullptr) return false;
    ApplyStageEnableRule();
    Change([this, stage = *s, on = check->IsSelected()] { return logic_->SetStageEnabled(stage, on); });
    return true;
  }
  if (const auto s = ui::MatchIndexed(name, kSelectCheck); s && *s < static_cast<int>(kStageCount)) {
    auto* option = dynamic_cast<ui::Option*>(n.sender);
    if (type == QStringLiteral("selectchanged") && option && option->IsSelected()) {
      Change([this, stage = *s] { return logic_->SetActiveStage(stage); });
      return true;
    }
    if (type == QStringLiteral("click") && Shell().openStageColour) Shell().openStageColour(*s);
    return type == QStringLiteral("click") || type == QStringLiteral("selectchanged");
  }
  if (const auto s = ui::MatchIndexed(name, kColourOption); s && *s < static_cast<int>(kStageCount)) {
    if (type != QStringLiteral("click")) return false;
    if (Shell().openStageColour) Shell().openStageColour(*s);
    return true;
  }
  if (const auto s = ui::MatchIndexed(name, kNumraEdit); s && type == QStringLiteral("killfocus")) {
    auto* edit = dynamic_cast<ui::Edit*>(n.sender);
    if (edit == nullptr) return false;
    const int value = std::clamp(edit->Text().trimmed().toInt(), kMinNumraDpi, kMaxNumraDpi);
    edit->SetText(QString::number(value));
    if (auto* slider = Child<ui::Slider>(Indexed(kNumraSlider, *s))) slider->SetValue(value);
    return true;
  }
  return false;
}

bool CTessarinMouseDevice::OnOptionEvent(const ui::Notification& n, const std::string& name) {
  auto* option = dynamic_cast<ui::Option*>(n.sender);
  const bool chosen = n.type == QStringLiteral("selectchanged") && option != nullptr && option->IsSelected();
  if (const auto page = ui::MatchIndexed(name, kSettingOption)) {
    if (n.type != QStringLiteral("click") && n.type != QStringLiteral("selectchanged")) return false;
    ShowSettingTab(*page);
    return true;
  }
  if (const auto choice = ui::MatchIndexed(name, kRateOption)) {
    if (chosen) Change([this, rate = static_cast<uint16_t>(*choice)] { return logic_->SetReportRate(rate); });
    return chosen || n.type == QStringLiteral("click");
  }
  for (const OptionEntry& entry : kOptionEntries) {
    const auto choice = ui::MatchIndexed(name, entry.prefix);
    if (!choice) continue;
    if (chosen) {
      Change([this, index = entry.entry, value = static_cast<uint16_t>(*choice)] {
        return logic_->SetSystemStage(index, value);
      });
    }
    return chosen || n.type == QStringLiteral("click");
  }
  return false;
}

bool CTessarinMouseDevice::OnValueEvent(const ui::Notification& n, const std::string& name) {
  if (name == "polling_rate_slider") {
    if (n.type != QStringLiteral("valuechanged")) return false;
    auto* slider = dynamic_cast<ui::Slider*>(n.sender);
    if (slider == nullptr) return false;
    Change([this, choice = static_cast<uint16_t>(slider->Value())] {
      MOUSE_SYSTEM_STAGES system = logic_->SystemStages();
      SystemStageEntry(system, logic_->ReportRateEntryIndex()) = choice;
      SystemStageEntry(system, entry::kReportRate) = choice;
      return logic_->SetSystemStages(system);
    });
    return true;
  }
  for (const ValueEntry& value : kValueEntries) {
    if (!ui::SameName(name, value.name)) continue;
    std::optional<int> v;
    if (auto* combo = dynamic_cast<ui::Combo*>(n.sender); combo && n.type == QStringLiteral("itemselect")) {
      const ui::Combo::Item* item = combo->ItemAt(combo->CurrentIndex());
      if (item) v = item->userData.toInt();
    } else if (auto* slider = dynamic_cast<ui::Slider*>(n.sender); slider && n.type == QStringLiteral("valuechanged")) {
      v = slider->Value();
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(n.sender);
               check && n.type == QStringLiteral("selectchanged")) {
      v = check->IsSelected() ? 1 : 0;
    }
    if (!v) return false;
    const auto stored = static_cast<uint16_t>(std::clamp(*v, 0, 0xFFFF));
    if (value.storedOnly) {
      WhenLogicFree([this, index = value.entry, stored] {
        if (!logic_->StoreSystemStage(index, stored)) trace::Line("mouse page: the setting was not saved");
      });
    } else {
      Change([this, index = value.entry, stored] { return logic_->SetSystemStage(index, stored); });
    }
    return true;
  }
  return false;
}

void RegisterDeviceControls(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("TessarinUSBDevice"), ui::MakeControl<CTessarinUSBDevice>());
  factory.Register(QStringLiteral("TessarinMouseDevice"), ui::MakeControl<CTessarinMouseDevice>());
  factory.Register(QStringLiteral("TessarinMousePadDevice"), ui::MakeControl<CTessarinMousePadDevice>());
  factory.Register(QStringLiteral("TessarinHS6533Device"), ui::MakeControl<CTessarinHS6533Device>());
  factory.Register(QStringLiteral("TessarinKeyboardDevice"), ui::MakeControl<CTessarinKeyboardDevice>());
  factory.Register(QStringLiteral("CDPIEditUI"), ui::MakeControl<ui::CDPIEditUI>());
  profile_panel::RegisterProfilePanel(factory);
  panels::RegisterPanelControls(factory);
}

}  // namespace zintor::devices

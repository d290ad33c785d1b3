#include "shell/pages/mouse_pad_device_page.h"

#include "lighting/lighting_kind.h"
#include "profiles/profile_panel_actions.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/light_panel_listener.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/container.h"
#include "shell/ui/thread_wake.h"

namespace zintor::devices {
namespace {

// The pages of the pad's "device_function_switch".
constexpr int kLightingTab = 0;
constexpr int kNothingHereTab = 1;
constexpr int kAboutTab = 2;
// The shell's page types that have a tab of their own on the pad.
constexpr int kPageLighting = 1;
constexpr int kPageAbout = 9;

// How long the shell's write may wait for the work under way.
constexpr std::chrono::seconds kSettleLimit{10};

}  // namespace

// What the logic tells the page. Called on the worker during its jobs:
// each goes to the interface thread.
class CTessarinMousePadDevice::Listener : public MousePadDeviceListener {
 public:
  explicit Listener(CTessarinMousePadDevice& owner) : owner_(owner) {}
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override {
    Deliver([&owner = owner_, delay] { owner.StartTimer(kTimerDeferredTask1, static_cast<int>(delay.count())); });
  }
  void OnPowerBlock(const BatteryBlock& block) override {
    Deliver([&owner = owner_, block] {
      if (owner.Power()) owner.Power()->UpdatePower(block);
    });
  }

 private:
  static void Deliver(DeviceWorker::Step call) {
    if (DeviceWorker* worker = DeviceWorker::Current()) worker->Deliver(std::move(call));
    else call();
  }

  CTessarinMousePadDevice& owner_;
};

// What the page's panels ask of the pad.
class CTessarinMousePadDevice::Panels : public profiles::ProfilePanelHost, public panels::LightPanelListener {
 public:
  explicit Panels(CTessarinMousePadDevice& owner) : owner_(owner) {}
  void SwitchToProfile(const profiles::ProfileChoice& profile) override { owner_.SwitchToProfile(profile.uuid); }
  void ProfileWasReset(const profiles::ProfileChoice& profile) override { owner_.SwitchToProfile(profile.uuid); }
  void ProfileListChanged() override {}
  bool HasDevice() const override { return owner_.logic_->IsConnected(); }
  // While the worker holds the logic, the lighting last shown or asked for.
  profiles::LIGHT_INFO GetLightingEffect() override {
    return owner_.work_.LogicBusy() ? owner_.shownLight_ : owner_.logic_->ProfileData().GetLightInfo();
  }
  void SetLightingEffect(const profiles::LIGHT_INFO& info) override {
    owner_.shownLight_ = info;
    owner_.Change([&owner = owner_, info] { return owner.logic_->SetLighting(info); },
                  [&owner = owner_] { owner.ApplyLighting(); });
  }
  void ApplySameMode() override {
    if (owner_.Shell().applySameMode) {
      owner_.Shell().applySameMode(owner_.logic_->ProfileData().GetLightInfo(), lighting::kMousePadLightingKind);
    }
  }

 private:
  CTessarinMousePadDevice& owner_;
};

CTessarinMousePadDevice::CTessarinMousePadDevice(QWidget* parent)
    : CTessarinUSBDevice(parent), listener_(std::make_unique<Listener>(*this)), panels_(std::make_unique<Panels>(*this)) {
  kind_ = hid::kKindMousePad;
  SetTypeWord(kMousePadTypeWord);
  SetPreviewModes(lighting::kPadModeEffects);
  logic_ = std::make_unique<MousePadDeviceLogic>();
  // Until the shell says otherwise, the pad's own row of the presentation table.
  CTessarinUSBDevice::SetModelIndex(logic_->GetModelIndex());
  ConnectLogic();
  SetNotifyHandler([this](const ui::Notification& n) { return OnPageEvent(n); });
}

CTessarinMousePadDevice::~CTessarinMousePadDevice() {
  // The preview thread asks the logic whether the pad is reachable; the
  // worker runs the logic's exchanges.
  StopLightingThread();
  work_.Stop();
  if (auto* panel = LightingPanel()) panel->SetListener(nullptr);
  if (auto* panel = ProfilePanel()) panel->SetHost(nullptr);
  logic_->CloseNotification(kNotifyCable);
}

void CTessarinMousePadDevice::UseBackend(hid::HidBackend& backend) {
  const bool lighting = LightingThreadRunning();
  StopLightingThread();
  work_.Reset();
  logic_->CloseNotification(kNotifyCable);
  logic_ = std::make_unique<MousePadDeviceLogic>(backend);
  ConnectLogic();
  if (lighting) StartLighting();
}

void CTessarinMousePadDevice::ConnectLogic() {
  logic_->SetListener(listener_.get());
  logic_->SetModelIndex(GetModelIndex());
  // The worker never reads a control: it takes the identifier noted here.
  logic_->SetProfileIdSource([this] {
    if (DeviceWorker::Current() == nullptr) NoteProfileId();
    std::lock_guard lock(profileIdLock_);
    return notedProfileId_;
  });
  // Called on the notification thread: only wakes the interface thread.
  if (!notificationWake_) {
    notificationWake_ = std::make_unique<ui::ThreadWake>([this] {
      work_.WhenFree([this] { logic_->PumpNotifications(); });
    });
  }
  logic_->SetNotificationSignal([wake = notificationWake_.get()] { wake->Post(); });
}

void CTessarinMousePadDevice::NoteProfileId() {
  std::string id;
  if (auto* panel = ProfilePanel()) id = panel->GetCurrentUuid();
  else id = ProfileId().empty() ? SelectedProfileUuid(kMousePadTypeWord) : ProfileId();
  std::lock_guard lock(profileIdLock_);
  notedProfileId_ = std::move(id);
}

void CTessarinMousePadDevice::Change(std::function<DeviceResult()> change, std::function<void()> then) {
  auto result = std::make_shared<DeviceResult>();
  work_.Post([change = std::move(change), result] { *result = change(); },
             [this, result, then = std::move(then)] {
               lastResult_ = *result;
               if (then) then();
             },
             [this] { NoteProfileId(); });
}

// A worker while the pad is attached: the work of an earlier attach ends
// first, and what waited is dropped.
bool CTessarinMousePadDevice::AttachCommand(const std::string& path, bool viaReceiver) {
  (void)viaReceiver;  // the pad has no receiver
  work_.Restart();
  if (logic_->AttachCommand(path, false)) return true;
  work_.Reset();
  return false;
}

void CTessarinMousePadDevice::DetachCommand() {
  work_.Reset();
  logic_->DetachCommand();
}

bool CTessarinMousePadDevice::SettleDeviceWork(std::chrono::milliseconds limit) { return work_.Settle(limit); }

void CTessarinMousePadDevice::AfterDeviceWork(std::function<void()> then) { work_.WhenFree(std::move(then)); }

bool CTessarinMousePadDevice::OpenNotification(const std::string& path, int kind) {
  (void)kind;
  return logic_->OpenNotification(path, kNotifyCable);
}

void CTessarinMousePadDevice::CloseNotification(int kind) {
  (void)kind;
  logic_->CloseNotification(kNotifyCable);
}

// ---- panels ----------------------------------------------------------------------------

profile_panel::CDeviceProfileUI* CTessarinMousePadDevice::ProfilePanel() {
  return Child<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"));
}

panels::CLightControlUI* CTessarinMousePadDevice::LightingPanel() {
  return Child<panels::CLightControlUI>(QStringLiteral("LightControlItem"));
}

void CTessarinMousePadDevice::InitPanels() {
  if (auto* panel = ProfilePanel()) {
    panel->SetDeviceType(hid::kKindMousePad);
    panel->SetFolders(GetUserFolder(), GetDefaultDocumentPath());
    panel->SetHost(panels_.get());
    panel->InitProfileList();
    panel->SelectTab(profile_panel::kTabLighting);
    SetProfileId(panel->GetCurrentUuid());
  }
  if (auto* panel = LightingPanel()) {
    panel->SetLightingKind(lighting::kMousePadLightingKind);
    panel->SetListener(panels_.get());
  }
}

void CTessarinMousePadDevice::SwitchToProfile(const std::string& uuid) {
  work_.WhenFree([this, uuid] {
    SetProfileId(uuid);
    logic_->LoadProfileDocument();
    ApplyLighting();
    ShowSettings();
    if (!logic_->IsConnected()) return;
    Change([this] { return logic_->WriteSettings(0); }, [this] { ShowSettings(); });
  });
}

// ---- operations ------------------------------------------------------------------------

void CTessarinMousePadDevice::InitPage() {
  CTessarinUSBDevice::InitPage();
  // The pad's thread counts its passes, not the clock.
  Preview().SetTickEveryRound(true);
  InitPanels();
  SetFunctionPage(GetFunctionPage());
  LoadLighting();
  logic_->LoadProfileDocument();
  ShowSettings();
  ApplyLighting();
}

// The page shows the profile's values at once and the pad's when the
// worker has read its information block.
void CTessarinMousePadDevice::OnConnected() {
  auto result = std::make_shared<DeviceResult>();
  work_.Post([this, result] { *result = logic_->OnConnected(); },
             [this, result] {
               lastResult_ = *result;
               LoadSettingsToPage();
               ShowSettings();
               StartLighting();
             },
             [this] {
               NoteProfileId();
               logic_->LoadProfileDocument();
               ShowSettings();
             });
}

void CTessarinMousePadDevice::StartLighting() {
  Preview().SetTickEveryRound(true);
  // Both run on the preview thread, which is stopped before the logic goes.
  StartLightingThread([this] { return logic_->IsConnected(); },
                      [this] { return logic_->Transport().IsThreadPaused(); });
}

void CTessarinMousePadDevice::DeferredTask1() {
  Change([this] { return logic_->DeferredTask1(); }, [this] { ShowSettings(); });
}

// The power display hears of the block through the listener.
void CTessarinMousePadDevice::ReadBattery() {
  work_.Post([this] { (void)logic_->ReadBattery(); });
}

bool CTessarinMousePadDevice::LoadSettingsToPage() {
  work_.WhenFree([this] {
    logic_->LoadProfileDocument();
    ApplyLighting();
  });
  return true;
}

// The shell waits for the answer: the work under way ends first.
int CTessarinMousePadDevice::WriteSettings(int profile, uint8_t firstByte) {
  (void)firstByte;  // the pad's record has no place for it
  if (!work_.Settle(kSettleLimit)) return 0;
  lastResult_ = logic_->WriteSettings(profile);
  return lastResult_.Ok() ? 1 : 0;
}

void CTessarinMousePadDevice::LoadLighting() {
  // The mode codes are the worker's too (the record carries them).
  if (work_.LogicBusy()) {
    work_.WhenFree([this] { LoadLighting(); });
    return;
  }
  logic_->LoadLighting();
  modeList_ = LoadModeList(logic_->GetModelIndex());
  if (auto* panel = LightingPanel()) panel->FillModes(modeList_);
}


int CTessarinMousePadDevice::ApplyLighting() {
  if (work_.LogicBusy()) {
    work_.WhenFree([this] { ApplyLighting(); });
    return 1;
  }
  logic_->ApplyLighting();
  const profiles::LIGHT_INFO info = logic_->ProfileData().GetLightInfo();
  std::vector<profiles::LIGHT_EFFECT_STEP> sequence =
      SequenceForMode(info.mode, modeList_, logic_->ProfileData().GetLightEffects());
  Preview().Apply(info, ZoneRecords(), std::move(sequence));
  if (!PreviewAnimating()) ShowStillLighting();
  return 1;
}

void CTessarinMousePadDevice::SaveProfile() {
  work_.WhenFree([this] {
    if (!logic_->SaveProfile()) lastResult_.notSaved = logic_->SaveError();
  });
}

void CTessarinMousePadDevice::SetModelIndex(int index) {
  CTessarinUSBDevice::SetModelIndex(index);
  work_.WhenFree([this, index] { logic_->SetModelIndex(index); });
}

void CTessarinMousePadDevice::SetFunctionPage(int pageType) {
  CTessarinUSBDevice::SetFunctionPage(pageType);
  auto* tabs = Child<ui::TabLayout>(QStringLiteral("device_function_switch"));
  if (tabs == nullptr) return;
  if (pageType == kPageAbout) tabs->SelectItem(kAboutTab);
  else tabs->SelectItem(pageType == kPageLighting ? kLightingTab : kNothingHereTab);
}

void CTessarinMousePadDevice::ShowSettings() {
  LoadLighting();
  shownLight_ = logic_->ProfileData().GetLightInfo();
  if (auto* panel = LightingPanel()) panel->ShowLightInfo(shownLight_);
}

bool CTessarinMousePadDevice::OnPageEvent(const ui::Notification& n) {
  if (n.type == QStringLiteral("timer") && n.sender == this && n.wParam == kTimerDeferredTask1) {
    StopTimer(kTimerDeferredTask1);
    DeferredTask1();
    return true;
  }
  return false;
}

}  // namespace zintor::devices

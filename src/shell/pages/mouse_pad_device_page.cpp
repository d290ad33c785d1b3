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

}  // namespace

// What the logic tells the page, on the interface thread.
class CTessarinMousePadDevice::Listener : public MousePadDeviceListener {
 public:
  explicit Listener(CTessarinMousePadDevice& owner) : owner_(owner) {}
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override {
    owner_.StartTimer(kTimerDeferredTask1, static_cast<int>(delay.count()));
  }
  void OnPowerBlock(const BatteryBlock& block) override {
    if (owner_.Power()) owner_.Power()->UpdatePower(block);
  }

 private:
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
  profiles::LIGHT_INFO GetLightingEffect() override { return owner_.logic_->ProfileData().GetLightInfo(); }
  void SetLightingEffect(const profiles::LIGHT_INFO& info) override {
    owner_.lastResult_ = owner_.logic_->SetLighting(info);
    owner_.ApplyLighting();
  }
  void ApplySameMode() override {
    if (owner_.shellEvents_.applySameMode) owner_.shellEvents_.applySameMode();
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
  // The preview thread asks the logic whether the pad is reachable.
  StopLightingThread();
  if (auto* panel = LightingPanel()) panel->SetListener(nullptr);
  if (auto* panel = ProfilePanel()) panel->SetHost(nullptr);
  logic_->CloseNotification(kNotifyCable);
}

void CTessarinMousePadDevice::UseBackend(hid::HidBackend& backend) {
  const bool lighting = LightingThreadRunning();
  StopLightingThread();
  logic_->CloseNotification(kNotifyCable);
  logic_ = std::make_unique<MousePadDeviceLogic>(backend);
  ConnectLogic();
  if (lighting) StartLighting();
}

void CTessarinMousePadDevice::ConnectLogic() {
  logic_->SetListener(listener_.get());
  logic_->SetModelIndex(GetModelIndex());
  logic_->SetProfileIdSource([this] {
    if (auto* panel = ProfilePanel()) return panel->GetCurrentUuid();
    return ProfileId().empty() ? SelectedProfileUuid(kMousePadTypeWord) : ProfileId();
  });
  // Called on the notification thread: only wakes the interface thread.
  if (!notificationWake_) notificationWake_ = std::make_unique<ui::ThreadWake>([this] { logic_->PumpNotifications(); });
  logic_->SetNotificationSignal([wake = notificationWake_.get()] { wake->Post(); });
}

bool CTessarinMousePadDevice::AttachCommand(const std::string& path, bool viaReceiver) {
  (void)viaReceiver;  // the pad has no receiver
  return logic_->AttachCommand(path, false);
}

void CTessarinMousePadDevice::DetachCommand() { logic_->DetachCommand(); }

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
  SetProfileId(uuid);
  logic_->LoadProfileDocument();
  ApplyLighting();
  if (logic_->IsConnected()) lastResult_ = logic_->WriteSettings(0);
  ShowSettings();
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

void CTessarinMousePadDevice::OnConnected() {
  lastResult_ = logic_->OnConnected();
  LoadSettingsToPage();
  ShowSettings();
  StartLighting();
}

void CTessarinMousePadDevice::StartLighting() {
  Preview().SetTickEveryRound(true);
  // Both run on the preview thread, which is stopped before the logic goes.
  StartLightingThread([this] { return logic_->IsConnected(); },
                      [this] { return logic_->Transport().IsThreadPaused(); });
}

void CTessarinMousePadDevice::DeferredTask1() {
  lastResult_ = logic_->DeferredTask1();
  ShowSettings();
}

void CTessarinMousePadDevice::ReadBattery() { logic_->ReadBattery(); }

bool CTessarinMousePadDevice::LoadSettingsToPage() {
  logic_->LoadProfileDocument();
  ApplyLighting();
  return true;
}

int CTessarinMousePadDevice::WriteSettings(int profile, uint8_t firstByte) {
  (void)firstByte;  // the pad's record has no place for it
  lastResult_ = logic_->WriteSettings(profile);
  return lastResult_.Ok() ? 1 : 0;
}

void CTessarinMousePadDevice::LoadLighting() {
  logic_->LoadLighting();
  modeList_ = LoadModeList(logic_->GetModelIndex());
  if (auto* panel = LightingPanel()) panel->FillModes(modeList_);
}


int CTessarinMousePadDevice::ApplyLighting() {
  logic_->ApplyLighting();
  const profiles::LIGHT_INFO info = logic_->ProfileData().GetLightInfo();
  std::vector<profiles::LIGHT_EFFECT_STEP> sequence =
      SequenceForMode(info.mode, modeList_, logic_->ProfileData().GetLightEffects());
  Preview().Apply(info, ZoneRecords(), std::move(sequence));
  if (!PreviewAnimating()) ShowStillLighting();
  return 1;
}

void CTessarinMousePadDevice::SaveProfile() {
  if (!logic_->SaveProfile()) lastResult_.notSaved = logic_->SaveError();
}

void CTessarinMousePadDevice::SetModelIndex(int index) {
  CTessarinUSBDevice::SetModelIndex(index);
  logic_->SetModelIndex(index);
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
  if (auto* panel = LightingPanel()) panel->ShowLightInfo(logic_->ProfileData().GetLightInfo());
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

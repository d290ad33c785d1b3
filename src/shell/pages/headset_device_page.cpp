#include "shell/pages/headset_device_page.h"

#include <QShowEvent>

#include "devices/mouse_device_logic.h"
#include "lighting/lighting_kind.h"
#include "profiles/document_paths.h"
#include "profiles/profile_panel_actions.h"
#include "shell/pages/message_box_questions.h"
#include "shell/panels/headset_panels.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/light_panel_listener.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/label.h"
#include "shell/ui/progress.h"
#include "shell/ui/thread_wake.h"
#include "shell/ui/ui_context.h"

namespace zintor::devices {
namespace {

using headset::SaveCurveResult;

// The pages of the headset's "device_function_switch".
constexpr int kLightingTab = 0;
constexpr int kSoundTab = 1;
constexpr int kVoiceTab = 2;
constexpr int kNothingHereTab = 3;
constexpr int kAboutTab = 4;
// The shell's page types with a tab of their own on the headset.
constexpr int kPageLighting = 1;
constexpr int kPageSound = 6;
constexpr int kPageVoice = 7;
constexpr int kPageAbout = 9;

const QString kSoundPanel = QStringLiteral("Voice6533ControlItem");
const QString kVoicePanel = QStringLiteral("MagicControlItem");
const QString kVoiceNote = QStringLiteral("hs_magic_status_label");

bool Is(const ui::Notification& n, const char* name) { return ui::SameName(n.sender->Name().toStdString(), name); }
std::optional<int> Indexed(const ui::Notification& n, const char* prefix) {
  return ui::MatchIndexed(n.sender->Name().toStdString(), prefix);
}

uint32_t Packed(const ZoneColour& c) {
  return uint32_t(c.red) | uint32_t(c.green) << 8 | uint32_t(c.blue) << 16 | uint32_t(c.intensity) << 24;
}

}  // namespace

// What the headset's HID side tells the page, on the interface thread.
class CTessarinHS6533Device::Listener : public HeadsetHidListener {
 public:
  explicit Listener(CTessarinHS6533Device& owner) : owner_(owner) {}
  // The headset changed something itself: the profile is shown again.
  void OnRereadRequested() override { owner_.LoadProfile(owner_.CurrentProfileId()); }

 private:
  CTessarinHS6533Device& owner_;
};

// What the page's profile and lighting panels ask of the headset.
class CTessarinHS6533Device::Panels : public profiles::ProfilePanelHost, public panels::LightPanelListener {
 public:
  explicit Panels(CTessarinHS6533Device& owner) : owner_(owner) {}
  void SwitchToProfile(const profiles::ProfileChoice& profile) override { owner_.LoadProfile(profile.uuid); }
  void ProfileWasReset(const profiles::ProfileChoice& profile) override { owner_.LoadProfile(profile.uuid); }
  void ProfileListChanged() override {}
  bool HasDevice() const override { return owner_.IsConnected(); }
  profiles::LIGHT_INFO GetLightingEffect() override { return owner_.shownLight_; }
  void SetLightingEffect(const profiles::LIGHT_INFO& info) override {
    owner_.shownLight_ = info;
    owner_.Change(
        [&owner = owner_, info] {
          owner.logic_->ProfileData().SetLightInfo(info);
          owner.logic_->ProfileData().Save();
        },
        [&owner = owner_] {
          if (!owner.logic_->ProfileData().LastSaveError().empty() && owner.prompts_ != nullptr) {
            owner.prompts_->TellProblem(owner.logic_->ProfileData().LastSaveError());
          }
          owner.ApplyLighting();
        });
  }
  void ApplySameMode() override {
    if (owner_.Shell().applySameMode) owner_.Shell().applySameMode(owner_.ShownLighting(), lighting::kHeadsetLightingKind);
  }

 private:
  CTessarinHS6533Device& owner_;
};

CTessarinHS6533Device::CTessarinHS6533Device(QWidget* parent)
    : CTessarinUSBDevice(parent),
      listener_(std::make_unique<Listener>(*this)),
      panels_(std::make_unique<Panels>(*this)),
      questions_(std::make_unique<MessageBoxQuestions>(this)),
      prompts_(questions_.get()),
      audio_(std::make_unique<headset::HeadsetAudio>(headset::HeadsetAudio::LoadInstalled())),
      logic_(std::make_unique<headset::HeadsetDeviceLogic>(*audio_)),
      hid_(std::make_unique<HeadsetHidLogic>()) {
  kind_ = hid::kKindHeadset;
  SetTypeWord(kHeadsetTypeWord);
  SetPreviewModes(lighting::kPadModeEffects);
  workerWake_ = std::make_unique<ui::ThreadWake>([this] {
    if (worker_) worker_->Pump();
  });
  worker_ = std::make_unique<DeviceWorker>([wake = workerWake_.get()] { wake->Post(); });
  ConnectHid();
  SetNotifyHandler([this](const ui::Notification& n) { return OnPageEvent(n); });
}

CTessarinHS6533Device::~CTessarinHS6533Device() {
  // The preview thread asks the HID logic whether the headset is reachable;
  // the worker runs the logics' calls.
  StopLightingThread();
  going_ = true;
  worker_.reset();
  if (auto* panel = LightingPanel()) panel->SetListener(nullptr);
  if (auto* panel = ProfilePanel()) panel->SetHost(nullptr);
  hid_->CloseNotification(kNotifyCable);
}

void CTessarinHS6533Device::UseBackend(hid::HidBackend& backend) {
  const bool lighting = LightingThreadRunning();
  StopLightingThread();
  SettleDeviceWork(std::chrono::seconds(10));
  hid_->CloseNotification(kNotifyCable);
  hid_ = std::make_unique<HeadsetHidLogic>(backend);
  ConnectHid();
  if (lighting) StartLighting();
}

void CTessarinHS6533Device::ConnectHid() {
  hid_->SetListener(listener_.get());
  // Called on the notification thread: only wakes the interface thread.
  if (!notificationWake_) notificationWake_ = std::make_unique<ui::ThreadWake>([this] { hid_->PumpNotifications(); });
  hid_->SetNotificationSignal([wake = notificationWake_.get()] { wake->Post(); });
}

bool CTessarinHS6533Device::AttachCommand(const std::string& path, bool viaReceiver) {
  (void)viaReceiver;  // the headset has no receiver
  return hid_->AttachCommand(path, false);
}

void CTessarinHS6533Device::DetachCommand() { hid_->DetachCommand(); }

bool CTessarinHS6533Device::OpenNotification(const std::string& path, int kind) {
  (void)kind;
  return hid_->OpenNotification(path, kNotifyCable);
}

void CTessarinHS6533Device::CloseNotification(int kind) {
  (void)kind;
  hid_->CloseNotification(kNotifyCable);
}

// ---- panels ------------------------------------------------------------------------------------

profile_panel::CDeviceProfileUI* CTessarinHS6533Device::ProfilePanel() {
  return Child<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"));
}
panels::CLightControlUI* CTessarinHS6533Device::LightingPanel() {
  return Child<panels::CLightControlUI>(QStringLiteral("LightControlItem"));
}
panels::CVoice6533ControlUI* CTessarinHS6533Device::SoundPanel() { return Child<panels::CVoice6533ControlUI>(kSoundPanel); }
panels::CMagicControlUI* CTessarinHS6533Device::VoicePanel() { return Child<panels::CMagicControlUI>(kVoicePanel); }

void CTessarinHS6533Device::InitPanels() {
  if (auto* panel = ProfilePanel()) {
    panel->SetDeviceType(hid::kKindHeadset);
    panel->SetFolders(GetUserFolder(), GetDefaultDocumentPath());
    panel->SetHost(panels_.get());
    panel->InitProfileList();
    SetProfileId(panel->GetCurrentUuid());
  }
  if (auto* panel = LightingPanel()) {
    panel->SetLightingKind(lighting::kHeadsetLightingKind);
    panel->SetListener(panels_.get());
  }
}

std::string CTessarinHS6533Device::CurrentProfileId() {
  if (auto* panel = ProfilePanel()) return panel->GetCurrentUuid();
  return ProfileId().empty() ? SelectedProfileUuid(kHeadsetTypeWord) : ProfileId();
}

// ---- the worker ----------------------------------------------------------------------------------

void CTessarinHS6533Device::Change(std::function<void()> change, std::function<void()> then) {
  if (going_ || !worker_) return;
  worker_->Post(std::move(change), [this, then = std::move(then)] {
    if (then) then();
    ShowAll();
  });
}

void CTessarinHS6533Device::AfterDeviceWork(std::function<void()> then) {
  if (going_ || !worker_) return;
  worker_->Post(nullptr, std::move(then));
}

bool CTessarinHS6533Device::SettleDeviceWork(std::chrono::milliseconds limit) {
  return !worker_ || worker_->RunUntilIdle(limit);
}

void CTessarinHS6533Device::LoadProfile(const std::string& id) {
  if (id.empty()) return;
  SetProfileId(id);
  const std::string document = profiles::SettingsDocumentPath(kHeadsetTypeWord, id);
  const std::string config = profiles::LightingConfigPath(kHeadsetTypeWord);
  auto light = std::make_shared<std::pair<profiles::LIGHT_INFO, std::vector<profiles::LIGHT_EFFECT_STEP>>>();
  Change(
      [this, document, config, light] {
        logic_->LoadProfile(document, config);
        profiles::CHs6533Profiledata& data = logic_->ProfileData();
        light->first = data.GetLightInfo();
        data.LoadConfig(config);
        light->second = data.GetLightEffects();
      },
      [this, light] {
        shownLight_ = light->first;
        lightEffects_ = light->second;
        if (auto* panel = LightingPanel()) panel->ShowLightInfo(shownLight_);
        ApplyLighting();
      });
}

void CTessarinHS6533Device::StartAudio() {
  if (audioStarted_) return;
  audioStarted_ = true;
  Change([this] { logic_->StartAudio(); });
}

void CTessarinHS6533Device::showEvent(QShowEvent* event) {
  CTessarinUSBDevice::showEvent(event);
  StartAudio();
}

// ---- what the page shows -------------------------------------------------------------------------

void CTessarinHS6533Device::ShowAll() {
  const headset::HeadsetView& view = logic_->View();
  if (auto* panel = SoundPanel()) panel->ShowView(view);
  if (auto* panel = VoicePanel()) panel->ShowView(view);
  ShowNotes();
}

void CTessarinHS6533Device::ShowNotes() {
  ui::UiContext* context = Context();
  auto text = [context](const char* key) {
    return context != nullptr ? context->Text(QString::fromLatin1(key)) : QString::fromLatin1(key);
  };
  QString sound;
  if (!audio_->Problem().empty()) {
    sound = text("hs_audio_unavailable_text") + QStringLiteral(" ") + QString::fromStdString(audio_->Problem());
  } else if (audioStarted_ && !audio_->Applied(headset::Endpoint::Playback, headset::kFeatureEqualiser)) {
    sound = text("hs_eq_stored_only_text");
  }
  if (auto* panel = SoundPanel()) panel->ShowNote(sound);
  // The voice changer has no way to the headset's sound chip here unless the library says so.
  const bool voiceApplied = audio_->Problem().empty() &&
                            audio_->Applied(headset::Endpoint::Capture, headset::kFeatureVoiceChanger);
  if (auto* note = Find<ui::Label>(kVoiceNote)) note->SetVisible(!voiceApplied);
}

QString CTessarinHS6533Device::SoundNote() {
  auto* panel = SoundPanel();
  return panel != nullptr ? panel->Note() : QString();
}

void CTessarinHS6533Device::TellSaveError() {
  if (!logic_->SaveError().empty() && prompts_ != nullptr) prompts_->TellProblem(logic_->SaveError());
}

// While a band slider is dragged, its point on the chart follows.
void CTessarinHS6533Device::ShowLiveGain(int band, int gain) {
  auto* chart = Find<ui::CChartViewUI>(QStringLiteral("hs_eq_chart"));
  if (chart == nullptr || band >= chart->Count()) return;
  std::vector<std::pair<QString, double>> points;
  for (int b = 0; b < chart->Count(); ++b) points.emplace_back(QString(), b == band ? gain : chart->ValueAt(b));
  chart->RemoveAll();
  for (const auto& [name, value] : points) chart->Add(name, value);
}

// ---- operations ----------------------------------------------------------------------------------

void CTessarinHS6533Device::InitPage() {
  CTessarinUSBDevice::InitPage();
  Preview().SetTickEveryRound(true);
  InitPanels();
  SetFunctionPage(GetFunctionPage());
  LoadLighting();
  LoadProfile(CurrentProfileId());
}

void CTessarinHS6533Device::OnConnected() { StartLighting(); }

void CTessarinHS6533Device::StartLighting() {
  Preview().SetTickEveryRound(true);
  // Both run on the preview thread, which is stopped before the logic goes.
  StartLightingThread([this] { return hid_->IsConnected(); }, [this] { return hid_->Transport().IsThreadPaused(); });
}

void CTessarinHS6533Device::Refresh() {
  CTessarinUSBDevice::Refresh();
  if (!LightingControl() || !hid_->IsConnected() || going_) return;
  std::vector<uint32_t> zones;
  for (const ZoneColour& colour : Preview().ZoneColours()) zones.push_back(Packed(colour));
  {
    std::lock_guard lock(zonesLock_);
    pendingZones_ = std::move(zones);
    if (zonesQueued_) return;  // the queued send takes these
    zonesQueued_ = true;
  }
  worker_->Post([this] {
    std::vector<uint32_t> send;
    {
      std::lock_guard lock(zonesLock_);
      send.swap(pendingZones_);
      zonesQueued_ = false;
    }
    hid_->SendZones(send);
  });
}

void CTessarinHS6533Device::LoadLighting() {
  modeList_ = LoadModeList(GetModelIndex());
  if (auto* panel = LightingPanel()) panel->FillModes(modeList_);
}

int CTessarinHS6533Device::ApplyLighting() {
  std::vector<profiles::LIGHT_EFFECT_STEP> sequence = SequenceForMode(shownLight_.mode, modeList_, lightEffects_);
  Preview().Apply(shownLight_, ZoneRecords(), std::move(sequence));
  if (!PreviewAnimating()) ShowStillLighting();
  return 1;
}

void CTessarinHS6533Device::SetFunctionPage(int pageType) {
  CTessarinUSBDevice::SetFunctionPage(pageType);
  auto* tabs = Child<ui::TabLayout>(QStringLiteral("device_function_switch"));
  if (tabs == nullptr) return;
  // The page's own tabs belong to the window's page tabs (group "page_tab"):
  // its pages show them chosen, quietly.
  if (auto* sound = Child<ui::Option>(QStringLiteral("6533_voice_Op_tab"))) {
    sound->SetSelected(pageType == kPageSound, false);
  }
  if (auto* voice = Child<ui::Option>(QStringLiteral("magic_Op_tab"))) voice->SetSelected(pageType == kPageVoice, false);
  switch (pageType) {
    case kPageLighting: tabs->SelectItem(kLightingTab); break;
    case kPageSound: tabs->SelectItem(kSoundTab); break;
    case kPageVoice: tabs->SelectItem(kVoiceTab); break;
    case kPageAbout: tabs->SelectItem(kAboutTab); break;
    default: tabs->SelectItem(kNothingHereTab); break;
  }
}

bool CTessarinHS6533Device::OnPageEvent(const ui::Notification& n) {
  if (n.sender == nullptr) return false;
  auto* option = dynamic_cast<ui::Option*>(n.sender);
  auto* slider = dynamic_cast<ui::Slider*>(n.sender);
  if (n.type == QStringLiteral("selectchanged") && option != nullptr) {
    if (Is(n, "6533_MicIn_option")) {
      Change([this] { logic_->ToggleMicMute(); }, [this] { TellSaveError(); });
      return true;
    }
    if (Is(n, "6533_MicMoniter_option")) {
      Change([this] { logic_->ToggleMonitorMute(); }, [this] { TellSaveError(); });
      return true;
    }
    if (Is(n, "magic_enable_option")) {
      const bool on = option->IsSelected();
      Change([this, on] { logic_->ToggleVoiceChanger(on); }, [this] { TellSaveError(); });
      return true;
    }
    if (const auto type = Indexed(n, "6533_eq_option_")) {
      if (option->IsSelected()) Change([this, t = *type] { logic_->SelectEq(t); }, [this] { TellSaveError(); });
      return true;
    }
    if (const auto effect = Indexed(n, "magic_option_")) {
      if (option->IsSelected()) {
        Change([this, e = *effect] { logic_->SelectVoiceEffect(e); }, [this] { TellSaveError(); });
      }
      return true;
    }
    return false;
  }
  if ((n.type == QStringLiteral("valuechanged") || n.type == QStringLiteral("movevaluechanged")) && slider) {
    const bool released = n.type == QStringLiteral("valuechanged");
    const int value = slider->Value();
    if (Is(n, "6533_MicIn_slider") || Is(n, "6533_MicMoniter_slider")) {
      if (auto* label = Find<ui::Label>(slider->Name() + QStringLiteral("_value"))) label->SetText(QString::number(value));
      if (!released) return true;
      const bool mic = Is(n, "6533_MicIn_slider");
      Change([this, mic, value] { mic ? logic_->ApplyMicLevel(value) : logic_->ApplyMonitorLevel(value); },
             [this] { TellSaveError(); });
      return true;
    }
    if (const auto band = Indexed(n, "6533_eq_hz_slider_"); band && *band < headset::kBandCount) {
      ShowLiveGain(*band, value);
      if (released) Change([this, b = *band, value] { logic_->ApplyBandGain(b, value); });
      return true;
    }
    return false;
  }
  if (n.type == QStringLiteral("itemselect") && Is(n, "custom_eq_name_combo")) {
    auto* panel = SoundPanel();
    const int index = panel != nullptr ? panel->SelectedCurve() : -1;
    Change(
        [this, index] {
          logic_->SelectCurveItem(index);
          logic_->SelectCustomEq();
        },
        [this] { TellSaveError(); });
    return true;
  }
  if (n.type == QStringLiteral("click") && (Is(n, "hs_EQ_btn_save") || Is(n, "hs_EQ_btn_delete"))) {
    auto* panel = SoundPanel();
    if (panel == nullptr) return true;
    const int index = panel->SelectedCurve();
    if (Is(n, "hs_EQ_btn_delete")) {
      Change([this, index] {
        logic_->SelectCurveItem(index);
        logic_->DeleteCustomEq();
      });
      return true;
    }
    const std::string name = panel->NewCurveName();
    auto result = std::make_shared<SaveCurveResult>(SaveCurveResult::Refused);
    auto full = std::make_shared<bool>(false);
    Change(
        [this, index, name, result, full] {
          logic_->SelectCurveItem(index);
          *full = logic_->View().curveNames.size() >= size_t(headset::kMaxCustomCurves);
          *result = logic_->SaveCustomEq(name);
        },
        [this, name, result, full] {
          // A refusal is said: a button that silently does nothing looks broken.
          if (*result == SaveCurveResult::Saved) {
            if (auto* p = SoundPanel(); p != nullptr && !name.empty()) p->ClearNewCurveName();
            TellSaveError();
          } else if (prompts_ != nullptr) {
            if (*result == SaveCurveResult::DuplicateName) prompts_->Tell("hs_eq_name_taken_text");
            else prompts_->Tell(!name.empty() && *full ? "hs_eq_full_text" : "hs_eq_name_needed_text");
          }
        });
    return true;
  }
  return false;
}

}  // namespace zintor::devices

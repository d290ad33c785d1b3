#include "shell/pages/keyboard_device_page.h"

#include <algorithm>
#include <array>

#include "keys/display_text.h"
#include "keys/keyboard_keys.h"
#include "keys/keyboard_logical_keys.h"
#include "lighting/lighting_kind.h"
#include "platform/trace.h"
#include "profiles/profile_panel_actions.h"
#include "shell/pages/keyboard_key_panels.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/light_panel_listener.h"
#include "shell/profile_panel/device_profile_ui.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "shell/ui/edit.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/label.h"
#include "shell/ui/progress.h"
#include "shell/ui/thread_wake.h"
#include "shell/ui/ui_context.h"

namespace zintor::devices {
namespace {

using profiles::KEYBOARD_SYSTEM_STAGES;
namespace kb = lighting::keyboard;

constexpr const char* kRateOption = "polling_rate_option_";
constexpr const char* kRepeatDelayOption = "repeat_delay_check_";
constexpr int kRateChoices = 5;
constexpr int kRepeatDelayChoices = 4;
constexpr int kRepeatDelayStepMs = 250;
// The fixed colours the "Fixed effects" mode offers.
constexpr int kFixedColourChoices = 4;

// The flags of the settings tab, each one field of the system settings.
struct FlagOption {
  const char* name;
  uint16_t KEYBOARD_SYSTEM_STAGES::*field;
};
constexpr std::array<FlagOption, 3> kFlagOptions = {{
    {"winlockflag_option", &KEYBOARD_SYSTEM_STAGES::winFlag},
    {"wflag_option", &KEYBOARD_SYSTEM_STAGES::wFlag},
    {"6flag_option", &KEYBOARD_SYSTEM_STAGES::key6Flag},
}};

// The shell's page types, and the keyboard's tab for each.
struct PageTab {
  int pageType;
  int tab;
};
constexpr std::array<PageTab, 8> kPageTabs = {{
    {1, keyboard_tab::kLighting},
    {2, keyboard_tab::kLighting},  // Buttons: the key panel beside the drawn keyboard
    {3, keyboard_tab::kMacros},    // Macros
    {4, keyboard_tab::kSettings},  // Settings
    {6, keyboard_tab::kNotHere},
    {7, keyboard_tab::kNotHere},
    {8, keyboard_tab::kSettings},  // Performance: the polling rate
    {9, keyboard_tab::kAbout},
}};
// The shell's first page: the only one on which the Fn key can be pressed.
constexpr int kPageLighting = 1;
// The shell's page on which a key click chooses the key to assign.
constexpr int kPageButtons = 2;
// "device_key_function_switch": the lighting panel, or the key panel.
constexpr int kKeyTabLighting = 0;
constexpr int kKeyTabButtons = 1;

constexpr std::chrono::seconds kSettleLimit{10};

QString Indexed(const char* prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); }


}  // namespace

// What the logic tells the page. Calls made on the worker go to the
// interface thread through the worker.
class CTessarinKeyboardDevice::Listener : public KeyboardDeviceListener {
 public:
  explicit Listener(CTessarinKeyboardDevice& owner) : owner_(owner) {}
  void OnStartDeferredTask1(std::chrono::milliseconds delay) override {
    Deliver([&owner = owner_, delay] { owner.StartTimer(kTimerDeferredTask1, static_cast<int>(delay.count())); });
  }
  // Any thread: the preview takes key presses from any.
  void OnKeyEffect(size_t logicalKey, uint8_t type) override { owner_.keyPreview_.TriggerKeyEffect(logicalKey, type); }
  void OnSettingsChanged() override {
    Deliver([&owner = owner_] { owner.WhenLogicFree([&owner] { owner.ShowSettings(); }); });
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
  CTessarinKeyboardDevice& owner_;
};

// What the page's panels ask of the keyboard.
class CTessarinKeyboardDevice::Panels : public profiles::ProfilePanelHost, public panels::LightPanelListener {
 public:
  explicit Panels(CTessarinKeyboardDevice& owner) : owner_(owner) {}
  void SwitchToProfile(const profiles::ProfileChoice& profile) override { owner_.SwitchToProfile(profile.uuid); }
  void ProfileWasReset(const profiles::ProfileChoice& profile) override { owner_.SwitchToProfile(profile.uuid); }
  void ProfileListChanged() override {}
  bool HasDevice() const override { return owner_.logic_->IsConnected(); }
  profiles::LIGHT_INFO GetLightingEffect() override { return owner_.shownLight_; }
  void SetLightingEffect(const profiles::LIGHT_INFO& info) override {
    owner_.shownLight_ = info;
    owner_.Change([&owner = owner_, info] { return owner.logic_->SetLighting(info); },
                  [&owner = owner_] {
                    owner.ShowLighting();
                    if (owner.Shell().lightingApplied) owner.Shell().lightingApplied();
                  });
  }
  void SetCustomGroup(int group) override { owner_.customGroup_ = group; }
  void FillCustomColours(bool bright) override {
    owner_.Change([&owner = owner_, bright, group = owner_.customGroup_] {
      return owner.logic_->FillCustomColours(bright, group);
    },
                  [&owner = owner_] { owner.ShowLighting(); });
  }
  void ApplySameMode() override {
    if (owner_.Shell().applySameMode) {
      owner_.Shell().applySameMode(owner_.logic_->ProfileData().GetLightInfo(), lighting::kKeyboardLightingKind);
    }
  }
  void SetAudioLightInfo(const profiles::AUDIO_LIGHT_INFO& info) override {
    owner_.keyPreview_.SetAudioLighting(info);
    owner_.WhenLogicFree([&owner = owner_, info] {
      owner.logic_->ProfileData().SetAudioLightInfo(info);
      owner.SaveProfile();
    });
  }

 private:
  CTessarinKeyboardDevice& owner_;
};

CTessarinKeyboardDevice::CTessarinKeyboardDevice(QWidget* parent)
    : CTessarinUSBDevice(parent),
      listener_(std::make_unique<Listener>(*this)),
      panels_(std::make_unique<Panels>(*this)),
      clock_(lighting::SteadyMilliseconds) {
  kind_ = hid::kKindKeyboard;
  SetTypeWord(kKeyboardTypeWord);
  logic_ = std::make_unique<KeyboardDeviceLogic>();
  // The preview's thread only signals; the keys are painted here.
  keysWake_ = std::make_unique<ui::ThreadWake>([this] { KeyColoursChanged(); });
  keyPreview_.SetHooks([this] { WakeLighting(); }, [wake = keysWake_.get()] { wake->Post(); });
  CTessarinUSBDevice::SetModelIndex(KeyboardModelIndex());
  ConnectLogic();
  SetNotifyHandler([this](const ui::Notification& n) { return OnPageEvent(n); });
}

CTessarinKeyboardDevice::~CTessarinKeyboardDevice() {
  StopLightingThread();
  work_.Stop();
  if (auto* panel = LightingPanel()) panel->SetListener(nullptr);
  if (auto* panel = ProfilePanel()) panel->SetHost(nullptr);
  ReleaseKeyPanels();
  logic_->CloseNotification(kNotifyCable);
  logic_->CloseNotification(kNotifyReceiver);
}


void CTessarinKeyboardDevice::UseBackend(hid::HidBackend& backend) {
  const bool lighting = LightingThreadRunning();
  StopLightingThread();
  work_.Reset();
  logic_ = std::make_unique<KeyboardDeviceLogic>(backend);
  ConnectLogic();
  if (lighting) StartLighting();
}

void CTessarinKeyboardDevice::ConnectLogic() {
  logic_->SetListener(listener_.get());
  // The worker never reads a control: it takes the identifier noted here.
  logic_->SetProfileIdSource([this] {
    if (DeviceWorker::Current() == nullptr) NoteProfileId();
    std::lock_guard lock(profileIdLock_);
    return notedProfileId_;
  });
  if (!notificationWake_) {
    notificationWake_ = std::make_unique<ui::ThreadWake>([this] {
      WhenLogicFree([this] { logic_->PumpNotifications(); });
    });
  }
  logic_->SetNotificationSignal([wake = notificationWake_.get()] { wake->Post(); });
}

void CTessarinKeyboardDevice::NoteProfileId() {
  std::string id;
  if (auto* panel = ProfilePanel()) id = panel->GetCurrentUuid();
  else id = ProfileId().empty() ? SelectedProfileUuid(kKeyboardTypeWord) : ProfileId();
  std::lock_guard lock(profileIdLock_);
  notedProfileId_ = std::move(id);
}

// ---- the worker ----------------------------------------------------------------------------

void CTessarinKeyboardDevice::OnDevice(DeviceWorker::Step job, DeviceWorker::Step done, DeviceWorker::Step prepare) {
  work_.Post(std::move(job), std::move(done), std::move(prepare));
}

void CTessarinKeyboardDevice::Change(std::function<DeviceResult()> change, std::function<void()> then) {
  auto result = std::make_shared<DeviceResult>();
  OnDevice([change = std::move(change), result] { *result = change(); },
           [this, result, then = std::move(then)] {
             lastResult_ = *result;
             if (then) then();
           });
}

void CTessarinKeyboardDevice::WhenLogicFree(std::function<void()> call) { work_.WhenFree(std::move(call)); }

bool CTessarinKeyboardDevice::SettleDeviceWork(std::chrono::milliseconds limit) { return work_.Settle(limit); }

void CTessarinKeyboardDevice::AfterDeviceWork(std::function<void()> then) { WhenLogicFree(std::move(then)); }

// ---- attaching -----------------------------------------------------------------------------

bool CTessarinKeyboardDevice::AttachCommand(const std::string& path, bool viaReceiver) {
  work_.Restart();
  if (logic_->AttachCommand(path, viaReceiver)) return true;
  work_.Reset();
  return false;
}

void CTessarinKeyboardDevice::DetachCommand() {
  work_.Reset();
  logic_->DetachCommand();
}

bool CTessarinKeyboardDevice::OpenNotification(const std::string& path, int kind) {
  return logic_->OpenNotification(path, kind == hid::kKindKeyboardReceiver ? kNotifyReceiver : kNotifyCable);
}

void CTessarinKeyboardDevice::CloseNotification(int kind) {
  logic_->CloseNotification(kind == hid::kKindKeyboardReceiver ? kNotifyReceiver : kNotifyCable);
}

// ---- panels --------------------------------------------------------------------------------

profile_panel::CDeviceProfileUI* CTessarinKeyboardDevice::ProfilePanel() {
  return Child<profile_panel::CDeviceProfileUI>(QStringLiteral("DeviceProfileItem"));
}

panels::CLightControlUI* CTessarinKeyboardDevice::LightingPanel() {
  return Child<panels::CLightControlUI>(QStringLiteral("LightControlItem"));
}

void CTessarinKeyboardDevice::InitPanels() {
  if (auto* panel = ProfilePanel()) {
    panel->SetDeviceType(hid::kKindKeyboard);
    panel->SetFolders(GetUserFolder(), GetDefaultDocumentPath());
    panel->SetHost(panels_.get());
    panel->InitProfileList();
    panel->SelectTab(profile_panel::kTabLighting);
    SetProfileId(panel->GetCurrentUuid());
  }
  if (auto* panel = LightingPanel()) {
    panel->SetLightingKind(lighting::kKeyboardLightingKind);
    panel->SetListener(panels_.get());
  }
  FillPanelChoices();
  InitKeyPanels();
}

void CTessarinKeyboardDevice::FillPanelChoices() {
  auto fill = [this](const QString& comboName, const QString& textKey, int count) {
    auto* combo = Child<ui::Combo>(comboName);
    if (combo == nullptr) return;
    const int selected = combo->CurrentIndex();
    const QString word = Context() ? Context()->Text(textKey) : textKey;
    combo->RemoveAll();
    for (int n = 0; n < count; ++n) combo->Add({.text = word + QStringLiteral(" ") + QString::number(n + 1)});
    combo->SelectItem(selected, false);
  };
  fill(QStringLiteral("light_combo_custommodeSelect"), QStringLiteral("keyboard_custom_group_text"), kCustomGroupCount);
  fill(QStringLiteral("light_combo_ZZCCmodeSelect"), QStringLiteral("keyboard_fixed_colour_text"), kFixedColourChoices);
}

void CTessarinKeyboardDevice::SwitchToProfile(const std::string& uuid) {
  WhenLogicFree([this, uuid] {
    SetProfileId(uuid);
    NoteProfileId();
    OnDevice(
        [this] {
          logic_->LoadProfileDocument();
          logic_->ApplyLighting();
          if (logic_->IsConnected()) lastResult_ = logic_->WriteSettings(0, 0);
        },
        [this] {
          ShowSettings();
          ShowLighting();
        });
  });
}

// ---- operations ----------------------------------------------------------------------------

void CTessarinKeyboardDevice::InitPage() {
  // The keys and their rims are below the drawn keyboard.
  CTessarinUSBDevice::InitPage();
  InitPanels();
  SetFunctionPage(GetFunctionPage());
  LoadLighting();
  NoteProfileId();
  logic_->LoadProfileDocument();
  logic_->ApplyLighting();
  ShowSettings();
  ShowLighting();
}

void CTessarinKeyboardDevice::OnConnected() {
  OnDevice([this] { lastResult_ = logic_->OnConnected(); },
           [this] {
             ShowSettings();
             ShowLighting();
             StartLighting();
           },
           [this] {
             NoteProfileId();
             LoadLighting();
           });
}

void CTessarinKeyboardDevice::StartLighting() {
  if (LightingThreadRunning()) return;
  keyPreview_.SetCatchUp(PreviewRoundMs());
  keyPreview_.ResetTicks(clock_());
  // The thread sleeps on the steady clock; the effects go by the page's.
  StartLightingRounds([this]() -> lighting::LightingPreviewThread::Outcome {
    if (!logic_->IsConnected()) return {.reachable = false, .nextDueMs = std::nullopt};
    const uint64_t now = clock_();
    keyPreview_.Round(now);
    const std::optional<uint64_t> due = keyPreview_.NextRoundDue(now);
    if (!due) return {.reachable = true, .nextDueMs = std::nullopt};
    return {.reachable = true, .nextDueMs = lighting::SteadyMilliseconds() + (*due > now ? *due - now : 0)};
  });
}

void CTessarinKeyboardDevice::DeferredTask1() {
  OnDevice([this] { lastResult_ = logic_->DeferredTask1(); },
           [this] {
             ShowSettings();
             ShowLighting();
           },
           [this] {
             // The keyboard asked for its profile to be reset: the panel
             // resets the document before the worker reads it again.
             if (logic_->ResetRequested()) {
               if (auto* panel = ProfilePanel()) (void)panel->ResetProfile();
               for (int k = 0; k < KeyCount(); ++k) {
                 if (ui::CDeviceKeyButtonUI* button = KeyButton(k)) {
                   button->ShowKeySet(false);
                   button->ShowKeyUnset(false);
                   button->SetSelectMarked(false);
                 }
               }
             }
             NoteProfileId();
           });
}

void CTessarinKeyboardDevice::ReadBattery() {
  if (windowHidden_) return;
  OnDevice([this] { (void)logic_->ReadBattery(); }, nullptr);
}

bool CTessarinKeyboardDevice::CheckLink() { return logic_->CheckLink(); }

void CTessarinKeyboardDevice::CheckLinkThen(std::function<void(bool linked)> then) {
  auto linked = std::make_shared<bool>(false);
  OnDevice([this, linked] { *linked = logic_->CheckLink(); },
           [linked, then = std::move(then)] {
             if (then) then(*linked);
           });
}

bool CTessarinKeyboardDevice::LoadSettingsToPage() {
  WhenLogicFree([this] {
    NoteProfileId();
    logic_->LoadProfileDocument();
    OnDevice([this] { logic_->ApplyLighting(); },
             [this] {
               ShowSettings();
               ShowLighting();
             });
  });
  return true;
}

int CTessarinKeyboardDevice::WriteSettings(int profile, uint8_t firstByte) {
  lastResult_ = logic_->WriteSettings(profile, firstByte);
  return lastResult_.Ok() ? 1 : 0;
}

void CTessarinKeyboardDevice::LoadLighting() {
  // The mode codes are the worker's too (the settings record carries them).
  if (WorkerBusy()) {
    work_.Post([this] { logic_->LoadLighting(); });
  } else {
    logic_->LoadLighting();
  }
  modeList_ = LoadModeList(KeyboardModelIndex());
  if (auto* panel = LightingPanel()) panel->FillModes(modeList_);
}

int CTessarinKeyboardDevice::ApplyLighting() {
  OnDevice([this] { logic_->ApplyLighting(); }, [this] { ShowLighting(); });
  return 1;
}

void CTessarinKeyboardDevice::ShowLighting() {
  const profiles::LIGHT_INFO info = logic_->Lighting();
  shownLight_ = info;
  std::vector<profiles::LIGHT_EFFECT_STEP> sequence =
      SequenceForMode(info.mode, modeList_, logic_->ProfileData().GetLightEffects());
  keyPreview_.Apply(info, {}, std::move(sequence));
  keyPreview_.SetAudioLighting(logic_->ProfileData().GetAudioLightInfo());
  if (info.mode == kCustomLightMode) {
    // The keyboard's group when it was read, else the profile's.
    std::array<lighting::Rgb, kb::kKeyCount> colours{};
    if (logic_->IsConnected()) {
      const auto& zones = logic_->ZoneColours();
      for (size_t k = 0; k < colours.size(); ++k) colours[k] = {zones[k].red, zones[k].green, zones[k].blue};
    } else {
      const std::vector<profiles::LIGHT_COLOR> kept =
          logic_->ProfileData().GetCustomLightColors(info.customGroup, static_cast<int32_t>(kb::kKeyCount));
      for (size_t k = 0; k < colours.size() && k < kept.size(); ++k) colours[k] = {kept[k].red, kept[k].green, kept[k].blue};
    }
    keyPreview_.SetCustomColours(colours);
  }
  keyPreview_.SetCatchUp(PreviewRoundMs());
  if (!LightingThreadRunning()) keyPreview_.StepEffect(clock_());
  Refresh();
}

uint64_t CTessarinKeyboardDevice::PreviewRoundMs() const {
  constexpr uint64_t kCableFrameMs = 10, kReceiverFrameMs = 50;
  const uint8_t mode = keyPreview_.Mode();
  if (mode == kFrameModeA || mode == kFrameModeB) return ViaReceiver() ? kReceiverFrameMs : kCableFrameMs;
  return uint64_t(kFrameInterval.count());
}

void CTessarinKeyboardDevice::Refresh() {
  if (!LightingControl()) return;
  const std::vector<ZoneColour> colours = keyPreview_.KeyColours();
  PaintKeys(colours);
  SendLightFrame(colours);
}

void CTessarinKeyboardDevice::KeyColoursChanged() {
  if (!LightingControl()) return;
  SendLightFrame(keyPreview_.KeyColours());
  RepaintPaced();
}

void CTessarinKeyboardDevice::PaintPreview() {
  if (LightingControl()) PaintKeys(keyPreview_.KeyColours());
}

void CTessarinKeyboardDevice::PaintKeys(const std::vector<ZoneColour>& colours) {
  ZoneRepaint changed;
  for (size_t k = 0; k < colours.size(); ++k) {
    ui::CDeviceKeyButtonUI* button = ZoneButton(static_cast<int>(k));
    if (button == nullptr || !button->IsVisible()) continue;
    PaintZone(*button, colours[k], &changed);
  }
  changed.Flush();
}

void CTessarinKeyboardDevice::SendLightFrame(const std::vector<ZoneColour>& colours) {
  const uint8_t mode = keyPreview_.Mode();
  // Frames wait for no one: one that would queue behind other work is dropped.
  if ((mode != kFrameModeA && mode != kFrameModeB) || !logic_->IsConnected() || WorkerBusy()) return;
  OnDevice([this, colours] {
    logic_->SetZoneColours(colours);
    (void)logic_->SendLightFrame();
  },
           nullptr);
}

void CTessarinKeyboardDevice::LoadProfileDocument() {
  WhenLogicFree([this] {
    NoteProfileId();
    logic_->LoadProfileDocument();
  });
}

void CTessarinKeyboardDevice::SaveProfile() {
  WhenLogicFree([this] {
    if (!logic_->SaveProfile()) trace::Printf("keyboard page: profile not saved: %s", logic_->SaveError().c_str());
  });
}

void CTessarinKeyboardDevice::SetModelIndex(int index) {
  // The keyboard's modes come from its own row whatever the shell says.
  CTessarinUSBDevice::SetModelIndex(index);
}

void CTessarinKeyboardDevice::SetFunctionPage(int pageType) {
  CTessarinUSBDevice::SetFunctionPage(pageType);
  int tab = keyboard_tab::kLighting;
  for (const PageTab& entry : kPageTabs) {
    if (entry.pageType == pageType) tab = entry.tab;
  }
  if (auto* tabs = Child<ui::TabLayout>(QStringLiteral("device_function_switch"))) tabs->SelectItem(tab);
  if (auto* keys = Child<ui::TabLayout>(QStringLiteral("device_key_function_switch"))) {
    keys->SelectItem(pageType == kPageButtons ? kKeyTabButtons : kKeyTabLighting);
  }
  if (ui::CDeviceKeyButtonUI* fn = KeyButton(static_cast<int>(keys::kFnLogicalKey))) {
    fn->SetEnabled(pageType == kPageLighting);
  }
}

// ---- what the page shows --------------------------------------------------------------------

void CTessarinKeyboardDevice::ShowSettings() {
  shownLight_ = logic_->ProfileData().GetLightInfo();
  if (auto* panel = LightingPanel()) {
    panel->ShowLightInfo(shownLight_);
    panel->SelectCustomGroup(shownLight_.customGroup < kCustomGroupCount ? shownLight_.customGroup : -1);
    panel->ShowAudioLightInfo(logic_->ProfileData().GetAudioLightInfo());
  }
  ShowSystemStages(logic_->ProfileData().GetKeyboardSystemStages());
  if (auto* edit = Child<ui::Edit>(QStringLiteral("repeat_input_richedit"))) {
    edit->SetText(QString());
    edit->SetText(Context() ? Context()->Text(QStringLiteral("Repeat_input_text")) : QStringLiteral("Repeat_input_text"));
  }
  UpdateKeyCaptions();
}

void CTessarinKeyboardDevice::ShowSystemStages(const KEYBOARD_SYSTEM_STAGES& stages) {
  shownStages_ = stages;
  const int rate = stages.pollingRate < kRateChoices ? stages.pollingRate : 0;
  for (int n = 0; n < kRateChoices; ++n) {
    if (auto* option = Child<ui::Option>(Indexed(kRateOption, n))) option->SetSelected(n == rate, false);
  }
  for (const FlagOption& flag : kFlagOptions) {
    if (auto* check = Child<ui::CheckBox>(QString::fromLatin1(flag.name))) check->SetSelected(stages.*flag.field != 0, false);
  }
  if (auto* slider = Child<ui::Slider>(QStringLiteral("repeat_rate_slider"))) slider->SetValue(stages.repeat);
  ShowRepeatDelay(stages.repeatDelay < kRepeatDelayChoices ? stages.repeatDelay : 0);
}

void CTessarinKeyboardDevice::ShowRepeatDelay(int choice) {
  for (int n = 0; n < kRepeatDelayChoices; ++n) {
    if (auto* option = Child<ui::Option>(Indexed(kRepeatDelayOption, n))) option->SetSelected(n == choice, false);
  }
  if (auto* label = Child<ui::Control>(QStringLiteral("repeat_delay_time_label1"))) {
    const QString title = Context() ? Context()->Text(QStringLiteral("Repeat_Delay_Time")) : QStringLiteral("Repeat_Delay_Time");
    label->SetText(title + QString::number(kRepeatDelayStepMs * (choice + 1)) + QStringLiteral("ms"));
  }
}

void CTessarinKeyboardDevice::UpdateKeyCaptions() {
  const std::vector<keys::KeyRecord> keyList = logic_->ProfileData().GetKeyList();
  ui::UiContext* context = Context();
  auto text = [context](const QString& key) { return context ? context->Text(key) : key; };
  const keys::TextLookup lookup = [&](std::string_view id) {
    return text(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()))).toStdString();
  };
  std::vector<std::string> macroNames;
  if (auto* panel = MacroPanel()) {
    for (const macros::MacroEntry& entry : panel->Store().List()) macroNames.push_back(entry.name);
  }
  const auto& codes = keys::LogicalKeyCodes();
  for (int k = 0; k < KeyCount() && k < static_cast<int>(codes.size()); ++k) {
    ui::CDeviceKeyButtonUI* button = KeyButton(k);
    if (button == nullptr) continue;
    const keys::KeyCode& code = codes[static_cast<size_t>(k)];
    // The key's name: the keyboard table's row for its default code.
    const auto row = std::find_if(keys::kKeyboardKeys.begin(), keys::kKeyboardKeys.end(), [&](const keys::KeyboardKeyRow& r) {
      return r.type == code[0] && r.param1 == code[1] && r.param2 == code[2];
    });
    const QString name = row != keys::kKeyboardKeys.end() ? text(QString::fromLatin1(row->textId)) : button->Text();
    const keys::KeyAssignment current =
        k < static_cast<int>(keyList.size()) ? keyList[static_cast<size_t>(k)].current
                                             : keys::MakeAssignment(code[0], code[1], code[2]);
    const QString assigned = QString::fromStdString(keys::AssignmentDisplayText(current, macroNames, lookup));
    button->SetToolTip(name + QStringLiteral("\n") + text(QStringLiteral("Key_Set")) + QStringLiteral(" ") + assigned);
    button->ShowKeySet(!assigned.isEmpty() && assigned.compare(name, Qt::CaseInsensitive) != 0);
  }
}

void CTessarinKeyboardDevice::ReapplyTexts() {
  CTessarinUSBDevice::ReapplyTexts();
  FillPanelChoices();
  WhenLogicFree([this] {
    UpdateKeyCaptions();
    ShowRepeatDelay(shownStages_.repeatDelay < kRepeatDelayChoices ? shownStages_.repeatDelay : 0);
  });
}

// ---- changes --------------------------------------------------------------------------------

void CTessarinKeyboardDevice::PaintKey(int key) {
  if (key < 0 || static_cast<size_t>(key) >= kb::kKeyCount || shownLight_.mode != kCustomLightMode) return;
  keyPreview_.SetCustomColour(static_cast<size_t>(key), lighting::Rgb{shownLight_.red, shownLight_.green, shownLight_.blue});
  if (!LightingThreadRunning()) keyPreview_.StepEffect(clock_());
  Refresh();
  const int group = LightingPanel() ? LightingPanel()->CustomGroup() : kNoCustomGroup;
  Change([this, key, group] { return logic_->SetKeyCustomColour(static_cast<size_t>(key), group); });
}

void CTessarinKeyboardDevice::ChangeStages(std::function<void(KEYBOARD_SYSTEM_STAGES&)> change, bool sent) {
  KEYBOARD_SYSTEM_STAGES stages = shownStages_;
  change(stages);
  shownStages_ = stages;
  if (sent) {
    Change([this, stages] { return logic_->SetSystemStages(stages); });
    return;
  }
  // Kept for the computer's own key repeat: the keyboard has no place for it.
  WhenLogicFree([this, stages] {
    logic_->ProfileData().SetKeyboardSystemStages(stages);
    if (!logic_->SaveProfile()) trace::Printf("keyboard page: profile not saved: %s", logic_->SaveError().c_str());
  });
}

void CTessarinKeyboardDevice::TakeAudioLevels(std::span<const int32_t> levels, int count) {
  const size_t n = std::min({levels.size(), static_cast<size_t>(std::max(count, 0)), size_t(lighting::kKeyboardBands)});
  std::vector<int32_t> bands(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(n));
  keyPreview_.SetAudioLevels(bands);
  WhenLogicFree([this, bands = std::move(bands)] {
    logic_->OnAudioLevels(bands, logic_->ProfileData().GetAudioLightInfo().mode);
  });
}

void CTessarinKeyboardDevice::TakeAudioValues(std::span<const int32_t> values, int count) {
  constexpr size_t kMostValues = 6;
  const size_t n = std::min({values.size(), static_cast<size_t>(std::max(count, 0)), kMostValues});
  keyPreview_.SetAudioValues(values.first(n));
}

// ---- page events ------------------------------------------------------------------------------

bool CTessarinKeyboardDevice::OnPageEvent(const ui::Notification& n) {
  if (n.type == QStringLiteral("timer") && n.sender == this) {
    if (n.wParam != kTimerDeferredTask1) return false;
    StopTimer(kTimerDeferredTask1);
    DeferredTask1();
    return true;
  }
  if (n.sender == nullptr || n.sender == this) return false;
  const std::string name = n.sender->Name().toStdString();
  if (const auto key = ui::MatchIndexed(name, "key_"); key && n.type == QStringLiteral("click")) {
    if (GetFunctionPage() == kPageButtons) SelectKey(*key);
    else PaintKey(*key);
    return true;
  }
  return OnSettingEvent(n, name);
}

bool CTessarinKeyboardDevice::OnSettingEvent(const ui::Notification& n, const std::string& name) {
  auto* option = dynamic_cast<ui::Option*>(n.sender);
  const bool changed = n.type == QStringLiteral("selectchanged") && option != nullptr;
  if (const auto choice = ui::MatchIndexed(name, kRateOption); choice && *choice < kRateChoices) {
    if (changed && option->IsSelected()) {
      ChangeStages([rate = static_cast<uint16_t>(*choice)](KEYBOARD_SYSTEM_STAGES& s) { s.pollingRate = rate; }, true);
    }
    return changed || n.type == QStringLiteral("click");
  }
  if (const auto choice = ui::MatchIndexed(name, kRepeatDelayOption); choice && *choice < kRepeatDelayChoices) {
    if (changed && option->IsSelected()) {
      ChangeStages([delay = static_cast<uint16_t>(*choice)](KEYBOARD_SYSTEM_STAGES& s) { s.repeatDelay = delay; }, false);
      ShowRepeatDelay(*choice);
    }
    return changed || n.type == QStringLiteral("click");
  }
  for (const FlagOption& flag : kFlagOptions) {
    if (!ui::SameName(name, flag.name)) continue;
    if (changed) {
      ChangeStages([field = flag.field, on = option->IsSelected()](KEYBOARD_SYSTEM_STAGES& s) { s.*field = on ? 1 : 0; },
                   true);
    }
    return changed || n.type == QStringLiteral("click");
  }
  if (name == "repeat_rate_slider" && n.type == QStringLiteral("valuechanged")) {
    if (auto* slider = dynamic_cast<ui::Slider*>(n.sender)) {
      ChangeStages([value = static_cast<uint16_t>(std::max(slider->Value(), 0))](KEYBOARD_SYSTEM_STAGES& s) {
        s.repeat = value;
      },
                   false);
      return true;
    }
  }
  return false;
}

}  // namespace zintor::devices

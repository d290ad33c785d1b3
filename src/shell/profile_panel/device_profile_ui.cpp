#include "shell/profile_panel/device_profile_ui.h"

#include <array>
#include <vector>

#include "hid/device_identity.h"
#include "platform/trace.h"
#include "profiles/document_paths.h"
#include "shell/dialogs/message_confirmations.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/file_dialog.h"

namespace zintor::profile_panel {
namespace {

using profiles::ActionOutcome;
using profiles::ProfileResult;
using profiles::ProfileStatus;

constexpr const char* kProfileLayoutFile = "XML/CustomControlXML/DeviceProfile.xml";

const QString kCombo = QStringLiteral("device_profile_combo");
const QString kNameEdit = QStringLiteral("device_profile_name_edit");
const QString kMenuLayout = QStringLiteral("profile_menu_layout");

// The tab strip: each tab code and its option.
struct Tab {
  int code;
  const char* name;
};

constexpr std::array<Tab, 9> kTabs = {{
    {kTabLighting, "deng_Op_tab"},
    {kTabKeys, "key_Op_tab"},
    {kTabMacro, "macro_Op_tab"},
    {kTabSystem, "system_Op_tab"},
    {kTabCursor, "cursor_Op_tab"},
    {kTabVoice, "6533_voice_Op_tab"},
    {kTabMagic, "magic_Op_tab"},
    {kTabAbout, "About_Op_tab"},
    {kTabVirtual, "Virtual7.1_Op_tab"},
}};

// Which tabs a device kind hides and shows; the others stay as the page
// layout has them.
struct KindTabs {
  uint16_t deviceType;
  std::vector<const char*> hidden;
  std::vector<const char*> shown;
};

const KindTabs kKindTabs[] = {
    {1, {"cursor_Op_tab"}, {}},
    {3, {"cursor_Op_tab", "macro_Op_tab", "system_Op_tab", "key_Op_tab"}, {}},
    {4, {"cursor_Op_tab", "macro_Op_tab", "key_Op_tab"}, {}},
    {5, {"cursor_Op_tab", "macro_Op_tab", "system_Op_tab", "key_Op_tab"}, {}},
    {7,
     {"cursor_Op_tab", "macro_Op_tab", "system_Op_tab", "key_Op_tab"},
     {"6533_voice_Op_tab", "magic_Op_tab", "Virtual7.1_Op_tab"}},
};

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class CDeviceProfileUI::SystemFileDialogs : public profiles::ProfileFileDialogs {
 public:
  explicit SystemFileDialogs(QWidget* owner) : owner_(owner) {}

  std::optional<std::string> AskOpenPath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Open, filter, kDocumentSuffix);
  }
  std::optional<std::string> AskSavePath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Save, filter, kDocumentSuffix);
  }

 private:
  static constexpr std::string_view kDocumentSuffix = "json";
  QWidget* owner_;
};

namespace {

// A page without a device: nothing to switch, import and export refused.
class NoHost : public profiles::ProfilePanelHost {
 public:
  void SwitchToProfile(const profiles::ProfileChoice&) override {}
  void ProfileWasReset(const profiles::ProfileChoice&) override {}
  void ProfileListChanged() override {}
  bool HasDevice() const override { return false; }
};

}  // namespace

CDeviceProfileUI::CDeviceProfileUI(QWidget* parent)
    : ui::VerticalLayout(parent),
      messages_(std::make_unique<dialogs::MessageConfirmations>([this] { return Context(); }, this)),
      systemDialogs_(std::make_unique<SystemFileDialogs>(this)),
      noHost_(std::make_unique<NoHost>()) {
  SetNotifyHandler([this](const ui::Notification& notification) { return HandleNotification(notification); });
}

CDeviceProfileUI::~CDeviceProfileUI() = default;

void CDeviceProfileUI::SetFolders(const std::string& profileFolder, const std::string& defaultDocumentPath) {
  profileFolder_ = profileFolder;
  defaultDocumentPath_ = defaultDocumentPath;
  actions_.reset();
  operations_.reset();
}

void CDeviceProfileUI::SetPrompts(profiles::ConfirmationService* confirmations,
                                  profiles::ProfileFileDialogs* dialogs) {
  confirmations_ = confirmations;
  dialogs_ = dialogs;
  actions_.reset();
}

profiles::ProfileOperations& CDeviceProfileUI::Ops() {
  if (!operations_) {
    const std::string typeWord = hid::TypeWordForKind(deviceType_);
    // The kind's own folders unless the page gave others (making the
    // per-user folder creates it, so only when it is used).
    profiles::ProfileFolder where{profileFolder_, defaultDocumentPath_, typeWord};
    if (where.folder.empty()) where.folder = profiles::UserFolderOf(typeWord);
    if (where.defaultDocument.empty()) where.defaultDocument = profiles::DefaultDocumentPath(typeWord);
    operations_ = std::make_unique<profiles::ProfileOperations>(std::move(where));
  }
  return *operations_;
}

profiles::ProfilePanelActions& CDeviceProfileUI::Actions() {
  // Made again whenever the host or the prompts may have changed.
  actions_ = std::make_unique<profiles::ProfilePanelActions>(
      Ops(), confirmations_ ? *confirmations_ : *messages_, dialogs_ ? *dialogs_ : *systemDialogs_,
      host_ ? *host_ : *noHost_);
  return *actions_;
}

ui::Control* CDeviceProfileUI::PageControl(const QString& name) const {
  // The page is the outermost control this panel sits in.
  const ui::Control* page = this;
  for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (const auto* control = dynamic_cast<const ui::Control*>(up)) page = control;
  }
  return const_cast<ui::Control*>(page)->FindControl(name);
}

ui::Combo* CDeviceProfileUI::ProfileCombo() const {
  auto* combo = dynamic_cast<ui::Combo*>(PageControl(kCombo));
  // The edit field holds the new name for "device_profile_edit_save_btn";
  // it never adds items by itself.
  if (combo != nullptr) combo->SetTextEditable();
  return combo;
}

// ---- list and combo box ------------------------------------------------------------

void CDeviceProfileUI::MirrorList() {
  ui::Combo* combo = ProfileCombo();
  if (combo == nullptr) return;
  const profiles::ProfileList& list = Ops().List();
  combo->RemoveAll();
  for (const profiles::ProfileEntry& entry : list.Entries()) combo->Add({ToQString(entry.name), {}, 0, false});
  if (list.IsIndex(list.Selected())) {
    combo->SelectItem(list.Selected(), false);
    ShowProfileName(ToQString(list.At(list.Selected()).name));
  }
}

void CDeviceProfileUI::TellIfListRebuilt() {
  const std::string note = Ops().TakeListRebuiltNote();
  if (note.empty()) return;
  profiles::ConfirmationService& tell = confirmations_ ? *confirmations_ : *messages_;
  tell.TellProblem(note);
}

void CDeviceProfileUI::InitProfileList() {
  const ProfileResult opened = Ops().Open();
  TellIfListRebuilt();
  if (!opened.Ok()) trace::Printf("profile list: %s", profiles::ProfileResultText(opened).c_str());
  if (ProfileCombo() == nullptr) return;
  MirrorList();
  SelectProfile(Ops().List().Selected(), false);
  ApplyKindTabs();
}

void CDeviceProfileUI::RefreshProfileList() {
  const ProfileResult opened = Ops().Open();
  TellIfListRebuilt();
  if (!opened.Ok()) trace::Printf("profile list: %s", profiles::ProfileResultText(opened).c_str());
  MirrorList();
}

void CDeviceProfileUI::SelectProfile(int index, bool notify) {
  ui::Combo* combo = ProfileCombo();
  if (combo == nullptr || !Ops().List().IsIndex(index) || index >= combo->Count()) return;
  combo->SelectItem(index, notify);
  ShowProfileName(ToQString(Ops().List().At(index).name));
  if (const ProfileResult stored = Ops().Select(index); !stored.Ok()) {
    trace::Printf("profile panel: selection not stored: %s", profiles::ProfileResultText(stored).c_str());
  }
}

int CDeviceProfileUI::GetSelectedIndex() const {
  const ui::Combo* combo = ProfileCombo();
  return combo != nullptr ? combo->CurrentIndex() : -1;
}

QString CDeviceProfileUI::GetEditedName() const {
  const ui::Combo* combo = ProfileCombo();
  return combo != nullptr ? combo->EditedText() : QString();
}

void CDeviceProfileUI::ShowProfileName(const QString& name) {
  if (ui::Control* edit = PageControl(kNameEdit)) edit->SetText(name);
}

void CDeviceProfileUI::ShowProfileMenu(bool show) {
  if (ui::Control* menu = PageControl(kMenuLayout)) menu->SetVisible(show);
}

bool CDeviceProfileUI::IsProfileMenuShown() const {
  const ui::Control* menu = PageControl(kMenuLayout);
  return menu != nullptr && menu->IsVisible();
}

int CDeviceProfileUI::GetProfileCount() {
  Ops().Open();
  TellIfListRebuilt();
  return Ops().List().Size();
}

std::string CDeviceProfileUI::GetProfilePath(int index) const {
  return operations_ ? operations_->DocumentPath(index) : std::string();
}

std::string CDeviceProfileUI::GetCurrentUuid() const {
  return operations_ ? operations_->CurrentUuid() : std::string();
}

std::string CDeviceProfileUI::CurrentDocumentPath() const {
  return operations_ ? operations_->SelectedDocumentPath() : std::string();
}

// ---- operations ----------------------------------------------------------------------

ProfileResult CDeviceProfileUI::AddProfile() {
  ProfileResult result = Ops().Add();
  MirrorList();
  return result;
}

ProfileResult CDeviceProfileUI::CopyProfile() {
  ProfileResult result = Ops().Copy(GetSelectedIndex());
  MirrorList();
  return result;
}

ProfileResult CDeviceProfileUI::DeleteProfile() {
  ProfileResult result = Ops().Delete(GetSelectedIndex());
  MirrorList();
  // The device must not keep the deleted profile's document.
  if (result.Ok() && host_ != nullptr) host_->SwitchToProfile({GetCurrentUuid(), CurrentDocumentPath()});
  return result;
}

ProfileResult CDeviceProfileUI::ResetProfile() { return Ops().Reset(GetSelectedIndex()); }

int CDeviceProfileUI::RenameProfile(const QString& name) {
  if (ProfileCombo() == nullptr) return 0;
  const ProfileResult result = Ops().Rename(GetSelectedIndex(), name.toStdString());
  MirrorList();
  if (result.Ok()) return 1;
  return result.status == ProfileStatus::BlankName ? 2 : 0;
}

ProfileResult CDeviceProfileUI::ImportProfile(const std::string& path) {
  ProfileResult result = Ops().Import(path);
  MirrorList();
  return result;
}

ProfileResult CDeviceProfileUI::ExportProfile(const std::string& path) {
  return Ops().Export(GetSelectedIndex(), path);
}

// ---- tabs ------------------------------------------------------------------------------

void CDeviceProfileUI::ApplyKindTabs() {
  for (const KindTabs& kind : kKindTabs) {
    if (kind.deviceType != deviceType_) continue;
    for (const char* name : kind.hidden) {
      if (ui::Control* tab = PageControl(QString::fromLatin1(name))) tab->SetVisible(false);
    }
    for (const char* name : kind.shown) {
      if (ui::Control* tab = PageControl(QString::fromLatin1(name))) tab->SetVisible(true);
    }
  }
}

void CDeviceProfileUI::SelectTab(int code) {
  std::array<ui::Option*, kTabs.size()> options{};
  for (size_t i = 0; i < kTabs.size(); ++i) {
    options[i] = dynamic_cast<ui::Option*>(PageControl(QString::fromLatin1(kTabs[i].name)));
    if (options[i] == nullptr) return;
  }
  for (size_t i = 0; i < kTabs.size(); ++i) options[i]->SetSelected(kTabs[i].code == code, false);
}

// ---- user events -----------------------------------------------------------------------

void CDeviceProfileUI::OnSelectionTimer() {
  const int index = GetSelectedIndex();
  if (index < 0) return;
  if (Actions().Select(index) == ActionOutcome::Done) ShowProfileName(ToQString(Ops().List().At(index).name));
}

bool CDeviceProfileUI::HandleNotification(const ui::Notification& notification) {
  const QString sender = notification.sender != nullptr ? notification.sender->Name() : QString();
  if (notification.type == QLatin1String("timer")) {
    if (notification.sender != this || notification.wParam != kSelectionTimerId) return false;
    StopTimer(kSelectionTimerId);
    OnSelectionTimer();
    return true;
  }
  if (notification.type == QLatin1String("itemselect") && sender == kCombo) {
    StartTimer(kSelectionTimerId, kSelectionDelayMs);
    return true;
  }
  if (notification.type != QLatin1String("click")) return false;
  if (sender == QLatin1String("profile_fun_spread_btn")) {
    ShowProfileMenu(!IsProfileMenuShown());
  } else if (sender == QLatin1String("device_add_btn")) {
    if (Actions().Add() == ActionOutcome::Done) MirrorList();
  } else if (sender == QLatin1String("device_copy_btn")) {
    if (Actions().Copy(GetSelectedIndex()) == ActionOutcome::Done) MirrorList();
  } else if (sender == QLatin1String("device_sub_btn")) {
    if (Actions().Delete(GetSelectedIndex()) == ActionOutcome::Done) MirrorList();
  } else if (sender == QLatin1String("device_profile_edit_save_btn")) {
    Actions().Rename(GetSelectedIndex(), GetEditedName().toStdString());
    MirrorList();
  } else if (sender == QLatin1String("device_reset_btn")) {
    Actions().Reset(GetSelectedIndex());
  } else if (sender == QLatin1String("device_import_btn")) {
    if (Actions().Import(GetSelectedIndex()) == ActionOutcome::Done) MirrorList();
  } else if (sender == QLatin1String("device_export_btn")) {
    Actions().Export(GetSelectedIndex());
  } else {
    return false;
  }
  return true;
}

void RegisterProfilePanel(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("DeviceProfile"), ui::MakeControl<CDeviceProfileUI>());
  factory.RegisterLayout(QStringLiteral("DeviceProfileUI"), QString::fromLatin1(kProfileLayoutFile));
}

}  // namespace zintor::profile_panel

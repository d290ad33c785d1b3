#include "shell/panels/shoot_control_ui.h"

#include <QPointer>
#include <algorithm>

#include "shell/dialogs/message_confirmations.h"
#include "shell/ui/button.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/edit.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/indexed_name.h"
#include "shell/ui/label.h"

namespace zintor::panels {
namespace {

constexpr const char* kGunOption = "shoot_gun_op_";
constexpr const char* kShotOption = "bullet_op_";
constexpr const char* kXCheck = "bullet_x_check";
constexpr const char* kYCheck = "bullet_y_check";
constexpr const char* kXEdit = "bullet_x_eidt";
constexpr const char* kYEdit = "bullet_y_eidt";
constexpr const char* kPauseEdit = "bullet_delay_eidt";
constexpr const char* kLeftText = "mouse_move_to_left_text";
constexpr const char* kRightText = "mouse_move_to_right_text";
constexpr const char* kUpText = "mouse_move_to_up_text";
constexpr const char* kDownText = "mouse_move_to_down_text";
constexpr int kMaxDistance = 255;

QString Latin(const char* text) { return QString::fromLatin1(text); }
QString Indexed(const char* prefix, int n) { return Latin(prefix) + QString::number(n); }

bool Is(const ui::Notification& n, const char* name) {
  return n.sender != nullptr && n.sender->Name() == QLatin1String(name);
}

}  // namespace

class CShootControlUI::SystemFileDialogs : public profiles::ProfileFileDialogs {
 public:
  explicit SystemFileDialogs(QWidget* owner) : owner_(owner) {}
  std::optional<std::string> AskOpenPath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Open, filter, kSuffix);
  }
  std::optional<std::string> AskSavePath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Save, filter, kSuffix);
  }

 private:
  static constexpr std::string_view kSuffix = "shoot";
  QWidget* owner_;
};

CShootControlUI::CShootControlUI(QWidget* parent)
    : ui::VerticalLayout(parent),
      store_(std::string(), std::string()),
      messages_(std::make_unique<dialogs::MessageConfirmations>([this] { return Context(); }, this)),
      systemDialogs_(std::make_unique<SystemFileDialogs>(this)) {
  SetNotifyHandler([this](const ui::Notification& n) { return HandleNotification(n); });
}

CShootControlUI::~CShootControlUI() = default;

void CShootControlUI::SetPrompts(profiles::ConfirmationService* confirmations, profiles::ProfileFileDialogs* dialogs) {
  confirmations_ = confirmations;
  dialogs_ = dialogs;
}

profiles::ConfirmationService& CShootControlUI::Confirmations() {
  return confirmations_ != nullptr ? *confirmations_ : *messages_;
}

profiles::ProfileFileDialogs& CShootControlUI::Dialogs() { return dialogs_ != nullptr ? *dialogs_ : *systemDialogs_; }

void CShootControlUI::SetFolders(const std::string& userFolder, const std::string& defaultFolder) {
  store_ = macros::RecoilStore(userFolder, defaultFolder);
}

void CShootControlUI::InitShootPanel() { store_.Init(); }

void CShootControlUI::SelectGun(int gun) {
  gun_ = macros::ClampGun(gun);
  for (int g = 0; g < macros::kGunCount; ++g) {
    if (auto* option = Get<ui::Option>(Indexed(kGunOption, g))) option->SetSelected(g == gun_, false);
  }
  if (auto* pictures = Get<ui::TabLayout>(QStringLiteral("shoot_image_display_switch"))) pictures->SelectItem(gun_);
  SelectShot(shot_);
}

void CShootControlUI::SelectShot(int shot) {
  shot_ = macros::ClampShot(shot);
  for (int s = 0; s < macros::kShotCount; ++s) {
    if (auto* option = Get<ui::Option>(Indexed(kShotOption, s))) option->SetSelected(s == shot_, false);
  }
  if (auto* index = Get<ui::Control>(QStringLiteral("bullet_select_index"))) index->SetText(QString::number(shot_ + 1));
  LoadShot();
}

void CShootControlUI::LoadShot() {
  const macros::Shot shot = store_.LoadShot(gun_, shot_);
  if (auto* x = Get<ui::Option>(Latin(kXCheck))) x->SetSelected(shot.left, false);
  if (auto* y = Get<ui::Option>(Latin(kYCheck))) y->SetSelected(shot.up, false);
  ShowDirectionTexts();
  if (auto* edit = Get<ui::Edit>(Latin(kXEdit))) edit->SetText(QString::number(shot.x));
  if (auto* edit = Get<ui::Edit>(Latin(kYEdit))) edit->SetText(QString::number(shot.y));
  if (auto* edit = Get<ui::Edit>(Latin(kPauseEdit))) edit->SetText(QString::number(shot.pause));
}

void CShootControlUI::ShowDirectionTexts() {
  if (auto* x = Get<ui::Option>(Latin(kXCheck))) x->SetText(Latin(x->IsSelected() ? kLeftText : kRightText));
  if (auto* y = Get<ui::Option>(Latin(kYCheck))) y->SetText(Latin(y->IsSelected() ? kUpText : kDownText));
}

// Any text reads as its leading number, no number as 0.
int CShootControlUI::EditNumber(const char* name) const {
  auto* edit = Get<ui::Edit>(Latin(name));
  if (edit == nullptr) return 0;
  const QString text = edit->Text().trimmed();
  qsizetype end = 0;
  while (end < text.size() && end < 9 && text[end].isDigit()) ++end;
  return text.left(end).toInt();
}

macros::RecoilResult CShootControlUI::Tell(const macros::RecoilResult& result) {
  if (!result.Ok()) Confirmations().TellProblem(macros::RecoilResultText(result));
  return result;
}

macros::RecoilResult CShootControlUI::SaveShot() {
  auto* x = Get<ui::Option>(Latin(kXCheck));
  auto* y = Get<ui::Option>(Latin(kYCheck));
  const macros::Shot shot{static_cast<uint8_t>(std::min(EditNumber(kXEdit), kMaxDistance)),
                          x != nullptr && x->IsSelected(),
                          static_cast<uint8_t>(std::min(EditNumber(kYEdit), kMaxDistance)),
                          y != nullptr && y->IsSelected(),
                          static_cast<uint16_t>(std::min(EditNumber(kPauseEdit), int{macros::kMaxDelayMs}))};
  return Tell(store_.SaveShot(gun_, shot_, shot));
}

macros::RecoilResult CShootControlUI::ResetGun() {
  const macros::RecoilResult result = Tell(store_.ResetGun(gun_));
  LoadShot();
  return result;
}

macros::RecoilResult CShootControlUI::ImportGun() {
  const auto path = Dialogs().AskOpenPath(macros::kRecoilFileFilter, macros::kRecoilFilePattern);
  if (!path) return {};
  const macros::RecoilResult result = Tell(store_.ImportGun(gun_, *path));
  LoadShot();
  return result;
}

macros::RecoilResult CShootControlUI::ExportGun() {
  const auto path = Dialogs().AskSavePath(macros::kRecoilFileFilter, macros::kRecoilFilePattern);
  if (!path) return {};
  return Tell(store_.ExportGun(gun_, *path));
}

void CShootControlUI::WriteGunToDevice() {
  if (host_ == nullptr) {
    Confirmations().Tell(kRecoilWriteFailedMessage);
    return;
  }
  host_->WriteRecoilToDevice([panel = QPointer<CShootControlUI>(this)](bool written) {
    if (panel && !written) panel->Confirmations().Tell(kRecoilWriteFailedMessage);
  });
}

bool CShootControlUI::HandleNotification(const ui::Notification& n) {
  const std::string name = n.sender != nullptr ? n.sender->Name().toStdString() : std::string();
  const bool chosen = n.type == QLatin1String("click") || n.type == QLatin1String("selectchanged");
  if (const auto gun = ui::MatchIndexed(name, kGunOption)) {
    if (chosen) SelectGun(*gun);
    return true;
  }
  if (const auto shot = ui::MatchIndexed(name, kShotOption)) {
    if (chosen) SelectShot(*shot);
    return true;
  }
  if (n.type == QLatin1String("killfocus") && (Is(n, kXEdit) || Is(n, kYEdit) || Is(n, kPauseEdit))) {
    SaveShot();
    return true;
  }
  if (Is(n, kXCheck) || Is(n, kYCheck)) {
    // The shot takes the direction when it is next saved.
    if (n.type == QLatin1String("selectchanged")) ShowDirectionTexts();
    return true;
  }
  if (n.type != QLatin1String("click")) return false;
  if (Is(n, "bullet_selected_prev")) return SelectShot(shot_ - 1), true;
  if (Is(n, "bullet_selected_next")) return SelectShot(shot_ + 1), true;
  if (Is(n, "shootdate_reset_btn")) return ResetGun(), true;
  if (Is(n, "shootdate_import_btn")) return ImportGun(), true;
  if (Is(n, "shootdate_export_btn")) return ExportGun(), true;
  if (Is(n, "shootdate_save_btn")) return WriteGunToDevice(), true;
  return false;
}

void RegisterShootPanel(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("ShootControl"), ui::MakeControl<CShootControlUI>());
}

}  // namespace zintor::panels

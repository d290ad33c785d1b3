#include "shell/dialogs/update_list_item.h"

#include "shell/ui/button.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/progress.h"
#include "update/update_session.h"

namespace zintor::dialogs {

void CUpdateInfoListItemUI::SetVersions(const QString& name, const QString& oldRev, const QString& updateRev) {
  if (ui::Control* box = FindControl(QStringLiteral("check_name_select"))) box->SetText(name);
  if (ui::Control* old = FindControl(QStringLiteral("OldRev"))) old->SetText(oldRev);
  if (ui::Control* offered = FindControl(QStringLiteral("updateRev"))) {
    offered->SetText(updateRev);
    offered->SetVisible(!updateRev.isEmpty());
  }
}

void CUpdateInfoListItemUI::SetStatus(int status) {
  if (ui::Control* text = FindControl(QStringLiteral("update_status_text"))) {
    text->SetResourceText(true);
    text->SetText(QString::fromLatin1(update::EntryStatusTextKey(status)));
    // Not applicable: grey.
    text->SetEnabled(status != update::kEntryNotApplicable);
  }
  const bool busy = status == update::kEntryDownloading || status == update::kEntryInstalling;
  if (ui::Control* ing = FindControl(QStringLiteral("update_status_ing"))) ing->SetVisible(busy);
  if (ui::Control* ok = FindControl(QStringLiteral("update_status_ok"))) ok->SetVisible(status == update::kEntryDownloaded);
  if (status == update::kEntryNotApplicable) {
    SetChecked(false);
    SetCheckEnabled(false);
  }
}

void CUpdateInfoListItemUI::SetProgress(int percent) {
  if (auto* bar = Find<ui::Progress>(QStringLiteral("update_progress"))) bar->SetValue(percent);
  if (ui::Control* value = FindControl(QStringLiteral("update_progress_value"))) {
    value->SetText(QString::asprintf("%d%s", percent, "%"));
  }
}

void CUpdateInfoListItemUI::SetChecked(bool checked) {
  if (auto* box = Find<ui::CheckBox>(QStringLiteral("check_name_select"))) box->SetSelected(checked, false);
}

void CUpdateInfoListItemUI::SetCheckEnabled(bool enabled) {
  if (ui::Control* box = FindControl(QStringLiteral("check_name_select"))) box->SetEnabled(enabled);
}

bool CUpdateInfoListItemUI::IsChecked() const {
  auto* self = const_cast<CUpdateInfoListItemUI*>(this);
  auto* box = self->Find<ui::CheckBox>(QStringLiteral("check_name_select"));
  return box != nullptr && box->IsSelected();
}

void RegisterUpdateListItem(ui::ControlFactory& factory) {
  factory.Register(QString::fromLatin1(kUpdateListItemElement), ui::MakeControl<CUpdateInfoListItemUI>());
}

}  // namespace zintor::dialogs

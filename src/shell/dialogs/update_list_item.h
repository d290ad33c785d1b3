#pragma once
// CUpdateInfoListItemUI ("UpdateInfoListItem", built from
// "XML\CustomControlXML\device_Update_list_item.xml"): one product of the
// update page. Its parts: the check box "check_name_select" carrying the
// name, "OldRev" (installed version), "updateRev" (offered version, hidden
// when empty), "update_status_text" (the status's text key), the busy group
// "update_status_ing" with "update_progress_value" ("40%"), and
// "update_status_ok" once downloaded. Its user data is its download address.

#include <QString>

#include "shell/ui/container.h"
#include "shell/ui/control_factory.h"

namespace zintor::dialogs {

inline constexpr const char* kUpdateListItemLayout = "XML\\CustomControlXML\\device_Update_list_item.xml";
inline constexpr const char* kUpdateListItemElement = "UpdateInfoListItem";

class CUpdateInfoListItemUI : public ui::HorizontalLayout {
 public:
  explicit CUpdateInfoListItemUI(QWidget* parent = nullptr) : HorizontalLayout(parent) {}
  QString ClassName() const override { return QStringLiteral("UpdateInfoListItemUI"); }

  void SetVersions(const QString& name, const QString& oldRev, const QString& updateRev);
  // The entry's status (0 to 8): its text, the busy group and the mark.
  void SetStatus(int status);
  void SetProgress(int percent);
  void SetChecked(bool checked);
  void SetCheckEnabled(bool enabled);
  bool IsChecked() const;
};

// Registers the element with the factory (before a list item is built).
void RegisterUpdateListItem(ui::ControlFactory& factory);

}  // namespace zintor::dialogs

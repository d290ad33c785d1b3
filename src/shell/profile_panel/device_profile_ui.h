#pragma once
// CDeviceProfileUI: the profile panel of a device page ("DeviceProfileItem").
// It shows the profiles of its device kind in "device_profile_combo", the
// selected one's name in "device_profile_name_edit", and carries out the
// profile buttons ("device_add_btn", "device_copy_btn", "device_sub_btn",
// "device_profile_edit_save_btn", "device_reset_btn", "device_import_btn",
// "device_export_btn"; "profile_fun_spread_btn" shows and hides
// "profile_menu_layout"). It also highlights the page's tab strip.
//
// The list on disk is the authority and the combo box mirrors it: after
// every operation the combo box is filled again from the list. A selection
// in the combo box is carried out 400 ms later by timer 1055, once for a
// burst of selections. Confirmations and file dialogs go through the
// interfaces of profile_prompts.h; the device behind the page is the
// ProfilePanelHost.
//
// Layout elements: "DeviceProfile" makes the bare panel; "DeviceProfileUI"
// builds it from "XML/CustomControlXML/DeviceProfile.xml".

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "profiles/profile_operations.h"
#include "profiles/profile_panel_actions.h"
#include "profiles/profile_prompts.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class Combo;
class ControlFactory;
}  // namespace zintor::ui

namespace zintor::profile_panel {

inline constexpr int kSelectionTimerId = 1055;
inline constexpr int kSelectionDelayMs = 400;

// The tab codes of SelectTab.
enum TabCode : int {
  kTabLighting = 1,
  kTabKeys = 2,
  kTabMacro = 3,
  kTabSystem = 4,
  kTabCursor = 5,
  kTabVoice = 6,
  kTabMagic = 7,
  kTabAbout = 9,
  kTabVirtual = 10,
};

class CDeviceProfileUI : public ui::VerticalLayout {
 public:
  explicit CDeviceProfileUI(QWidget* parent = nullptr);
  ~CDeviceProfileUI() override;
  QString ClassName() const override { return QStringLiteral("DeviceProfile"); }

  // ---- set up by the device page, in this order ------------------------------
  void SetDeviceType(uint16_t kind) { deviceType_ = kind; }
  uint16_t DeviceType() const { return deviceType_; }
  void SetFolders(const std::string& profileFolder, const std::string& defaultDocumentPath);
  // The page's device, and who answers the questions. Without a confirmation
  // service the questions are asked in the message window; without dialogs
  // the system's file dialogs are used.
  void SetHost(profiles::ProfilePanelHost* host) { host_ = host; }
  void SetPrompts(profiles::ConfirmationService* confirmations, profiles::ProfileFileDialogs* dialogs);
  // Reads the list (making it on first use), fills the combo box, selects
  // the stored profile and shows the kind's tabs.
  void InitProfileList();
  // Reads the list again and mirrors it (after another page changed it).
  void RefreshProfileList();

  // ---- the panel's operations ------------------------------------------------
  // Selects combo item `index` (raising its event with `notify`) and stores
  // the selection; an index outside the list is ignored.
  void SelectProfile(int index, bool notify);
  int GetSelectedIndex() const;
  QString GetEditedName() const;
  void ShowProfileName(const QString& name);
  void ShowProfileMenu(bool show);
  bool IsProfileMenuShown() const;
  // Reads the list again and returns the number of profiles.
  int GetProfileCount();
  // The settings document of profile `index` of the list as last read.
  std::string GetProfilePath(int index) const;
  std::string GetCurrentUuid() const;
  std::string CurrentDocumentPath() const;

  // Without confirmation, on the selected profile. After a delete the host
  // is switched to the profile now selected.
  profiles::ProfileResult AddProfile();
  profiles::ProfileResult CopyProfile();
  profiles::ProfileResult DeleteProfile();
  profiles::ProfileResult ResetProfile();
  // 1 done, 0 refused (name taken, nothing selected), 2 refused (blank name).
  int RenameProfile(const QString& name);
  profiles::ProfileResult ImportProfile(const std::string& path);
  profiles::ProfileResult ExportProfile(const std::string& path);

  // Highlights one tab option of the page without raising its event.
  void SelectTab(int code);

  // The notifications of the panel's controls and its timer; true when
  // handled. The panel handles its own children's; a page that keeps the
  // buttons elsewhere hands them here.
  bool HandleNotification(const ui::Notification& notification);


 private:
  class SystemFileDialogs;

  ui::Combo* ProfileCombo() const;
  // A control of the page this panel sits in (or of the panel itself).
  ui::Control* PageControl(const QString& name) const;
  profiles::ProfileOperations& Ops();
  profiles::ProfilePanelActions& Actions();
  // Tells the user when opening the list found it unusable and rebuilt it.
  void TellIfListRebuilt();
  // Fills the combo box from the list and selects the stored profile without
  // raising its event.
  void MirrorList();
  void ApplyKindTabs();
  void OnSelectionTimer();

  uint16_t deviceType_ = 0;
  std::string profileFolder_;
  std::string defaultDocumentPath_;
  profiles::ProfilePanelHost* host_ = nullptr;
  std::unique_ptr<profiles::ConfirmationService> messages_;
  std::unique_ptr<SystemFileDialogs> systemDialogs_;
  std::unique_ptr<profiles::ProfilePanelHost> noHost_;
  profiles::ConfirmationService* confirmations_ = nullptr;
  profiles::ProfileFileDialogs* dialogs_ = nullptr;
  std::unique_ptr<profiles::ProfileOperations> operations_;
  std::unique_ptr<profiles::ProfilePanelActions> actions_;
};

// Registers "DeviceProfile" (the panel) and "DeviceProfileUI" (the panel
// built from its layout) with a control factory.
void RegisterProfilePanel(ui::ControlFactory& factory);

}  // namespace zintor::profile_panel

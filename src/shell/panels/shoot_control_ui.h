#pragma once
// CShootControlUI: the recoil panel of the mouse page ("ShootControlItem").
// It edits one shot of one gun's recoil table at a time, keeps each table
// in its file of the user folder (recoil_tables.h), restores a gun from the
// default data, imports and exports a gun's file, and asks its host to write
// the four tables into the mouse.
//
// Layout elements: "ShootControl" makes the bare panel; "ShootSetControlUI"
// brings its controls from "XML/CustomControlXML/ShootControl.xml".

#include <memory>
#include <string>

#include "macros/recoil_tables.h"
#include "profiles/profile_prompts.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class ControlFactory;
}

namespace zintor::panels {

inline constexpr std::string_view kRecoilWriteFailedMessage = "shoot_write_failed_text";

class ShootPanelHost {
 public:
  virtual ~ShootPanelHost() = default;
  // Writes the four tables of the user folder into the mouse, without
  // waiting for it; `done` then gets, on the interface thread, whether it worked.
  virtual void WriteRecoilToDevice(std::function<void(bool written)> done) = 0;
};

class CShootControlUI : public ui::VerticalLayout {
 public:
  explicit CShootControlUI(QWidget* parent = nullptr);
  ~CShootControlUI() override;
  QString ClassName() const override { return QStringLiteral("ShootControl"); }

  void SetHost(ShootPanelHost* host) { host_ = host; }
  // Without them the messages go to the message window and the system's file dialogs are used.
  void SetPrompts(profiles::ConfirmationService* confirmations, profiles::ProfileFileDialogs* dialogs);
  // Both folders end with '/'.
  void SetFolders(const std::string& userFolder, const std::string& defaultFolder);
  // Puts the default table in place of every gun file that cannot be read.
  void InitShootPanel();

  // ---- the operations, as the controls trigger them -----------------------------------
  void SelectGun(int gun);
  void SelectShot(int shot);
  int SelectedGun() const { return gun_; }
  int SelectedShot() const { return shot_; }
  // The editor into shot s of gun g.
  macros::RecoilResult SaveShot();
  macros::RecoilResult ResetGun();
  macros::RecoilResult ImportGun();
  macros::RecoilResult ExportGun();
  // Asks the device page to write; a failure is told when it comes.
  void WriteGunToDevice();
  const macros::RecoilStore& Store() const { return store_; }

  bool HandleNotification(const ui::Notification& notification);

 private:
  class SystemFileDialogs;
  template <class T>
  T* Get(const QString& name) const {
    return dynamic_cast<T*>(const_cast<CShootControlUI*>(this)->FindControl(name));
  }
  void LoadShot();
  void ShowDirectionTexts();
  int EditNumber(const char* name) const;
  profiles::ConfirmationService& Confirmations();
  profiles::ProfileFileDialogs& Dialogs();
  macros::RecoilResult Tell(const macros::RecoilResult& result);

  macros::RecoilStore store_;
  int gun_ = 0;
  int shot_ = 0;
  ShootPanelHost* host_ = nullptr;
  std::unique_ptr<profiles::ConfirmationService> messages_;
  std::unique_ptr<SystemFileDialogs> systemDialogs_;
  profiles::ConfirmationService* confirmations_ = nullptr;
  profiles::ProfileFileDialogs* dialogs_ = nullptr;
};

void RegisterShootPanel(ui::ControlFactory& factory);

}  // namespace zintor::panels

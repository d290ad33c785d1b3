#pragma once
// CMacroControlUI: the macro panel of a device page ("MacroControlItem").
// It lists the device kind's macros ("macro_name_list"), edits the selected
// macro's events row by row ("macro_action_list"), and records events from
// the real keyboard and mouse through the system-wide capture.
//
// The macros live in the kind's user folder (macro_store.h); the event list
// and its editing and recording rules are the Qt-free macro editor and
// recorder, which this panel only mirrors in rows. Every editing operation
// saves the macro at once. Questions and file choices go through the
// interfaces of profile_prompts.h, supplied by the page.
//
// A recording ends, and the capture with its keyboard grab is removed, on
// the stop button, when the panel is hidden (another tab, the window hidden
// to the tray) and when the panel goes away.
//
// Layout elements: "MacroControl" makes the bare panel; "MacroSetControlUI"
// brings its controls from "XML/CustomControlXML/MacroControl.xml".

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "macros/device_hook.h"
#include "macros/macro_editor.h"
#include "macros/macro_recorder.h"
#include "macros/macro_store.h"
#include "profiles/profile_prompts.h"
#include "shell/ui/container.h"

class QSocketNotifier;

namespace zintor::ui {
class ControlFactory;
class List;
}  // namespace zintor::ui

namespace zintor::panels {

class CMacroActionRow;

inline constexpr int kRevealTimerId = 1;
inline constexpr int kRevealDelayMs = 50;
inline constexpr const char* kMacroMenuLayout = "XML/Menus/macro_action_menu.xml";

// Text keys of the macro panel's questions and messages.
inline constexpr std::string_view kAskNewMacro = "message_text_28";
inline constexpr std::string_view kAskDeleteMacro = "message_text_4";
inline constexpr std::string_view kMacroFullMessage = "message_text_17";

// The device page behind the panel.
class MacroPanelHost {
 public:
  virtual ~MacroPanelHost() = default;
  // The macro list changed (names shown for macro assignments).
  virtual void MacroListChanged() = 0;
  // A delete renumbered the macro keys of these settings documents; the
  // page takes the current profile's document again.
  virtual void KeyAssignmentsChanged(const std::vector<std::string>& documents) = 0;
};

using DeviceHookFactory = std::function<std::unique_ptr<macros::CDeviceHook>()>;

class CMacroControlUI : public ui::VerticalLayout {
 public:
  explicit CMacroControlUI(QWidget* parent = nullptr);
  // Stops a recording first.
  ~CMacroControlUI() override;
  QString ClassName() const override { return QStringLiteral("MacroControl"); }
  // An item of the step menu chosen: a recording choice or a mouse step.
  void OnMenuItem(const QString& item);

  // ---- set up by the device page ---------------------------------------------------
  void SetFolder(const std::string& userFolder);
  void SetHost(MacroPanelHost* host) { host_ = host; }
  // Without a confirmation service the questions go to the message window; without
  // dialogs the system's file dialogs are used.
  void SetPrompts(profiles::ConfirmationService* confirmations, profiles::ProfileFileDialogs* dialogs);
  // Where captures come from; the X11 capture by default.
  void SetHookFactory(DeviceHookFactory factory);
  // Reads the list and selects the first macro.
  void InitMacroList();

  // ---- the operations, as the controls trigger them ----------------------------------
  void SelectMacro(int position);
  int SelectedMacro() const { return selectedMacro_; }
  macros::MacroResult NewMacro();
  macros::MacroResult DeleteMacro();
  macros::MacroResult RenameMacro();
  macros::MacroResult ImportMacro();
  macros::MacroResult ExportMacro();
  // Takes the delays from the rows and writes the macro's document.
  macros::MacroResult SaveEvents();
  // Shows the events on disk again, dropping unsaved changes.
  void ReloadEvents();
  void MoveEvent(macros::MoveTarget target);
  void DeleteEvent();
  void DeleteAllEvents();
  // A context-menu item "left_down" … "back_click".
  bool InsertMouseEvent(const QString& item);
  void InsertMoveEvent(macros::MoveDirection direction);

  // Starts the recording of the start button or a context-menu item; false
  // (after telling the user why) when the capture cannot start.
  bool StartRecording(const QString& control);
  void StopRecording();
  bool Recording() const { return recorder_.Recording(); }
  // The capture's handlers (also for events the page routes here).
  void OnKeyEvent(macros::RecordVariant variant, const macros::HookKeyEvent& key);
  void OnMouseEvent(macros::RecordVariant variant, const macros::HookMouseEvent& mouse);

  const macros::MacroEditor& Editor() const { return editor_; }
  macros::MacroStore& Store() { return store_; }
  CMacroActionRow* RowAt(int row) const;
  // The capture in use while recording (nullptr otherwise).
  macros::CDeviceHook* Hook() const { return hook_.get(); }

  bool HandleNotification(const ui::Notification& notification);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  class SystemFileDialogs;

  template <class T>
  T* Get(const char* name) const {
    return dynamic_cast<T*>(const_cast<CMacroControlUI*>(this)->FindControl(QString::fromLatin1(name)));
  }
  // Whether a page gave the panel its folder; until then it touches no file.
  bool Bound() const { return !store_.Folder().empty(); }
  ui::List* MacroList() const;
  ui::List* ActionList() const;
  profiles::ConfirmationService& Confirmations();
  profiles::ProfileFileDialogs& Dialogs();

  void MirrorMacroList();
  // Shows a macro just made (or tells why it was not).
  macros::MacroResult ShowMadeMacro(const macros::MacroResult& result);
  void EnableMacroControls(bool enabled);
  void ShowRows();
  void SyncRows(int changedRow);
  void ShowSelection();
  void TakeDelaysFromRows();
  uint16_t InsertPause() const;
  uint16_t FixedPause();
  void LockEditor(bool locked);
  bool OnStopButton(int32_t x, int32_t y) const;
  void OpenEventMenu();
  void AfterEdit();

  macros::MacroStore store_;
  macros::MacroEditor editor_;
  std::unique_ptr<macros::CDeviceHook> hook_;
  QPointer<QSocketNotifier> hookNotifier_;
  macros::MacroRecorder recorder_;  // after the capture: it removes the capture on the way out
  DeviceHookFactory hookFactory_;
  MacroPanelHost* host_ = nullptr;
  std::unique_ptr<profiles::ConfirmationService> messages_;  // the message window
  std::unique_ptr<SystemFileDialogs> systemDialogs_;
  profiles::ConfirmationService* confirmations_ = nullptr;
  profiles::ProfileFileDialogs* dialogs_ = nullptr;
  int selectedMacro_ = -1;
  bool mirroring_ = false;
};

// Registers "MacroControl" and "MacroSetControlUI", and the two controls the
// macro layouts may use: "ComboEditContainerElement" and "RedioMacroButton".
void RegisterMacroPanel(ui::ControlFactory& factory);

}  // namespace zintor::panels

#pragma once
// CKeySetControlUI: the key assignment panel of a device page
// ("KeySetControlItem"). It edits the assignment of the key the page
// selected: one page of controls per function, a value composed from the
// controls (Compose) and a stored value shown on them (Show). A keyboard
// key is taken from the real keyboard through the system-wide capture while
// "keyset_keyboard_text_edit" has the focus.
//
// What a composed value does is the page's: the panel hands it to its host,
// which keeps it in the profile, and asks the host to write the keys to the
// device.
//
// Layout elements: "KeySetControl" makes the bare panel; "KeySetControlUI"
// brings its controls from "XML/CustomControlXML/KeySetControl.xml".

#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "keys/key_assignment.h"
#include "macros/device_hook.h"
#include "profiles/profile_prompts.h"
#include "shell/ui/container.h"

class QSocketNotifier;

namespace zintor::ui {
class ControlFactory;
class Combo;
}  // namespace zintor::ui

namespace zintor::panels {

// Function indices: the user data of "keyset_function_combo"'s items and the
// pages of "function_switch_tablayout".
enum KeyFunction : int {
  kFunctionDefault = 0,
  kFunctionMouseButton = 1,
  kFunctionSwing = 2,
  kFunctionWheel = 3,
  kFunctionDpi = 4,
  kFunctionFire = 5,
  kFunctionKeyboard = 6,
  kFunctionMedia = 7,
  kFunctionSystem = 8,
  kFunctionMacro = 9,
  kFunctionGun = 10,
  kFunctionComboKey = 11,
};
inline constexpr int kRepeatCountItem = 4;  // "keyset_macro_over_combo": repeat a number of times

inline constexpr std::string_view kWriteFailedMessage = "message_text_7";
inline constexpr std::string_view kMacrosTooLargeMessage = "message_text_16";

// The device page behind the panel.
class KeySetPanelHost {
 public:
  virtual ~KeySetPanelHost() = default;
  // The selected key's current value becomes `value` (its default stays) and
  // the profile keeps it; the page shows the keys again.
  virtual void ApplyKeyAssignment(const keys::KeyAssignment& value) = 0;
  // Writes the macros and the key table to the device, without waiting for
  // it; `done` then gets, on the interface thread: 0 written, -1 failed, or,
  // when the macros do not fit, the number of events too many plus one.
  virtual void WriteKeysToDevice(std::function<void(int result)> done) = 0;
};

using KeyHookFactory = std::function<std::unique_ptr<macros::CDeviceHook>()>;

class CKeySetControlUI : public ui::VerticalLayout, public macros::HookTarget {
 public:
  explicit CKeySetControlUI(QWidget* parent = nullptr);
  ~CKeySetControlUI() override;
  QString ClassName() const override { return QStringLiteral("KeySetControl"); }

  void SetHost(KeySetPanelHost* host) { host_ = host; }
  // Without a confirmation service the messages go to the message window.
  void SetPrompts(profiles::ConfirmationService* confirmations) { confirmations_ = confirmations; }
  // Where the keyboard capture comes from; the X11 capture by default.
  void SetHookFactory(KeyHookFactory factory);
  // Kind 1 (keyboard) hides the DPI and gun functions.
  void SetDeviceKind(int kind);

  // ---- the value ----------------------------------------------------------------
  void SetKey(const keys::KeyAssignment& current, const keys::KeyAssignment& defaultValue);
  void ShowDefault() { Show(default_); }
  // "key_butt_keydefalut": shows the default; on the keyboard also applies
  // it and writes the keys to the device.
  void RestoreDefault();
  void ShowCurrent() { Show(current_); }
  // The value the controls make; it becomes the stored current value.
  keys::KeyAssignment Compose();
  // A captured key: replaces the stored current value.
  void SetCapturedKey(const keys::KeyAssignment& value) { current_ = value; }
  const keys::KeyAssignment& Current() const { return current_; }
  const keys::KeyAssignment& Default() const { return default_; }
  void ResetControls();

  // ---- the macro list -----------------------------------------------------------
  void FillMacros(const std::vector<std::string>& names);
  void AddMacroItem(const std::string& name);
  void RemoveMacroItem(int position);
  void RenameMacroItem(int position, const std::string& name);

  // ---- what the buttons do --------------------------------------------------------
  // Compose, hand the value to the host, mark the changes unsaved.
  void Apply();
  // Asks the host to write; returns its result.
  // Asks the device page to write; the outcome is told when it comes.
  void WriteToDevice();
  void KeysWritten(int result);
  // Whether changes wait to be written (the three buttons enabled).
  bool Unsaved() const { return unsaved_; }

  // The capture's handlers.
  void OnHookKey(int mode, const macros::HookKeyEvent& event) override;
  void OnHookMouse(int mode, const macros::HookMouseEvent& event) override;
  bool Capturing() const;

  bool HandleNotification(const ui::Notification& notification);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  template <class T>
  T* Get(const char* name) const {
    return dynamic_cast<T*>(const_cast<CKeySetControlUI*>(this)->FindControl(QString::fromLatin1(name)));
  }
  void Show(const keys::KeyAssignment& value);
  void ShowPage(int page);
  int SelectedFunction() const;
  int ComboIndex(const char* name) const;
  void SelectComboItem(const char* name, int index);
  int EditNumber(const char* name) const;
  void SetEditNumber(const char* name, int value);
  int SelectedModifierOption() const;
  void SelectModifierOption(int option);
  void ShowCycleArea(bool shown);
  void SetUnsaved(bool unsaved);
  void StartCapture();
  void StopCapture();
  void Tell(std::string_view textKey);

  keys::KeyAssignment current_;
  keys::KeyAssignment default_;
  int macroCount_ = 0;
  bool unsaved_ = false;
  bool showing_ = false;  // selections made by Show raise no apply
  KeySetPanelHost* host_ = nullptr;
  profiles::ConfirmationService* confirmations_ = nullptr;
  std::unique_ptr<profiles::ConfirmationService> messages_;
  bool keyboard_ = false;
  KeyHookFactory hookFactory_;
  std::unique_ptr<macros::CDeviceHook> hook_;
  QPointer<QSocketNotifier> hookNotifier_;
};

// Registers "KeySetControl".
void RegisterKeySetPanel(ui::ControlFactory& factory);

}  // namespace zintor::panels

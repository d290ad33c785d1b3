#include "shell/panels/key_set_control_ui.h"

#include <QHideEvent>
#include <QSocketNotifier>
#include <QPointer>
#include <QTimer>
#include <array>

#include "hid/device_models.h"
#include "keys/function_tables.h"
#include "keys/keyboard_keys.h"
#include "keys/modifier_options.h"
#include "keys/scan_codes.h"
#include "keys/scroll_codes.h"
#include "macros/capture/x11_device_hook.h"
#include "shell/dialogs/message_confirmations.h"
#include "shell/ui/button.h"
#include "shell/ui/combo.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/edit.h"
#include "shell/ui/ui_context.h"

namespace zintor::panels {
namespace {

using keys::AssignmentType;
using keys::KeyAssignment;
using keys::TypeByte;

constexpr const char* kFunctionList = "keyset_function_combo";
constexpr const char* kFunctionTabs = "function_switch_tablayout";
constexpr const char* kKeyboardEdit = "keyset_keyboard_text_edit";
constexpr const char* kMacroCombo = "keyset_macro_combo";
constexpr const char* kRepeatCombo = "keyset_macro_over_combo";
constexpr const char* kCycleLayout = "keyset_macro_cycle_layout";
constexpr const char* kCycleEdit = "keyset_macro_cycle_edit";
constexpr const char* kModifierPrefix = "key_ComBox_check_";
constexpr std::array<const char*, 3> kUnsavedButtons = {"key_butt_keysave", "key_butt_keycancel", "key_butt_prosave"};

// The combos that hold a table's rows, by function.
struct TableCombo {
  int function;
  const char* combo;
  std::span<const keys::FunctionRow> rows;
};
const std::array<TableCombo, 5> kTableCombos = {{
    {kFunctionMouseButton, "keyset_mousekey_combo", keys::kMouseButtons},
    {kFunctionDpi, "keyset_mousedpi_combo", keys::kDpiFunctions},
    {kFunctionMedia, "keyset_media_combo", keys::kMediaFunctions},
    {kFunctionSystem, "keyset_system_combo", keys::kSystemFunctions},
    {kFunctionComboKey, "keyset_combokey_combo", keys::kComboKeys},
}};

// The three edits and the direction of a scroll page.
struct ScrollPage {
  int function;
  AssignmentType type;
  const char* direction;
  const char* count;
  const char* delay;
  const char* speed;
};
const std::array<ScrollPage, 2> kScrollPages = {{
    {kFunctionSwing, AssignmentType::SwingScroll, "keyset_mouseswing_combo", "keyset_mouseswing_num_edit",
     "keyset_mouseswing_delay_edit", "keyset_mouseswing_speed_edit"},
    {kFunctionWheel, AssignmentType::WheelScroll, "keyset_mousewheel_combo", "keyset_mousewheel_num_edit",
     "keyset_mousewheel_delay_edit", "keyset_mousewheel_speed_edit"},
}};

constexpr const char* kFireInterval = "keyset_mousefire_interval_edit";
constexpr const char* kFireCount = "keyset_mousefire_num_edit";
constexpr const char* kGunCombo = "keyset_gunkey_combo";

// Choosing an item of these applies; so does an edit of kApplyEdits losing the focus.
constexpr std::array<const char*, 11> kApplyCombos = {
    kFunctionList,              "keyset_mousekey_combo", "keyset_mouseswing_combo", "keyset_mousewheel_combo",
    "keyset_mousedpi_combo", "keyset_media_combo",    "keyset_system_combo",     kMacroCombo,
    kRepeatCombo,            kGunCombo,               "keyset_combokey_combo"};
constexpr std::array<const char*, 9> kApplyEdits = {
    "keyset_mouseswing_num_edit", "keyset_mouseswing_delay_edit", "keyset_mouseswing_speed_edit",
    "keyset_mousewheel_num_edit", "keyset_mousewheel_delay_edit", "keyset_mousewheel_speed_edit",
    kFireInterval,                kFireCount,                     kCycleEdit};

bool Is(const ui::Notification& n, const char* name) {
  return n.sender != nullptr && n.sender->Name() == QLatin1String(name);
}

template <size_t N>
bool IsOneOf(const ui::Notification& n, const std::array<const char*, N>& names) {
  for (const char* name : names) {
    if (Is(n, name)) return true;
  }
  return false;
}

// The first row matching the value's type and parameters, or -1.
int RowOf(std::span<const keys::FunctionRow> rows, const KeyAssignment& value) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Pattern() == value) return static_cast<int>(i);
  }
  return -1;
}

const TableCombo* TableFor(int function) {
  for (const TableCombo& table : kTableCombos) {
    if (table.function == function) return &table;
  }
  return nullptr;
}

}  // namespace

CKeySetControlUI::CKeySetControlUI(QWidget* parent)
    : ui::VerticalLayout(parent),
      messages_(std::make_unique<dialogs::MessageConfirmations>([this] { return Context(); }, this)),
      hookFactory_([] { return macros::MakeX11DeviceHook(); }) {
  SetNotifyHandler([this](const ui::Notification& n) { return HandleNotification(n); });
}

CKeySetControlUI::~CKeySetControlUI() { StopCapture(); }

void CKeySetControlUI::SetHookFactory(KeyHookFactory factory) {
  StopCapture();
  delete hookNotifier_;
  hook_.reset();
  hookFactory_ = std::move(factory);
}

void CKeySetControlUI::SetDeviceKind(int kind) {
  keyboard_ = kind == hid::kKindKeyboard;
  auto* combo = Get<ui::Combo>(kFunctionList);
  if (combo == nullptr) return;
  const bool keyboard = keyboard_;
  for (const int function : {kFunctionDpi, kFunctionGun}) {
    combo->SetItemVisible(combo->FindUserData(QString::number(function)), !keyboard);
  }
}

// ---- the value ------------------------------------------------------------------------

void CKeySetControlUI::RestoreDefault() {
  ShowDefault();
  // A keyboard key goes back to its default at once, on the keyboard too;
  // a mouse key only shows it until applied.
  if (!keyboard_) return;
  Apply();
  WriteToDevice();
}

void CKeySetControlUI::SetKey(const KeyAssignment& current, const KeyAssignment& defaultValue) {
  current_ = current;
  default_ = defaultValue;
  Show(current_);
}

void CKeySetControlUI::ResetControls() {
  showing_ = true;
  for (const char* combo : {"keyset_mousekey_combo", "keyset_mousedpi_combo", "keyset_media_combo",
                            "keyset_system_combo", kMacroCombo, kRepeatCombo, kGunCombo, "keyset_combokey_combo"}) {
    SelectComboItem(combo, 0);
  }
  SetEditNumber(kFireInterval, 50);
  SetEditNumber(kFireCount, 2);
  SetEditNumber(kCycleEdit, 1);
  showing_ = false;
  SetUnsaved(false);
}

int CKeySetControlUI::SelectedFunction() const {
  auto* combo = Get<ui::Combo>(kFunctionList);
  if (combo == nullptr) return -1;
  const ui::Combo::Item* item = combo->ItemAt(combo->CurrentIndex());
  if (item == nullptr || item->userData.isEmpty()) return -1;
  bool ok = false;
  const int function = item->userData.toInt(&ok);
  return ok ? function : -1;
}

int CKeySetControlUI::ComboIndex(const char* name) const {
  auto* combo = Get<ui::Combo>(name);
  return combo != nullptr ? combo->CurrentIndex() : -1;
}

void CKeySetControlUI::SelectComboItem(const char* name, int index) {
  if (auto* combo = Get<ui::Combo>(name)) combo->SelectItem(index, false);
}

// Any text reads as its leading number; no number reads as 0.
int CKeySetControlUI::EditNumber(const char* name) const {
  auto* edit = Get<ui::Edit>(name);
  if (edit == nullptr) return 0;
  const QString text = edit->Text().trimmed();
  qsizetype end = 0;
  while (end < text.size() && text[end].isDigit()) ++end;
  bool ok = false;
  const int value = text.left(std::min<qsizetype>(end, 9)).toInt(&ok);
  return ok ? value : 0;
}

void CKeySetControlUI::SetEditNumber(const char* name, int value) {
  if (auto* edit = Get<ui::Edit>(name)) edit->SetText(QString::number(value));
}

int CKeySetControlUI::SelectedModifierOption() const {
  for (int option = 0; option < keys::kModifierOptionCount; ++option) {
    auto* check = dynamic_cast<ui::Option*>(const_cast<CKeySetControlUI*>(this)->FindControl(
        QString::fromLatin1(kModifierPrefix) + QString::number(option)));
    if (check != nullptr && check->IsSelected()) return option;
  }
  return -1;
}

void CKeySetControlUI::SelectModifierOption(int option) {
  for (int n = 0; n < keys::kModifierOptionCount; ++n) {
    if (auto* check = Find<ui::Option>(QString::fromLatin1(kModifierPrefix) + QString::number(n))) {
      check->SetSelected(n == option, false);
    }
  }
}

void CKeySetControlUI::ShowCycleArea(bool shown) {
  if (auto* area = Get<ui::Control>(kCycleLayout)) area->SetVisible(shown);
}

KeyAssignment CKeySetControlUI::Compose() {
  KeyAssignment value = current_;
  const int function = SelectedFunction();
  const auto set = [&](const KeyAssignment& v) {
    value.type = v.type;
    value.param1 = v.param1;
    value.param2 = v.param2;
  };
  if (function <= kFunctionDefault) {
    set(default_);
  } else if (const TableCombo* table = TableFor(function)) {
    const int row = ComboIndex(table->combo);
    if (row >= 0 && row < static_cast<int>(table->rows.size())) set(table->rows[static_cast<size_t>(row)].Pattern());
  } else if (function == kFunctionSwing || function == kFunctionWheel) {
    const ScrollPage& page = kScrollPages[function == kFunctionSwing ? 0 : 1];
    keys::ScrollSettings settings;
    settings.count = EditNumber(page.count);
    settings.delay = EditNumber(page.delay);
    settings.speed = EditNumber(page.speed);
    settings.direction = ComboIndex(page.direction) == 1 ? keys::ScrollDirection::RightOrDown
                                                         : keys::ScrollDirection::LeftOrUp;
    set(*keys::EncodeScroll(page.type, settings));
  } else if (function == kFunctionFire) {
    set(keys::MakeAssignment(AssignmentType::FireKey, static_cast<uint8_t>(EditNumber(kFireInterval)),
                             static_cast<uint8_t>(EditNumber(kFireCount))));
  } else if (function == kFunctionKeyboard) {
    auto* edit = Get<ui::Edit>(kKeyboardEdit);
    const bool empty = edit == nullptr || edit->Text().isEmpty();
    set(keys::MakeAssignment(AssignmentType::Keyboard, keys::ModifierBit(SelectedModifierOption()),
                             empty ? 0 : current_.param2));
  } else if (function == kFunctionMacro) {
    const int macro = ComboIndex(kMacroCombo);
    if (macro >= 0 && macro < macroCount_) {
      const int repeat = ComboIndex(kRepeatCombo);
      if (repeat == kRepeatCountItem) {
        set(keys::MakeAssignment(AssignmentType::MacroRepeat, static_cast<uint8_t>(macro),
                                 static_cast<uint8_t>(EditNumber(kCycleEdit))));
      } else {
        set(keys::MakeAssignment(AssignmentType::Macro, static_cast<uint8_t>(macro),
                                 static_cast<uint8_t>(std::max(repeat, 0))));
      }
    }
  } else if (function == kFunctionGun) {
    set(keys::MakeAssignment(AssignmentType::GunKey, static_cast<uint8_t>(std::max(ComboIndex(kGunCombo), 0)), 0));
  }
  current_ = value;
  return value;
}

void CKeySetControlUI::Show(const KeyAssignment& value) {
  showing_ = true;
  int page = -1;
  const auto type = static_cast<AssignmentType>(value.type);
  if (value == default_ || value.type == 0) {
    page = kFunctionDefault;
  } else if (type == AssignmentType::MouseButton || type == AssignmentType::DpiControl ||
             type == AssignmentType::Media || type == AssignmentType::SystemPower) {
    const int function = type == AssignmentType::MouseButton ? kFunctionMouseButton
                         : type == AssignmentType::DpiControl ? kFunctionDpi
                         : type == AssignmentType::Media      ? kFunctionMedia
                                                              : kFunctionSystem;
    const TableCombo* table = TableFor(function);
    SelectComboItem(table->combo, RowOf(table->rows, value));
    page = function;
  } else if (type == AssignmentType::SwingScroll || type == AssignmentType::WheelScroll) {
    const ScrollPage& scroll = kScrollPages[type == AssignmentType::SwingScroll ? 0 : 1];
    const keys::ScrollSettings settings = *keys::DecodeScroll(value);
    SetEditNumber(scroll.count, settings.count);
    SetEditNumber(scroll.delay, settings.delay);
    SetEditNumber(scroll.speed, settings.speed);
    SelectComboItem(scroll.direction, static_cast<int>(settings.direction));
    page = scroll.function;
  } else if (type == AssignmentType::FireKey) {
    SetEditNumber(kFireInterval, value.param1);
    SetEditNumber(kFireCount, value.param2);
    page = kFunctionFire;
  } else if (type == AssignmentType::Keyboard && value.param1 == keys::kComboModifierBit) {
    SelectComboItem("keyset_combokey_combo", RowOf(keys::kComboKeys, value));
    page = kFunctionComboKey;
  } else if (type == AssignmentType::Keyboard) {
    auto* edit = Get<ui::Edit>(kKeyboardEdit);
    const int keyRow = keys::FindKeyboardRow(0, value.param2);
    const bool named = value.param2 != 0 && keyRow >= keys::kModifierRowCount;
    const QString text = named && Context() != nullptr
                             ? Context()->Text(QString::fromLatin1(keys::kKeyboardKeys[static_cast<size_t>(keyRow)].textId))
                             : QString();
    if (value.param1 == 0) {
      SelectModifierOption(named ? keys::kModifierOptionNone : -1);
      if (!named) {
        current_.param1 = 0;
        current_.param2 = 0;
      }
    } else {
      const int modifierRow = keys::FindKeyboardRow(value.param1, 0);
      SelectModifierOption(modifierRow >= 0 && modifierRow < keys::kModifierRowCount ? keys::ModifierOption(modifierRow)
                                                                                      : -1);
    }
    if (edit != nullptr) edit->SetText(named ? text : QString());
    page = kFunctionKeyboard;
  } else if (type == AssignmentType::Macro || type == AssignmentType::MacroRepeat) {
    // A macro the list no longer has shows no macro.
    const bool listed = value.param1 < macroCount_;
    const bool counted = type == AssignmentType::MacroRepeat;
    SelectComboItem(kMacroCombo, listed ? value.param1 : -1);
    SelectComboItem(kRepeatCombo, !listed ? -1 : counted ? kRepeatCountItem : value.param2);
    if (counted && listed) SetEditNumber(kCycleEdit, value.param2);
    ShowCycleArea(counted && listed);
    page = kFunctionMacro;
  } else if (type == AssignmentType::GunKey) {
    SelectComboItem(kGunCombo, value.param1 < 4 ? value.param1 : -1);
    page = kFunctionGun;
  } else if (value.type == 0xB0) {
    page = kFunctionComboKey;
  }
  ShowPage(page);
  showing_ = false;
}

void CKeySetControlUI::ShowPage(int page) {
  auto* combo = Get<ui::Combo>(kFunctionList);
  const int item = combo != nullptr && page >= 0 ? combo->FindUserData(QString::number(page)) : -1;
  const bool offered = item >= 0 && combo->ItemAt(item)->visible;
  if (auto* layout = Get<ui::Control>("keyset_layout")) layout->SetVisible(offered);
  if (!offered) return;
  combo->SelectItem(item, false);
  if (auto* tabs = Get<ui::TabLayout>(kFunctionTabs)) tabs->SelectItem(page);
}

// ---- the macro list -----------------------------------------------------------------------

void CKeySetControlUI::FillMacros(const std::vector<std::string>& names) {
  auto* combo = Get<ui::Combo>(kMacroCombo);
  macroCount_ = static_cast<int>(names.size());
  if (combo == nullptr) return;
  combo->RemoveAll();
  for (const std::string& name : names) combo->Add({QString::fromStdString(name), {}, 0, false, true});
  combo->SelectItem(-1, false);
}

void CKeySetControlUI::AddMacroItem(const std::string& name) {
  ++macroCount_;
  if (auto* combo = Get<ui::Combo>(kMacroCombo)) combo->Add({QString::fromStdString(name), {}, 0, false, true});
}

void CKeySetControlUI::RemoveMacroItem(int position) {
  auto* combo = Get<ui::Combo>(kMacroCombo);
  if (position < 0 || position >= macroCount_) return;
  --macroCount_;
  if (combo != nullptr) combo->Remove(position);
}

void CKeySetControlUI::RenameMacroItem(int position, const std::string& name) {
  auto* combo = Get<ui::Combo>(kMacroCombo);
  if (combo == nullptr || position < 0 || position >= combo->Count()) return;
  const int selected = combo->CurrentIndex();
  combo->Remove(position);
  combo->Insert(position, {QString::fromStdString(name), {}, 0, false, true});
  combo->SelectItem(selected, false);
}

// ---- the buttons ----------------------------------------------------------------------------

void CKeySetControlUI::SetUnsaved(bool unsaved) {
  unsaved_ = unsaved;
  for (const char* name : kUnsavedButtons) {
    if (auto* button = Get<ui::Control>(name)) button->SetEnabled(unsaved);
  }
}

void CKeySetControlUI::Apply() {
  const KeyAssignment value = Compose();
  if (host_ != nullptr) host_->ApplyKeyAssignment(value);
  SetUnsaved(true);
}

void CKeySetControlUI::Tell(std::string_view textKey) {
  (confirmations_ != nullptr ? *confirmations_ : *messages_).Tell(textKey);
}

void CKeySetControlUI::WriteToDevice() {
  if (host_ == nullptr) return;
  host_->WriteKeysToDevice([panel = QPointer<CKeySetControlUI>(this)](int result) {
    if (panel) panel->KeysWritten(result);
  });
}

void CKeySetControlUI::KeysWritten(int result) {
  if (result > 0) {
    // The macros do not fit: nothing was written and the changes stay marked.
    const QString text = Context() != nullptr
                             ? Context()->Text(QString::fromLatin1(kMacrosTooLargeMessage.data(),
                                                                   static_cast<qsizetype>(kMacrosTooLargeMessage.size())))
                             : QString::fromLatin1(kMacrosTooLargeMessage.data());
    (confirmations_ != nullptr ? *confirmations_ : *messages_).TellProblem(text.arg(result).toStdString());
    return;
  }
  if (result < 0) Tell(kWriteFailedMessage);
  SetUnsaved(false);
}

// ---- the keyboard capture ---------------------------------------------------------------------

bool CKeySetControlUI::Capturing() const { return hook_ != nullptr && hook_->KeyboardInstalled(); }

void CKeySetControlUI::StartCapture() {
  if (Capturing()) return;
  if (!hook_) hook_ = hookFactory_();
  if (!hook_->Install(0, macros::kCaptureSingleKey, this, true, false)) {
    (confirmations_ != nullptr ? *confirmations_ : *messages_).TellProblem(hook_->Problem());
    return;
  }
  if (hookNotifier_ == nullptr && hook_->EventSource() >= 0) {
    hookNotifier_ = new QSocketNotifier(hook_->EventSource(), QSocketNotifier::Read, this);
    connect(hookNotifier_, &QSocketNotifier::activated, this, [this] {
      if (hook_) hook_->Dispatch();
    });
  }
  QTimer::singleShot(0, this, [this] {
    if (hook_) hook_->Dispatch();
  });
}

void CKeySetControlUI::StopCapture() {
  if (hook_ != nullptr) hook_->Uninstall();
}

void CKeySetControlUI::OnHookKey(int mode, const macros::HookKeyEvent& event) {
  if (mode != macros::kCaptureSingleKey || !event.down || event.scanCode == 0) return;
  const int row = keys::FindKeyRowByScanCode(event.scanCode, event.extended ? keys::kKeystrokeExtended : 0);
  if (row < 0) return;
  const keys::KeyboardKeyRow& key = keys::kKeyboardKeys[static_cast<size_t>(row)];
  if (key.type != TypeByte(AssignmentType::Keyboard)) return;
  auto* edit = Get<ui::Edit>(kKeyboardEdit);
  if (row < keys::kModifierRowCount) {
    SelectModifierOption(keys::ModifierOption(row));
    if (edit != nullptr) edit->SetText(QString());
    KeyAssignment value = key.Pattern();
    value.keyIndex = current_.keyIndex;
    SetCapturedKey(value);
  } else {
    if (SelectedModifierOption() < 0) SelectModifierOption(keys::kModifierOptionNone);
    if (edit != nullptr) {
      edit->SetText(Context() != nullptr ? Context()->Text(QString::fromLatin1(key.textId)) : QString::fromLatin1(key.textId));
    }
    KeyAssignment value = keys::MakeAssignment(AssignmentType::Keyboard,
                                               keys::ModifierBit(SelectedModifierOption()), key.param2);
    value.keyIndex = current_.keyIndex;
    SetCapturedKey(value);
  }
  Apply();
}

void CKeySetControlUI::OnHookMouse(int, const macros::HookMouseEvent&) {}

void CKeySetControlUI::hideEvent(QHideEvent* event) {
  // The keyboard grab never outlives what the user can see.
  StopCapture();
  ui::VerticalLayout::hideEvent(event);
}

// ---- notifications ----------------------------------------------------------------------------

bool CKeySetControlUI::HandleNotification(const ui::Notification& n) {
  if (n.type == QLatin1String("setfocus") && Is(n, kKeyboardEdit)) {
    StartCapture();
    return true;
  }
  if (n.type == QLatin1String("killfocus")) {
    if (Is(n, kKeyboardEdit)) {
      StopCapture();
      return true;
    }
    if (IsOneOf(n, kApplyEdits)) {
      Apply();
      return true;
    }
    return false;
  }
  if (n.type == QLatin1String("itemselect") && IsOneOf(n, kApplyCombos)) {
    if (showing_) return true;
    if (Is(n, kFunctionList)) {
      const int function = SelectedFunction();
      if (auto* tabs = Get<ui::TabLayout>(kFunctionTabs); tabs != nullptr && function >= 0) tabs->SelectItem(function);
      if (function == kFunctionKeyboard) {
        // The key is (0x20, 0, 0) until one is captured.
        if (auto* edit = Get<ui::Edit>(kKeyboardEdit)) edit->SetText(QString());
        SelectModifierOption(-1);
      }
    }
    if (Is(n, kRepeatCombo)) ShowCycleArea(ComboIndex(kRepeatCombo) == kRepeatCountItem);
    Apply();
    return true;
  }
  if (n.type == QLatin1String("selectchanged") && n.sender != nullptr &&
      n.sender->Name().startsWith(QLatin1String(kModifierPrefix))) {
    if (!showing_) Apply();
    return true;
  }
  if (n.type != QLatin1String("click")) return false;
  if (Is(n, "key_butt_keysave")) return Apply(), true;
  if (Is(n, "key_butt_keydefalut")) return RestoreDefault(), true;
  if (Is(n, "key_butt_keycancel")) return ShowCurrent(), true;
  if (Is(n, "key_butt_prosave")) return WriteToDevice(), true;
  return false;
}

void RegisterKeySetPanel(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("KeySetControl"), ui::MakeControl<CKeySetControlUI>());
}

}  // namespace zintor::panels

#include "shell/panels/macro_control_ui.h"

#include <QCursor>
#include <QHideEvent>
#include <QSocketNotifier>
#include <QTimer>

#include "macros/capture/x11_device_hook.h"
#include "macros/mouse_event_table.h"
#include "platform/trace.h"
#include "shell/dialogs/message_confirmations.h"
#include "shell/panels/macro_custom_controls.h"
#include "shell/panels/macro_event_row.h"
#include "shell/ui/button.h"
#include "shell/ui/control_factory.h"
#include "shell/ui/edit.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/list.h"
#include "shell/ui/menu.h"

namespace zintor::panels {
namespace {

using macros::MacroResult;
using macros::MacroStatus;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

MacroResult Status(MacroStatus status) {
  MacroResult result;
  result.status = status;
  return result;
}

// The context menu's insert items: message, X button, press and release.
struct InsertItem {
  const char* name;
  uint32_t message;
  uint16_t xButton;
  bool click;
};

constexpr InsertItem kInsertItems[] = {
    {"left_down", macros::kMsgLeftDown, 0, false},
    {"left_up", macros::kMsgLeftUp, 0, false},
    {"left_click", macros::kMsgLeftDown, 0, true},
    {"middle_down", macros::kMsgMiddleDown, 0, false},
    {"middle_up", macros::kMsgMiddleUp, 0, false},
    {"middle_click", macros::kMsgMiddleDown, 0, true},
    {"right_down", macros::kMsgRightDown, 0, false},
    {"right_up", macros::kMsgRightUp, 0, false},
    {"right_click", macros::kMsgRightDown, 0, true},
    {"forward_down", macros::kMsgXDown, macros::kXButtonForward, false},
    {"forward_up", macros::kMsgXUp, macros::kXButtonForward, false},
    {"forward_click", macros::kMsgXDown, macros::kXButtonForward, true},
    {"back_down", macros::kMsgXDown, macros::kXButtonBack, false},
    {"back_up", macros::kMsgXUp, macros::kXButtonBack, false},
    {"back_click", macros::kMsgXDown, macros::kXButtonBack, true},
};

struct MoveButton {
  const char* button;
  const char* edit;
  macros::MoveDirection direction;
};

constexpr MoveButton kMoveButtons[] = {
    {"macro_inset_moveleftkey_btn", "mouse_x_left_edit", macros::MoveDirection::Left},
    {"macro_inset_moverightkey_btn", "mouse_x_right_edit", macros::MoveDirection::Right},
    {"macro_inset_moveupkey_btn", "mouse_y_up_edit", macros::MoveDirection::Up},
    {"macro_inset_movedownkey_btn", "mouse_y_down_edit", macros::MoveDirection::Down},
};

struct MoveTargetButton {
  const char* button;
  macros::MoveTarget target;
};

constexpr MoveTargetButton kMoveTargetButtons[] = {
    {"macro_btn_up", macros::MoveTarget::Up},
    {"macro_btn_down", macros::MoveTarget::Down},
    {"macro_btn_uptop", macros::MoveTarget::Top},
    {"macro_btn_downbottom", macros::MoveTarget::Bottom},
};

// Enabled only while a macro is selected.
constexpr const char* kMacroControls[] = {"macro_action_layout", "mouse_move_layout", "macro_btn_export",
                                          "macro_btn_name_sub", "macro_btn_name_edit"};

bool Is(const ui::Notification& n, const char* name) {
  return n.sender != nullptr && n.sender->Name() == QLatin1String(name);
}

}  // namespace

class CMacroControlUI::SystemFileDialogs : public profiles::ProfileFileDialogs {
 public:
  explicit SystemFileDialogs(QWidget* owner) : owner_(owner) {}
  std::optional<std::string> AskOpenPath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Open, filter, kMacroSuffix);
  }
  std::optional<std::string> AskSavePath(std::string_view filter, std::string_view) override {
    return ui::AskFilePath(owner_, ui::FileDialogMode::Save, filter, kMacroSuffix);
  }

 private:
  static constexpr std::string_view kMacroSuffix = "mac";
  QWidget* owner_;
};

CMacroControlUI::CMacroControlUI(QWidget* parent)
    : ui::VerticalLayout(parent),
      store_(std::string()),
      recorder_(editor_),
      hookFactory_([] { return macros::MakeX11DeviceHook(); }),
      messages_(std::make_unique<dialogs::MessageConfirmations>([this] { return Context(); }, this)),
      systemDialogs_(std::make_unique<SystemFileDialogs>(this)) {
  SetNotifyHandler([this](const ui::Notification& n) { return HandleNotification(n); });
  recorder_.SetStopButtonArea([this](int32_t x, int32_t y) { return OnStopButton(x, y); });
  recorder_.SetOnRecorded([this](int row) { SyncRows(row); });
}

CMacroControlUI::~CMacroControlUI() { recorder_.Stop(); }

void CMacroControlUI::SetFolder(const std::string& userFolder) { store_ = macros::MacroStore(userFolder); }

void CMacroControlUI::SetPrompts(profiles::ConfirmationService* confirmations, profiles::ProfileFileDialogs* dialogs) {
  confirmations_ = confirmations;
  dialogs_ = dialogs;
}

void CMacroControlUI::SetHookFactory(DeviceHookFactory factory) {
  StopRecording();
  hookFactory_ = std::move(factory);
  delete hookNotifier_;
  hook_.reset();
}

profiles::ConfirmationService& CMacroControlUI::Confirmations() {
  return confirmations_ != nullptr ? *confirmations_ : *messages_;
}

profiles::ProfileFileDialogs& CMacroControlUI::Dialogs() { return dialogs_ != nullptr ? *dialogs_ : *systemDialogs_; }

ui::List* CMacroControlUI::MacroList() const { return Get<ui::List>("macro_name_list"); }
ui::List* CMacroControlUI::ActionList() const { return Get<ui::List>("macro_action_list"); }

CMacroActionRow* CMacroControlUI::RowAt(int row) const {
  ui::List* list = ActionList();
  return list != nullptr ? dynamic_cast<CMacroActionRow*>(list->ItemAt(row)) : nullptr;
}

// ---- the macro list ------------------------------------------------------------------

void CMacroControlUI::InitMacroList() {
  if (!Bound()) return;
  store_.LoadList();
  MirrorMacroList();
  SelectMacro(store_.Size() > 0 ? 0 : -1);
}

void CMacroControlUI::MirrorMacroList() {
  ui::List* list = MacroList();
  if (list == nullptr) return;
  mirroring_ = true;
  list->RemoveAll();
  for (const macros::MacroEntry& entry : store_.List()) {
    auto* item = new ui::ListItem;
    item->SetText(ToQString(entry.name));
    item->SetUserData(ToQString(entry.guid));
    item->SetAttribute(QStringLiteral("textcolor"), QStringLiteral("#FFE6E9EF"));
    item->SetAttribute(QStringLiteral("textpadding"), QStringLiteral("6,0,6,0"));
    list->Add(item);
  }
  mirroring_ = false;
}

void CMacroControlUI::EnableMacroControls(bool enabled) {
  for (const char* name : kMacroControls) {
    if (auto* control = Get<ui::Control>(name)) control->SetEnabled(enabled);
  }
}

void CMacroControlUI::SelectMacro(int position) {
  if (Recording()) return;
  selectedMacro_ = store_.IsPosition(position) ? position : -1;
  if (ui::List* list = MacroList()) {
    mirroring_ = true;
    list->Select(selectedMacro_, false);
    mirroring_ = false;
  }
  EnableMacroControls(selectedMacro_ >= 0);
  auto* name = Get<ui::Edit>("macro_edit_macroname");
  if (selectedMacro_ < 0) {
    editor_.SetEvents({});
    if (name != nullptr) name->SetText(QString());
  } else {
    editor_.SetEvents(store_.LoadEvents(selectedMacro_));
    if (name != nullptr) name->SetText(ToQString(store_.List()[static_cast<size_t>(selectedMacro_)].name));
  }
  ShowRows();
}

MacroResult CMacroControlUI::NewMacro() {
  if (!Bound() || !Confirmations().Ask(kAskNewMacro)) return Status(MacroStatus::Unchanged);
  return ShowMadeMacro(store_.CreateMacro());
}

MacroResult CMacroControlUI::ShowMadeMacro(const MacroResult& result) {
  if (!result.Ok()) {
    Confirmations().TellProblem(macros::MacroResultText(result));
    return result;
  }
  MirrorMacroList();
  SelectMacro(result.index);
  if (host_ != nullptr) host_->MacroListChanged();
  return result;
}

MacroResult CMacroControlUI::DeleteMacro() {
  if (selectedMacro_ < 0 || !Confirmations().Ask(kAskDeleteMacro)) return Status(MacroStatus::Unchanged);
  const MacroResult result = store_.DeleteMacro(selectedMacro_);
  if (!result.Ok()) Confirmations().TellProblem(macros::MacroResultText(result));
  store_.LoadList();
  MirrorMacroList();
  SelectMacro(store_.Size() > 0 ? 0 : -1);
  if (host_ != nullptr) {
    host_->MacroListChanged();
    if (!result.changedProfiles.empty()) host_->KeyAssignmentsChanged(result.changedProfiles);
  }
  return result;
}

MacroResult CMacroControlUI::RenameMacro() {
  auto* edit = Get<ui::Edit>("macro_edit_macroname");
  if (selectedMacro_ < 0 || edit == nullptr) return Status(MacroStatus::NoSuchMacro);
  const MacroResult result = store_.RenameMacro(selectedMacro_, edit->Text().toStdString());
  if (result.status == MacroStatus::Done) {
    MirrorMacroList();
    if (ui::List* list = MacroList()) list->Select(selectedMacro_, false);
    if (host_ != nullptr) host_->MacroListChanged();
  }
  // The edit shows the name the macro has now.
  if (result.status != MacroStatus::BlankName && store_.IsPosition(selectedMacro_)) {
    edit->SetText(ToQString(store_.List()[static_cast<size_t>(selectedMacro_)].name));
  }
  return result;
}

MacroResult CMacroControlUI::ImportMacro() {
  if (!Bound()) return Status(MacroStatus::Unchanged);
  const auto path = Dialogs().AskOpenPath(macros::kMacroFileFilter, macros::kMacroFilePattern);
  if (!path) return Status(MacroStatus::Unchanged);
  return ShowMadeMacro(store_.ImportMacro(*path));
}

MacroResult CMacroControlUI::ExportMacro() {
  if (selectedMacro_ < 0) return Status(MacroStatus::NoSuchMacro);
  const auto path = Dialogs().AskSavePath(macros::kMacroFileFilter, macros::kMacroFilePattern);
  if (!path) return Status(MacroStatus::Unchanged);
  const MacroResult result = store_.ExportMacro(selectedMacro_, *path);
  if (!result.Ok()) Confirmations().TellProblem(macros::MacroResultText(result));
  return result;
}

// ---- the event rows ------------------------------------------------------------------

void CMacroControlUI::ShowRows() {
  ui::List* list = ActionList();
  if (list == nullptr) return;
  list->RemoveAll();
  for (const macros::MacroEvent& event : editor_.Events()) {
    auto* row = new CMacroActionRow;
    row->ShowEvent(event);
    list->Add(row);
  }
  ShowSelection();
}

void CMacroControlUI::SyncRows(int changedRow) {
  ui::List* list = ActionList();
  if (list == nullptr) return;
  if (list->Count() + 1 == editor_.Size() && editor_.IsRow(changedRow)) {
    list->Insert(changedRow, new CMacroActionRow);
  } else if (list->Count() != editor_.Size()) {
    ShowRows();
    return;
  }
  for (int row = 0; row < editor_.Size(); ++row) {
    if (CMacroActionRow* shown = RowAt(row)) shown->ShowEvent(editor_.Events()[static_cast<size_t>(row)]);
  }
  ShowSelection();
}

void CMacroControlUI::ShowSelection() {
  ui::List* list = ActionList();
  if (list == nullptr) return;
  list->Select(editor_.Selected(), false);
  // Once the list has laid out the rows.
  if (editor_.Selected() >= 0) StartTimer(kRevealTimerId, kRevealDelayMs);
}

void CMacroControlUI::TakeDelaysFromRows() {
  for (int row = 0; row < editor_.Size(); ++row) {
    CMacroActionRow* shown = RowAt(row);
    if (shown == nullptr) break;
    editor_.SetDelay(row, std::to_string(shown->CommitDelay()));
  }
}

MacroResult CMacroControlUI::SaveEvents() {
  if (selectedMacro_ < 0) return Status(MacroStatus::NoSuchMacro);
  TakeDelaysFromRows();
  const MacroResult result = store_.SaveEvents(selectedMacro_, editor_.Events());
  if (!result.Ok()) {
    Confirmations().TellProblem(macros::MacroResultText(result));
  } else if (result.atEventLimit) {
    Confirmations().Tell(kMacroFullMessage);
  }
  return result;
}

void CMacroControlUI::ReloadEvents() {
  if (selectedMacro_ < 0) return;
  editor_.SetEvents(store_.LoadEvents(selectedMacro_));
  ShowRows();
}

void CMacroControlUI::AfterEdit() {
  SyncRows(-1);
  SaveEvents();
}

void CMacroControlUI::MoveEvent(macros::MoveTarget target) {
  TakeDelaysFromRows();
  if (editor_.Move(target)) AfterEdit();
}

void CMacroControlUI::DeleteEvent() {
  TakeDelaysFromRows();
  if (editor_.DeleteSelected()) AfterEdit();
}

void CMacroControlUI::DeleteAllEvents() {
  editor_.DeleteAll();
  AfterEdit();
}

uint16_t CMacroControlUI::FixedPause() {
  auto* edit = Get<ui::Edit>("macro_fixed_time_edit");
  if (edit == nullptr) return macros::kDefaultInsertPauseMs;
  const uint16_t pause = macros::FixedPauseFromText(edit->Text().toStdString());
  if (edit->Text() != QString::number(pause)) {
    edit->SetText(QString::number(pause));
    edit->SetCaret(static_cast<int>(edit->Text().size()));
  }
  return pause;
}

uint16_t CMacroControlUI::InsertPause() const {
  auto* check = Get<ui::Option>("macro_check_time");
  const bool fixed = check != nullptr && check->IsSelected();
  return fixed ? const_cast<CMacroControlUI*>(this)->FixedPause() : macros::kDefaultInsertPauseMs;
}

bool CMacroControlUI::InsertMouseEvent(const QString& item) {
  if (selectedMacro_ < 0) return false;
  for (const InsertItem& insert : kInsertItems) {
    if (item != QLatin1String(insert.name)) continue;
    TakeDelaysFromRows();
    if (!editor_.InsertMouseEvent(insert.message, insert.xButton, insert.click, InsertPause())) return false;
    AfterEdit();
    return true;
  }
  return false;
}

void CMacroControlUI::InsertMoveEvent(macros::MoveDirection direction) {
  if (selectedMacro_ < 0) return;
  for (const MoveButton& move : kMoveButtons) {
    if (move.direction != direction) continue;
    auto* edit = Get<ui::Edit>(move.edit);
    TakeDelaysFromRows();
    editor_.InsertMoveEvent(direction, edit != nullptr ? edit->Text().toStdString() : std::string(), InsertPause());
    AfterEdit();
  }
}

// ---- recording ---------------------------------------------------------------------

void CMacroControlUI::LockEditor(bool locked) {
  for (const char* name : {"macro_name_tab", "macro_action_list"}) {
    auto* area = Get<ui::Control>(name);
    if (area == nullptr) continue;
    area->SetMouseEnabled(!locked);
    for (QWidget* widget : area->findChildren<QWidget*>()) {
      if (auto* child = dynamic_cast<ui::Control*>(widget)) child->SetMouseEnabled(!locked);
    }
  }
  for (const char* name : {"macro_tab_macroaction_edit", "macro_tab_macrodelay_edit"}) {
    if (auto* edit = Get<ui::Control>(name)) edit->SetEnabled(!locked);
  }
  if (auto* start = Get<ui::Control>("macro_btn_starredio")) start->SetVisible(!locked);
  if (auto* stop = Get<ui::Control>("macro_btn_stopredio")) stop->SetVisible(locked);
}

bool CMacroControlUI::OnStopButton(int32_t x, int32_t y) const {
  auto* stop = Get<ui::Control>("macro_btn_stopredio");
  if (stop == nullptr || !stop->isVisible()) return false;
  return QRect(stop->mapToGlobal(QPoint(0, 0)), stop->size()).contains(x, y);
}

bool CMacroControlUI::StartRecording(const QString& control) {
  if (selectedMacro_ < 0 || Recording()) return false;
  auto* check = Get<ui::Option>("macro_check_time");
  const auto choice = macros::RecordingChoiceFor(control.toStdString(), check != nullptr && check->IsSelected());
  if (!choice) return false;
  TakeDelaysFromRows();
  if (!hook_) hook_ = hookFactory_();
  const uint16_t constant = choice->timing == macros::TimingMode::Constant ? FixedPause() : 0;
  LockEditor(true);
  if (!recorder_.Start(*hook_, *choice, constant)) {
    // Nothing was grabbed: the editor stays usable and the user learns why.
    LockEditor(false);
    Confirmations().TellProblem(hook_->Problem());
    return false;
  }
  if (hookNotifier_ == nullptr && hook_->EventSource() >= 0) {
    hookNotifier_ = new QSocketNotifier(hook_->EventSource(), QSocketNotifier::Read, this);
    connect(hookNotifier_, &QSocketNotifier::activated, this, [this] {
      if (hook_) hook_->Dispatch();
    });
  }
  // Events that reached the connection while it was being set up.
  QTimer::singleShot(0, this, [this] {
    if (hook_) hook_->Dispatch();
  });
  return true;
}

void CMacroControlUI::StopRecording() {
  if (!Recording()) return;
  recorder_.Stop();
  LockEditor(false);
  SaveEvents();
}

void CMacroControlUI::OnKeyEvent(macros::RecordVariant variant, const macros::HookKeyEvent& key) {
  if (Recording()) recorder_.OnKey(variant, key);
}

void CMacroControlUI::OnMouseEvent(macros::RecordVariant variant, const macros::HookMouseEvent& mouse) {
  if (Recording()) recorder_.OnMouse(variant, mouse);
}

void CMacroControlUI::hideEvent(QHideEvent* event) {
  // A capture must not outlive what the user can see: hiding stops it.
  StopRecording();
  ui::VerticalLayout::hideEvent(event);
}

// ---- the context menu --------------------------------------------------------------

void CMacroControlUI::OpenEventMenu() {
  if (Context() == nullptr || selectedMacro_ < 0 || Recording()) return;
  QPointer<CMacroControlUI> self(this);
  ui::PopupMenu(*Context(), QString::fromLatin1(kMacroMenuLayout), QCursor::pos(),
                ui::kMenuAlignLeft | ui::kMenuAlignTop, [self](const QString& item) {
                  if (self) self->OnMenuItem(item);
                });
}

void CMacroControlUI::OnMenuItem(const QString& item) {
  if (macros::RecordingChoiceFor(item.toStdString(), false)) {
    // Once the menu is gone and has let go of the keyboard.
    QTimer::singleShot(0, this, [this, item] { StartRecording(item); });
  } else {
    InsertMouseEvent(item);
  }
}

// ---- notifications -----------------------------------------------------------------

bool CMacroControlUI::HandleNotification(const ui::Notification& n) {
  if (n.type == QLatin1String("timer") && n.sender == this && n.wParam == kRevealTimerId) {
    StopTimer(kRevealTimerId);
    if (ui::List* list = ActionList(); list != nullptr && editor_.Selected() >= 0) list->Reveal(editor_.Selected());
    return true;
  }
  if (n.type == QLatin1String("itemselect")) {
    if (n.sender == MacroList()) {
      if (!mirroring_) SelectMacro(static_cast<int>(n.wParam));
      return true;
    }
    if (n.sender == ActionList()) {
      editor_.Select(static_cast<int>(n.wParam));
      return true;
    }
    return false;
  }
  if (n.type == QLatin1String("menu") && dynamic_cast<CMacroActionRow*>(n.sender) != nullptr) {
    OpenEventMenu();
    return true;
  }
  if (n.type == QLatin1String("killfocus") && Is(n, "macro_delay")) {
    if (!Recording()) SaveEvents();
    return true;
  }
  if (n.type != QLatin1String("click")) return false;
  if (Is(n, "macro_btn_stopredio")) {
    StopRecording();
    return true;
  }
  if (Recording()) return false;
  if (Is(n, "macro_btn_starredio")) return StartRecording(n.sender->Name()), true;
  if (Is(n, "macro_btn_name_add")) return NewMacro(), true;
  if (Is(n, "macro_btn_name_sub")) return DeleteMacro(), true;
  if (Is(n, "macro_btn_name_edit")) return RenameMacro(), true;
  if (Is(n, "macro_btn_import")) return ImportMacro(), true;
  if (Is(n, "macro_btn_export")) return ExportMacro(), true;
  if (Is(n, "macro_btn_save")) return SaveEvents(), true;
  if (Is(n, "macro_btn_cancel")) return ReloadEvents(), true;
  if (Is(n, "macro_btn_delete")) return DeleteEvent(), true;
  if (Is(n, "macro_btn_deleteall")) return DeleteAllEvents(), true;
  for (const MoveTargetButton& move : kMoveTargetButtons) {
    if (Is(n, move.button)) return MoveEvent(move.target), true;
  }
  for (const MoveButton& move : kMoveButtons) {
    if (Is(n, move.button)) return InsertMoveEvent(move.direction), true;
  }
  return false;
}

}  // namespace zintor::panels

namespace zintor::panels {

void RegisterMacroPanel(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("MacroControl"), ui::MakeControl<CMacroControlUI>());
  factory.Register(QStringLiteral("ComboEditContainerElement"), ui::MakeControl<CComboEditContainerElementUI>());
  factory.Register(QStringLiteral("RedioMacroButton"), ui::MakeControl<CRedioMacroButtonUI>());
}

}  // namespace zintor::panels

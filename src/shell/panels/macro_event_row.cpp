#include "shell/panels/macro_event_row.h"

#include <QContextMenuEvent>

#include "macros/event_text.h"
#include "profiles/json_document.h"
#include "shell/ui/edit.h"
#include "shell/ui/label.h"
#include "shell/ui/list.h"

namespace zintor::panels {
namespace {

// The looks of the row's parts: a style name and the attributes it stands for.
struct RowStyle {
  const char* name;
  const char* textColour;
};

constexpr RowStyle kKeyboardStyle{"macro_label_keyboard_style", "#FF7FC4FF"};
constexpr RowStyle kMouseStyle{"macro_label_mouse_style", "#FFFFC36B"};
constexpr RowStyle kDownStyle{"macro_label_down_style", "#FFE6E9EF"};
constexpr RowStyle kUpStyle{"macro_label_up_style", "#FF8A93A3"};
constexpr RowStyle kTextStyle{"macro_label_text_style", "#FFE6E9EF"};

// Shown for presses and releases; moves show their distance instead.
constexpr const char* kDownText = "macro_down_text";
constexpr const char* kUpText = "macro_up_text";

void Apply(ui::Control* control, const RowStyle& style) {
  control->SetAttribute(QStringLiteral("textcolor"), QString::fromLatin1(style.textColour));
}

}  // namespace

CMacroActionRow::CMacroActionRow(QWidget* parent)
    : ui::HorizontalLayout(parent), name_(new ui::Label), action_(new ui::Label), delay_(new ui::Edit) {
  SetName(QStringLiteral("macro_action"));
  SetFixedHeight(kEventRowHeight);
  SetAttribute(QStringLiteral("inset"), QStringLiteral("6,0,6,0"));
  SetAttribute(QStringLiteral("childpadding"), QStringLiteral("6"));
  SetAttribute(QStringLiteral("childvalign"), QStringLiteral("vcenter"));
  name_->SetMouseEnabled(false);
  action_->SetMouseEnabled(false);
  action_->SetFixedWidth(64);
  delay_->SetName(QStringLiteral("macro_delay"));
  delay_->SetFixedWidth(64);
  delay_->SetFixedHeight(kDelayEditHeight);
  delay_->SetBkColour(0xFF444444);
  delay_->SetNumberOnly(true);
  delay_->SetMaxChar(6);
  delay_->SetRange(0, macros::kMaxDelayMs);
  Apply(delay_, kTextStyle);
  delay_->SetAttribute(QStringLiteral("textpadding"), QStringLiteral("4,0,4,0"));
  Add(name_);
  Add(action_);
  Add(delay_);
}

void CMacroActionRow::ShowEvent(const macros::MacroEvent& event) {
  const RowStyle& kind = macros::IsKeyboardEvent(event) ? kKeyboardStyle : kMouseStyle;
  nameStyle_ = QString::fromLatin1(kind.name);
  Apply(name_, kind);
  const char* text = macros::EventTextId(event);
  name_->SetResourceText(text != nullptr);
  name_->SetText(text != nullptr ? QString::fromLatin1(text) : QString());

  const RowStyle& action = event.isDown ? kDownStyle : kUpStyle;
  actionStyle_ = QString::fromLatin1(action.name);
  Apply(action_, action);
  if (macros::IsMoveEvent(event)) {
    Apply(action_, kTextStyle);
    action_->SetResourceText(false);
    action_->SetText(QString::number(event.button));
  } else {
    action_->SetResourceText(true);
    action_->SetText(QString::fromLatin1(event.isDown ? kDownText : kUpText));
  }
  delay_->SetText(QString::number(event.delayMs));
  SetUserData(QString::fromStdString(profiles::StyledDocumentText(macros::EventToJson(event))));
}

uint16_t CMacroActionRow::CommitDelay() {
  const uint16_t delay = macros::DelayFromText(delay_->Text().toStdString());
  delay_->SetText(QString::number(delay));
  return delay;
}

void CMacroActionRow::contextMenuEvent(QContextMenuEvent* event) {
  if (auto* list = dynamic_cast<ui::List*>(parentWidget())) list->Select(list->IndexOf(this), true);
  Notify(QStringLiteral("menu"));
  event->accept();
}

}  // namespace zintor::panels

#pragma once
// One event of the macro panel's event list: a row "macro_action" with the
// event's name (keyboard or mouse look, its text through the language
// table), whether it is a press or a release (and the distance of a move),
// and the edit "macro_delay" holding its pause. The row's user data is the
// event in its document form.

#include "macros/macro_event.h"
#include "shell/ui/container.h"

namespace zintor::ui {
class Edit;
class Label;
}  // namespace zintor::ui

namespace zintor::panels {

inline constexpr int kEventRowHeight = 30;
inline constexpr int kDelayEditHeight = 25;

class CMacroActionRow : public ui::HorizontalLayout {
 public:
  explicit CMacroActionRow(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("MacroActionRow"); }

  // Shows the event (labels, delay edit, user data).
  void ShowEvent(const macros::MacroEvent& event);
  // The pause in the delay edit (an empty edit counts as 0); the edit is
  // rewritten with the pause taken.
  uint16_t CommitDelay();
  ui::Edit* DelayEdit() const { return delay_; }
  ui::Label* NameLabel() const { return name_; }
  ui::Label* ActionLabel() const { return action_; }
  // The look the row was last given ("macro_label_keyboard_style", …).
  const QString& NameStyle() const { return nameStyle_; }
  const QString& ActionStyle() const { return actionStyle_; }

 protected:
  // Asking for the menu on a row selects it and raises "menu" from the row.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  ui::Label* name_;
  ui::Label* action_;
  ui::Edit* delay_;
  QString nameStyle_;
  QString actionStyle_;
};

}  // namespace zintor::panels

#include "shell/pages/zone_repaint.h"

namespace zintor::devices {

void ZoneRepaint::Flush() {
  if (changed_.empty()) return;
  QWidget* parent = changed_.front()->parentWidget();
  QRect area;
  for (ui::Control* button : changed_) {
    if (button->parentWidget() != parent) parent = nullptr;
    area |= button->geometry();
  }
  if (parent != nullptr) {
    parent->repaint(area);
  } else {
    for (ui::Control* button : changed_) button->Repaint();
  }
  changed_.clear();
}

}  // namespace zintor::devices

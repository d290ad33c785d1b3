#include "shell/pages/zone_repaint.h"

namespace zintor::devices {

void ZoneRepaint::Flush() {
  if (changed_.empty()) return;
  QWidget* parent = changed_.front()->parentWidget();
  QRect area;
  for (QWidget* button : changed_) {
    if (button->parentWidget() != parent) parent = nullptr;
    area |= button->geometry();
  }
  if (parent != nullptr && changed_.size() > 1) {
    parent->update(area);
  } else {
    for (QWidget* button : changed_) button->update();
  }
  changed_.clear();
}

}  // namespace zintor::devices

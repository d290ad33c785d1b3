#include "shell/pages/zone_repaint.h"

#include "shell/ui/container.h"

namespace zintor::devices {

void ZoneRepaint::Flush() {
  if (changed_.empty()) return;
  QWidget* parent = changed_.front()->parentWidget();
  QRect area;
  for (ui::Control* button : changed_) {
    if (button->parentWidget() != parent) parent = nullptr;
    area |= button->geometry();
  }
  if (auto* container = dynamic_cast<ui::Container*>(parent)) {
    container->RepaintDrawnChildren(area);
  } else if (parent != nullptr) {
    parent->repaint(area);
  } else {
    for (ui::Control* button : changed_) button->Repaint();
  }
  changed_.clear();
}

}  // namespace zintor::devices

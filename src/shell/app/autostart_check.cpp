#include "shell/app/autostart_check.h"

#include <string>

#include "platform/autostart.h"
#include "platform/trace.h"
#include "shell/ui/button.h"
#include "shell/ui/control.h"

namespace zintor::app {

void BindAutostartCheck(ui::Control& page) {
  auto* check = page.Find<ui::CheckBox>(QStringLiteral("autostart_check"));
  if (check == nullptr) return;
  check->SetSelected(platform::IsAutostartEnabled(), false);
  check->SetNotifyHandler([check](const ui::Notification& n) {
    if (n.type != QStringLiteral("selectchanged")) return false;
    std::string error;
    if (platform::SetAutostartForThisProgram(check->IsSelected(), &error)) {
      check->setToolTip(QString());
    } else {
      trace::Printf("autostart: %s", error.c_str());
      check->SetSelected(platform::IsAutostartEnabled(), false);
      check->setToolTip(QString::fromStdString(error));
    }
    return true;
  });
}

}  // namespace zintor::app

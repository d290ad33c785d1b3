#include "shell/panels/panel_controls.h"

#include "shell/panels/headset_panels.h"
#include "shell/panels/key_set_control_ui.h"
#include "shell/panels/light_control_ui.h"
#include "shell/panels/macro_control_ui.h"
#include "shell/panels/shoot_control_ui.h"
#include "shell/ui/control_factory.h"

namespace zintor::panels {

void RegisterPanelControls(ui::ControlFactory& factory) {
  factory.Register(QStringLiteral("LightControl"), ui::MakeControl<CLightControlUI>());
  RegisterMacroPanel(factory);
  RegisterKeySetPanel(factory);
  RegisterShootPanel(factory);
  RegisterHeadsetPanels(factory);
}

}  // namespace zintor::panels

#include "shell/app/control_registry.h"

#include "shell/pages/mouse_device_page.h"
#include "shell/app/device_option_ui.h"
#include "shell/app/device_power_ui.h"
#include "shell/dialogs/update_list_item.h"
#include "shell/ui/control_factory.h"

namespace zintor::app {

void RegisterControlClasses(ui::ControlFactory& factory) {
  ui::RegisterCustomControls(factory);
  devices::RegisterDeviceControls(factory);
  factory.Register(QStringLiteral("DeviceOption"), ui::MakeControl<CDeviceOptionUI>());
  factory.Register(QStringLiteral("MpDevicePower"), ui::MakeControl<CMpDevicePowerUI>());
  dialogs::RegisterUpdateListItem(factory);
}

}  // namespace zintor::app

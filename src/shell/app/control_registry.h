#pragma once
// The control classes the program's layouts may name, registered with the
// layouts' factory before any window is built: the toolkit's own custom
// controls, the device pages with their panels, the selector item and the
// battery display.

namespace zintor::ui {
class ControlFactory;
}

namespace zintor::app {

void RegisterControlClasses(ui::ControlFactory& factory);

}  // namespace zintor::app

#pragma once
// The panels' element names for layouts: "LightControl" makes a
// CLightControlUI, "MacroControl" a CMacroControlUI (with the macro
// layouts' own controls). Register them before a window that uses them is built.

namespace zintor::ui {
class ControlFactory;
}

namespace zintor::panels {

void RegisterPanelControls(ui::ControlFactory& factory);

}  // namespace zintor::panels

#pragma once
// The "autostart_check" check box of a device page: whether the program
// starts in the tray with the desktop session (platform/autostart.h).

namespace zintor::ui {
class Control;
}

namespace zintor::app {

// Shows the entry's state in the page's check box, if it has one, and writes
// or removes the entry when the user ticks it. A change that cannot be made
// puts the box back and says why in its tool tip.
void BindAutostartCheck(ui::Control& page);

}  // namespace zintor::app

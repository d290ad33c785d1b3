#pragma once
// Input capture on X11: XInput2 raw key and button events on the root
// window, so input to every window is seen, and a keyboard grab while the
// keyboard part is installed, so keystrokes reach no other window. The X
// server keeps the lock keys' state itself, so Caps Lock, Num Lock and
// Scroll Lock still toggle under the grab. The grab belongs to this object's
// own connection: it ends with Uninstall(), with the object, and with the
// process, however it ends, because the server drops a closed client's grabs.

#include <memory>
#include <string_view>

#include "macros/device_hook.h"

namespace zintor::macros {

// On `display` or, when empty, $DISPLAY. Where no X11 display can be opened
// (no display, a Wayland session without XWayland) every Install fails with
// a message saying that recording is not available, and nothing is grabbed.
std::unique_ptr<CDeviceHook> MakeX11DeviceHook(std::string_view display = {});

}  // namespace zintor::macros
